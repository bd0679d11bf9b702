#include "scenes/game/pve/StageAward.h"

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

Look lookOf(unsigned type, unsigned id) {
    ResourceManager* pictures = resources();
    switch (type) {
    case drop::kDropTypeItem:
        return {global::GlobalShowData::create(models()->getItemModel()->getItemBaseByID(id)),
                pictures->getItemIcon50P(id), false};
    case drop::kDropTypeEquip:
        return {global::GlobalShowData::create(models()->getEquipModel()->getEquipBaseInfoByID(id)),
                pictures->getEquipIcon50P(id)};
    case drop::kDropTypeSoul:
    case drop::kDropTypeWarrior:
        return {global::GlobalShowData::create(models()->getWarriorModel()->getWarriorBaseByWID(id)),
                pictures->getWarriorIcon50P(id)};
    case drop::kDropTypeAlchemy: {
        alchemy::AlchemyBaseInfo* pill = models()->getAlchemyModel()->getAlchemyBaseInfoByID(id);
        return {global::GlobalShowData::create(pill), pill ? pictures->getAlchemyIcon50P(pill->getResId()) : nullptr};
    }
    case kStageGundam:
        return {global::GlobalShowData::create(models()->getGundamModel()->getGundamBaseInfoByConfigId(id)),
                pictures->getGundamIcon50P(id)};
    default: return {};
    }
}

}  // namespace

bool showStageAward(unsigned type, unsigned id, engine::Node* frame, engine::Node* container, engine::Label* name) {
    container->removeAllChildren();
    Look look = lookOf(type, id);
    if (!look.data || !look.icon) {
        if (type != 0) logWarning("no award of type {} and id {} to show", type, id);
        return false;
    }
    look.icon->setPosition(container->getContentSize().center());
    container->addChild(look.icon);
    frame->setVisible(look.framed);
    frame->setColor(look.data->getGradeColor());
    if (name) name->setString(look.data->getName());
    return true;
}
