/*
 * Turns an award's type and id into an icon, a grade colour and a name, by the rules of the place
 * that shows it. lookOf holds those rules for both drawing and preloading, so the two agree on
 * which icon an award uses.
 */
#include "scenes/game/pve/StageAward.h"

#include <optional>

#include "components/ResourceManager.h"
#include "model/drop/AwardModels.h"
#include "model/drop/Drop.h"
#include "model/drop/GlobalShowData.h"

namespace {

// The featured drop of a stage names a golem by this type.
constexpr unsigned kStageGundam = 27;

// What one award looks like: icon is the loader to call with iconId, and a null icon means that
// nothing can be drawn.
struct Look {
    RefPtr<global::GlobalShowData> data;
    ResourceManager::Getter icon = nullptr;
    unsigned iconId = 0;
    bool framed = true;
};

// Nothing for a kind that the place does not show.
std::optional<Look> lookOf(AwardPlace place, unsigned type, unsigned id) {
    // The prestige box takes alchemy awards but no souls or golems, shows items without a frame,
    // and uses the larger warrior icon.
    const bool inBox = place == AwardPlace::kPrestigeBox;
    switch (type) {
    case drop::kDropTypeItem:
        return Look{global::GlobalShowData::create(models()->getItemModel()->getItemBaseByID(id)),
                    &ResourceManager::getItemIcon50P, id, !inBox};
    case drop::kDropTypeEquip:
        return Look{global::GlobalShowData::create(models()->getEquipModel()->getEquipBaseInfoByID(id)),
                    &ResourceManager::getEquipIcon50P, id};
    case drop::kDropTypeSoul:
        // Outside the box a soul is drawn as the warrior of the same id.
        if (inBox) return std::nullopt;
        [[fallthrough]];
    case drop::kDropTypeWarrior:
        return Look{global::GlobalShowData::create(models()->getWarriorModel()->getWarriorBaseByWID(id)),
                    inBox ? &ResourceManager::getWarriorIcon50P : &ResourceManager::getWarriorIcon40P, id};
    case drop::kDropTypeAlchemy: {
        if (!inBox) return std::nullopt;
        alchemy::AlchemyBaseInfo* pill = models()->getAlchemyModel()->getAlchemyBaseInfoByID(id);
        // Alchemy icons go by the resource id of the entry instead of the award's id, so an
        // unknown id leaves no loader to call.
        return Look{global::GlobalShowData::create(pill), pill ? &ResourceManager::getAlchemyIcon50P : nullptr,
                    pill ? pill->getResId() : 0};
    }
    case kStageGundam:
        if (place != AwardPlace::kStageRow) return std::nullopt;
        return Look{global::GlobalShowData::create(models()->getGundamModel()->getGundamBaseInfoByConfigId(id)),
                    &ResourceManager::getGundamIcon40P, id};
    default: return std::nullopt;
    }
}

}  // namespace

bool showStageAward(AwardPlace place, unsigned type, unsigned id, engine::Node* frame, engine::Node* container,
                    engine::Label* name) {
    // Cleared before any check, so a failed call leaves no old icon behind. The frame and the name
    // keep their former look, so the caller should hide them on false.
    container->removeAllChildren();
    const std::optional<Look> look = lookOf(place, type, id);
    // A kind that this place does not show is an expected case and passes without a warning,
    // unlike a known kind whose data or icon is missing.
    if (!look) return false;
    engine::Sprite* icon = look->icon ? (resources()->*look->icon)(look->iconId) : nullptr;
    if (!look->data || !icon) {
        logWarning("no award of type {} and id {} to show", type, id);
        return false;
    }
    icon->setPosition(container->getContentSize().center());
    container->addChild(icon);
    frame->setVisible(look->framed);
    frame->setColor(look->data->getGradeColor());
    if (name) name->setString(look->data->getName());
    return true;
}

void preloadStageAward(AwardPlace place, unsigned type, unsigned id) {
    // Kinds that the place does not show, or that have no loader, are passed over in silence.
    const std::optional<Look> look = lookOf(place, type, id);
    if (look && look->icon) resources()->preload(look->icon, look->iconId);
}
