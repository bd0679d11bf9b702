/*
 * Draws the award of a prize into the nodes of a row or popup. lookOf turns the kind of drop into
 * one common look by asking the model for that kind, and show resets the nodes and then applies
 * the look. bind has to run before show, which uses the nodes without checking them.
 */
#include "scenes/game/prize/PrizeAward.h"

#include <optional>

#include "components/ResourceManager.h"
#include "engine/widget/Label.h"
#include "model/config/ConfigModel.h"
#include "model/drop/AwardModels.h"
#include "model/drop/Drop.h"
#include "model/prize/PrizeItem.h"
#include "scenes/game/common/gui/Holder.h"
#include "utils/Lang.h"

using namespace drop;

namespace {

// A prize row's look in the level-up popup: its name, icon and grade tint, and which marks show.
struct PrizeLook {
    std::string name;
    engine::Sprite* icon = nullptr;
    // Left empty, it hides the grade frame.
    std::optional<engine::Color3B> grade;
    bool soul = false, dress = false;
};

const std::string& itemName(const item::ItemBase* base) {
    // Static because the function returns a reference, which has to stay valid for a missing item
    // as well.
    static const std::string none;
    return base ? base->getItemName() : none;
}

std::optional<PrizeLook> lookOf(const prize::PrizeItem* prize) {
    PrizeLook look;
    // The prize must not be null; show checks that before it calls.
    const unsigned id = prize->getDropId();
    ResourceManager* icons = resources();
    ItemModel* items = models()->getItemModel();
    switch (prize->getDropType()) {
    case kDropTypeItem:
    case kDropTypePkg: {
        const item::ItemBase* base = items->getItemBaseByID(id);
        // An unknown id is logged but still gives a look, so the row keeps its count and has an
        // empty name.
        if (!base) logError("a prize names the unknown item {}", id);
        look.name = itemName(base);
        look.icon = icons->getItemIcon50PForList(id);
        // Grade 0 means no tint, and so no frame.
        if (base && base->getItemGrade() != 0) look.grade = items->getItemColorByGrade(base->getItemGrade());
        return look;
    }
    case kDropTypeEquip: {
        const equip::EquipBaseInfo* base = models()->getEquipModel()->getEquipBaseInfoByID(id);
        if (!base) logError("a prize names the unknown equipment {}", id);
        look.name = base ? base->getEquipName() : "";
        // Unknown equipment falls back to the id of the drop for its icon.
        look.icon = icons->getEquipIcon50PForList(base ? base->getEquipId() : id);
        if (base && base->getEquipGrade() != 0)
            look.grade = models()->getEquipModel()->getEquipColorByGrade(base->getEquipGrade());
        return look;
    }
    case kDropTypeSoul:
    case kDropTypeWarrior: {
        WarriorModel* heroes = models()->getWarriorModel();
        const warrior::WarriorBaseInfo* base = heroes->getWarriorBaseByWID(id);
        if (!base) logError("a prize names the unknown hero {}", id);
        look.name = base ? base->getWarriorName() : "";
        look.icon = icons->getWarriorIcon50PForActivityList(base ? base->getResId() : 0);
        // Unlike items and equipment, a hero gets a tint in every case, asked for by id even when
        // the base is unknown.
        look.grade = heroes->getWarriorColorByWid(id);
        look.soul = prize->getDropType() == kDropTypeSoul;
        return look;
    }
    case kDropTypeCoin:
    case kDropTypePoint: {
        const bool coin = prize->getDropType() == kDropTypeCoin;
        // Coins and points are looked up without the drop's id: the configuration names the item
        // whose icon stands for them.
        const unsigned item = configUInt(coin ? "ITEM_COIN" : "ITEM_POINT");
        look.name = localText(coin ? "Coin" : "Point");
        look.icon = icons->getItemIcon50PForList(item);
        return look;
    }
    case kDropTypeVip: {
        // The drop's number is read as a VIP level and not as a count: a number of 3 shows the
        // item of VIP level 3. An unknown level uses item 0.
        const user::VipInfo* vip = models()->getUserModel()->getVipInfoByVipLevel(prize->getDropNum());
        const unsigned item = vip ? unsigned(vip->getVipItemId()) : 0;
        look.name = itemName(items->getItemBaseByID(item));
        look.icon = icons->getItemIcon50PForList(item);
        return look;
    }
    case kDropTypeAvatar: {
        const avatar::AvatarBaseInfo* dress = models()->getAvatarModel()->getAvatarBaseInfoById(id);
        look.name = dress ? dress->getName() : "";
        look.icon = icons->getWarriorIcon50PForActivityList(id);
        look.dress = true;
        return look;
    }
    // The empty braces give an empty optional and not a blank look, which is how show knows to
    // hide the amount.
    default: return {};
    }
}

}  // namespace

void PrizeAward::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pBgGrade", m_pBgGrade);
    layout.member("m_pSoulMark", m_pSoulMark);
    layout.member("m_pDressMark", m_pDressMark);
    layout.member("m_pAmountContainer", m_pAmountContainer);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pName", m_pName);
    layout.member("m_pAmount", m_pAmount);
}

void PrizeAward::show(const prize::PrizeItem* prize) {
    // Rows are reused, so the marks, icon and frame of the earlier prize are cleared before the
    // new look is known.
    m_pSoulMark->setVisible(false);
    m_pDressMark->setVisible(false);
    m_pAmountContainer->setVisible(true);
    m_pContainer->removeAllChildren();
    m_pBgGrade->setVisible(false);
    const std::optional<PrizeLook> look = prize ? lookOf(prize) : std::nullopt;
    // A row shown again for another prize keeps none of the earlier one's texts.
    m_pName->setString(look ? look->name : "");
    m_pAmount->setString(look ? std::to_string(prize->getDropNum()) : "");
    // The description depends on the prize alone, so a kind without a look still shows its text.
    m_pDesc->setString(prize ? prize->getDesc() : "");
    if (!look) return m_pAmountContainer->setVisible(false);

    fillHolder(m_pContainer, look->icon);
    m_pBgGrade->setVisible(look->grade.has_value());
    if (look->grade) m_pBgGrade->setColor(*look->grade);
    m_pSoulMark->setVisible(look->soul);
    m_pDressMark->setVisible(look->dress);
}
