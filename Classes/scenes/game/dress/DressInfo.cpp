/*
 * Turns a dress's numbers into short bonus texts and shows them, with portrait, names and
 * description, in a pop-up. dressBonuses builds the full list, showDressBonuses puts its first two
 * entries into whatever rows it is given, and DressInfo is one user of that pair. init has to load
 * the layout before setDressId, which fills the bound nodes at once.
 */
#include "scenes/game/dress/DressInfo.h"

#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/avatar/AvatarModel.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/EquipPropertyType.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/mall/MallDelegate.h"
#include "utils/Format.h"

using avatar::AvatarBaseInfo;

// The order of the pushes decides what the player sees, since the rows take only the first two. A
// dress with attack, hit points and dodge shows attack and hit points.
std::vector<DressBonus> dressBonuses(const AvatarBaseInfo* dress) {
    std::vector<DressBonus> bonuses;
    const auto ratio = [&](float value, equip::EquipPropType type) {
        // A ratio becomes a whole percentage, cut off and not rounded: 0.125 gives 12.5 and reads
        // +12%.
        if (value > 0) bonuses.push_back({type, formatText("+%d%%", int(value * 100))});
    };
    ratio(dress->getAttack(), equip::kEquipPropAttack);
    ratio(dress->getDefence(), equip::kEquipPropDefence);
    ratio(dress->getHp(), equip::kEquipPropHp);
    if (dress->getSpeed()) bonuses.push_back({equip::kEquipPropSpeed, formatText("+%d", dress->getSpeed())});
    // These are whole percentages already, so 5 reads +5% without the factor of 100.
    const std::pair<unsigned, equip::EquipPropType> rates[] = {{dress->getDodgeRate(), equip::kEquipPropDodge},
                                                               {dress->getCriticalRate(), equip::kEquipPropCritical},
                                                               {dress->getBlockRate(), equip::kEquipPropBlock}};
    for (auto [value, type] : rates) {
        if (value) bonuses.push_back({type, formatText("+%d%%", value)});
    }
    return bonuses;
}

void showDressBonuses(const AvatarBaseInfo* dress, engine::Node* groups[2], EquipPropertyType* icons[2],
                      engine::Label* values[2]) {
    const std::vector<DressBonus> bonuses = dressBonuses(dress);
    for (std::size_t row = 0; row < 2; ++row) {
        groups[row]->setVisible(row < bonuses.size());
        // A hidden row keeps its old icon and text, and bonuses is not read past its end.
        if (row >= bonuses.size()) continue;
        icons[row]->setEquipType(bonuses[row].type);
        values[row]->setString(bonuses[row].text);
    }
}

bool DressInfo::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/dress/dressInfo")) return false;
    m_pButton->getButton()->setCallback({this, &DressInfo::closeCallBack});
    return true;
}

void DressInfo::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pName", m_pName);
    layout.member("m_pName1", m_pName1);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pButton", m_pButton);
    layout.member("m_pPropertyGroup", m_pPropertyGroup);
    layout.member("m_pPropertyGroup1", m_pPropertyGroup1);
    layout.member("m_pProperty", m_pProperty);
    layout.member("m_pEquipPropertyType", m_pEquipPropertyType);
    layout.member("m_pProperty1", m_pProperty1);
    layout.member("m_pEquipPropertyType1", m_pEquipPropertyType1);
    layout.menu("closeCallBack", &DressInfo::closeCallBack);
}

void DressInfo::setDressId(unsigned id) {
    m_dressId = id;
    updateView();
}

void DressInfo::updateView() {
    const AvatarBaseInfo* dress = models()->getAvatarModel()->getAvatarBaseInfoById(m_dressId);
    // An unknown id leaves the view as it was.
    if (!dress) return;
    fillHolder(m_pContainer, resources()->getWarriorIcon50PForLottery(m_dressId));
    if (auto* base = models()->getWarriorModel()->getWarriorBaseByWID(dress->getWarriorId()))
        m_pName->setString(base->getWarriorName());
    m_pName1->setString(dress->getName());
    m_pDesc->setString(dress->getDesc());
    engine::Node* groups[] = {m_pPropertyGroup, m_pPropertyGroup1};
    EquipPropertyType* icons[] = {m_pEquipPropertyType, m_pEquipPropertyType1};
    engine::Label* values[] = {m_pProperty, m_pProperty1};
    showDressBonuses(dress, groups, icons, values);
}

void DressInfo::closeCallBack() {
    // The shop comes first if both are set; with neither, the click does nothing.
    if (m_mall) return m_mall->closeDressInfoView();
    if (m_container) m_container->closeInfoView(kItemInfo);
}
