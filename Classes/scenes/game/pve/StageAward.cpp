#include "scenes/game/pve/StageAward.h"

#include <optional>

#include "components/ResourceManager.h"
#include "model/drop/AwardModels.h"
#include "model/drop/Drop.h"
#include "model/drop/GlobalShowData.h"

namespace {

// The featured drop of a stage names a golem by this type.
constexpr unsigned kStageGundam = 27;

struct Look {
    RefPtr<global::GlobalShowData> data;
    engine::Sprite* icon = nullptr;
    bool framed = true;
};

// Nothing for a kind that the place does not show.
std::optional<Look> lookOf(AwardPlace place, unsigned type, unsigned id) {
    ResourceManager* pictures = resources();
    const bool inBox = place == AwardPlace::kPrestigeBox;
    switch (type) {
    case drop::kDropTypeItem:
        return Look{global::GlobalShowData::create(models()->getItemModel()->getItemBaseByID(id)),
                    pictures->getItemIcon50P(id), !inBox};
    case drop::kDropTypeEquip:
        return Look{global::GlobalShowData::create(models()->getEquipModel()->getEquipBaseInfoByID(id)),
                    pictures->getEquipIcon50P(id)};
    case drop::kDropTypeSoul:
        if (inBox) return std::nullopt;
        [[fallthrough]];
    case drop::kDropTypeWarrior:
        return Look{global::GlobalShowData::create(models()->getWarriorModel()->getWarriorBaseByWID(id)),
                    inBox ? pictures->getWarriorIcon50P(id) : pictures->getWarriorIcon40P(id)};
    case drop::kDropTypeAlchemy: {
        if (!inBox) return std::nullopt;
        alchemy::AlchemyBaseInfo* pill = models()->getAlchemyModel()->getAlchemyBaseInfoByID(id);
        return Look{global::GlobalShowData::create(pill),
                    pill ? pictures->getAlchemyIcon50P(pill->getResId()) : nullptr};
    }
    case kStageGundam:
        if (place != AwardPlace::kStageRow) return std::nullopt;
        return Look{global::GlobalShowData::create(models()->getGundamModel()->getGundamBaseInfoByConfigId(id)),
                    pictures->getGundamIcon40P(id)};
    default: return std::nullopt;
    }
}

}  // namespace

bool showStageAward(AwardPlace place, unsigned type, unsigned id, engine::Node* frame, engine::Node* container,
                    engine::Label* name) {
    container->removeAllChildren();
    const std::optional<Look> look = lookOf(place, type, id);
    if (!look) return false;
    if (!look->data || !look->icon) {
        logWarning("no award of type {} and id {} to show", type, id);
        return false;
    }
    look->icon->setPosition(container->getContentSize().center());
    container->addChild(look->icon);
    frame->setVisible(look->framed);
    frame->setColor(look->data->getGradeColor());
    if (name) name->setString(look->data->getName());
    return true;
}
