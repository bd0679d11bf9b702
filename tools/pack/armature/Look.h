#pragma once

#include "tools/pack/art/Paint.h"

namespace pack {
class Recipe;
}

namespace rig {

enum class Kind {
    kHuman,
    kElf,
    kGoblin,
    kOrc,
    kSkeleton,
    kDemon,
    kGolem,
    kWraith,
    kSlime,
    kWolf,
    kBoar,
    kBear,
    kDrake
};
enum class Hair { kNone, kShort, kSpiky, kBob, kLong, kPonytail, kTwin, kBun };
enum class Hat { kNone, kHelmet, kHorned, kWizard, kHood, kCrown, kCirclet, kBandana, kCap, kEars, kAntlers, kHalo };
enum class Outfit { kTunic, kArmor, kRobe, kFur };
enum class Back { kNone, kCape, kWings, kTail, kQuiver };
enum class Weapon { kFists, kSword, kDagger, kAxe, kHammer, kClub, kScythe, kSpear, kBow, kStaff, kBook };

// Everything that tells one fighter from another.
struct Look {
    Kind kind;
    Hair hair;
    Hat hat;
    Outfit outfit;
    Back back;
    Weapon weapon;
    bool shield, beard, lashes, stern;
    // `skin` is also a beast's coat; `glow` is the colour of its magic.
    art::Color skin, hairColor, eyes, cloth, trim, cape, metal, glow;

    bool isBeast() const { return kind >= Kind::kSlime; }
};

Look readLook(const pack::Recipe& recipe);

}  // namespace rig
