/*
 * Fills a Look from a recipe, where missing choices and colours take defaults, many of them picked
 * by kind. The kind is therefore read before everything else. Words become enumerators by their
 * position in a list, so each list must keep the order of its enum in Look.h.
 */
#include "tools/pack/armature/Look.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "tools/pack/Recipe.h"

namespace rig {
namespace {

// By kind.
constexpr std::uint32_t kSkins[] = {0xffd9b8, 0xffe4cc, 0x93c451, 0x6fa562, 0xeee6d2, 0xdc5f55, 0x8f96a6,
                                    0x9fc4d6, 0x62cf8a, 0x8794ad, 0x9a6b4c, 0x8a5a3c, 0xd9543f};

// `names` are the enumerators, in their order.
template <class Choice>
Choice readChoice(const pack::Recipe& recipe, const std::string& key, std::string_view names, Choice fallback) {
    if (!recipe.has(key)) return fallback;
    const auto choices = engine::split(names, ' ');
    const auto found = std::ranges::find(choices, recipe.text(key));
    if (found == choices.end()) recipe.fail(key + " must be one of: " + std::string(names));
    // The position is the enumerator's value: "bob" is the fourth hair word, so index 3 gives
    // Hair::kBob. A word added to a list in the middle shifts all that follow it.
    return Choice(found - choices.begin());
}

// Only a colour from the recipe is converted; the fallback is returned as it is.
art::Color readColor(const pack::Recipe& recipe, const std::string& key, art::Color fallback) {
    return recipe.has(key) ? art::rgb(recipe.color(key).rgb().hex()) : fallback;
}

}  // namespace

Look readLook(const pack::Recipe& recipe) {
    Look look{};
    look.kind = readChoice(recipe, "kind",
                           "human elf goblin orc skeleton demon golem wraith slime wolf boar bear drake", Kind::kHuman);
    // Relies on kHuman and kElf being the first two kinds.
    const bool isPerson = look.kind <= Kind::kElf, isWraith = look.kind == Kind::kWraith;

    look.hair = readChoice(recipe, "hair", "none short spiky bob long ponytail twin bun",
                           isPerson ? Hair::kShort : Hair::kNone);
    look.hat = readChoice(recipe, "hat", "none helmet horned wizard hood crown circlet bandana cap ears antlers halo",
                          isWraith ? Hat::kHood : Hat::kNone);
    look.outfit = readChoice(recipe, "outfit", "tunic armor robe fur",
                             isPerson ? Outfit::kTunic : (isWraith ? Outfit::kRobe : Outfit::kFur));
    look.back = readChoice(recipe, "back", "none cape wings tail quiver", Back::kNone);
    look.weapon =
        readChoice(recipe, "weapon", "fists sword dagger axe hammer club scythe spear bow staff book", Weapon::kFists);
    look.shield = recipe.flag("shield");
    look.beard = recipe.flag("beard");
    look.lashes = recipe.flag("lashes");
    look.stern = recipe.flag("stern", !isPerson);

    // kSkins has one entry for each of the 13 kinds, in enum order. A new kind needs its colour at
    // the same position, or this reads a wrong entry or past the end.
    look.skin = readColor(recipe, "skin", art::rgb(kSkins[int(look.kind)]));
    look.hairColor = readColor(recipe, "haircolor", art::rgb(0x7a4a2b));
    look.eyes = readColor(recipe, "eyes", art::rgb(isPerson ? 0x3f8fd8 : 0xffc533));
    look.cloth = readColor(recipe, "cloth", art::rgb(isPerson ? 0x3f6fb8 : 0x6b5560));
    look.trim = readColor(recipe, "trim", art::rgb(0xf2c14e));
    look.cape = readColor(recipe, "cape", art::rgb(0xc8402f));
    look.metal = readColor(recipe, "metal", art::rgb(0xb9c6d8));
    look.glow = readColor(recipe, "glow", art::rgb(0xffb347));
    return look;
}

}  // namespace rig
