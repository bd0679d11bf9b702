/*
 * Turns an award's drop type and id into a colour, a name and an icon, and writes them with the
 * count into the view parts it is given. The two entry points branch on the type separately:
 * showTitleAward goes through lookOf, while viewTitleAward asks the delegate for a details view. A
 * type can therefore have a look but no details, as coins, points and power do.
 */
#include "scenes/game/title/TitleAward.h"

#include "components/ResourceManager.h"
#include "model/config/ConfigModel.h"
#include "model/drop/AwardModels.h"
#include "model/drop/Drop.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/ItemBox.h"
#include "scenes/game/title/TitleDelegate.h"

using namespace drop;

namespace {

struct Look {
    engine::Color3B grade = engine::kWhite;
    std::string name;
    engine::Sprite* icon = nullptr;
};

Look itemLook(unsigned id) {
    Look look;
    ItemModel* items = models()->getItemModel();
    if (const item::ItemBase* base = items->getItemBaseByID(id)) {
        look.name = base->getItemName();
        look.grade = items->getItemColorByGrade(base->getItemGrade());
    }
    look.icon = resources()->getItemIcon50P(id);
    return look;
}

// Coins, points and power carry no grade: they show the item of their key, in its colour.
Look currencyLook(const char* key) { return itemLook(configUInt(key)); }

// For coins, points and power the id is ignored, since their item comes from the configuration. An
// id the model does not know still gives a look, with an empty name.
std::optional<Look> lookOf(unsigned type, unsigned id) {
    switch (type) {
    case kDropTypeItem:
    case kDropTypePkg: return itemLook(id);
    case kDropTypeEquip: {
        Look look;
        EquipModel* gear = models()->getEquipModel();
        if (const equip::EquipBaseInfo* base = gear->getEquipBaseInfoByID(id)) {
            look.name = base->getEquipName();
            look.grade = gear->getEquipColorByGrade(base->getEquipGrade());
        } else {
            // Unknown equipment is coloured black, whereas an unknown item keeps the default white
            // of Look.
            look.grade = engine::kBlack;
        }
        look.icon = resources()->getEquipIcon50P(id);
        return look;
    }
    case kDropTypeCoin: return currencyLook("ITEM_COIN");
    case kDropTypePoint: return currencyLook("ITEM_POINT");
    case kDropTypePower: return currencyLook("ITEM_POWER");
    default: return std::nullopt;
    }
}

}  // namespace

TitleAwardParts TitleAwardParts::of(ItemBox* box) {
    if (!box) return {};
    return {box->getGrade(), box->getContainer(), box->getName(), box->getCount()};
}

bool showTitleAward(const TitleAwardParts& parts, unsigned type, unsigned id, unsigned count) {
    std::optional<Look> look = lookOf(type, id);
    // The type is settled before any part is touched, so a caller that gets false must itself
    // clear what a reused view still shows.
    if (!look) return false;
    if (parts.grade) parts.grade->setColor(look->grade);
    if (parts.count) parts.count->setString(fmt::format("x{}", count));
    if (parts.name) parts.name->setString(look->name);
    fillHolder(parts.container, look->icon);
    return true;
}

void viewTitleAward(TitleDelegate* delegate, unsigned type, unsigned id, unsigned count) {
    if (!delegate) return;
    switch (type) {
    case kDropTypeItem:
    case kDropTypePkg: return delegate->showInfoView(kItemInfo, item::ItemInfo::create(id, count), nullptr);
    case kDropTypeEquip: return delegate->showInfoView(kEquipInfo, equip::EquipCurInfo::create(id), nullptr);
    default: return;
    }
}
