/*
 * Shows one reward in a popup whose layout depends on the kind of drop. init() picks a setter,
 * which takes the name, text and picture id from AwardLook and has readReward() load the layout
 * and bind its members. Labels are filled only after that has succeeded, because they are bound
 * during the reading. Rewards with a count share showCounted(), while equipment, dresses,
 * warriors, gundams and VIP bind members of their own. m_read carries the outcome back to init(),
 * as the setters return nothing.
 */
#include "scenes/game/common/AwardItemView.h"

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "model/drop/AwardModels.h"
#include "model/drop/Drop.h"
#include "model/skill/SkillModel.h"
#include "scenes/game/common/AwardLook.h"
#include "scenes/game/common/gui/EquipPropertyType.h"
#include "scenes/game/common/gui/Holder.h"

namespace {

constexpr float kStarScale = 0.8f, kStarRise = 10;

void bindDesc(LayoutBinder& layout, RefPtr<engine::Label>& desc) { layout.member("m_pDesc", desc); }

}  // namespace

bool AwardItemView::init(drop::Drop* drop) {
    if (!DPopup::init(true) || !drop) return false;
    // Stored before the switch, because the setters take no argument and read the drop from here.
    m_pDrop = drop;
    switch (drop->getType()) {
    case drop::kDropTypeItem:
    case drop::kDropTypePkg: setItemInfo(); break;
    case drop::kDropTypeEquip: setEquipInfo(); break;
    case drop::kDropTypeSoul: setSoulInfo(); break;
    case drop::kDropTypeWarrior: setWarriorInfo(); break;
    case drop::kDropTypeCoin: setCoinInfo(); break;
    case drop::kDropTypePoint: setPointInfo(); break;
    case drop::kDropTypePower: setPowerInfo(); break;
    case drop::kDropTypeChiNum: setChiNum(); break;
    case drop::kDropTypeVip: setVipInfo(); break;
    case drop::kDropTypeAvatar: setAvatarInfo(); break;
    case drop::kDropTypeAlchemy: setAlchemy(); break;
    case drop::kDropTypeGundam: setGundamInfo(); break;
    case drop::kDropTypeGundamFrag: setGundamFragInfo(); break;
    case drop::kDropTypeStar: setStarInfo(); break;
    // A kind without a setter refuses the view, as a layout that cannot be read does.
    default: return false;
    }
    return m_read;
}

// Binds the members that the reward layouts share, then lets extra bind those of one layout during
// the same reading. Callers must not touch a bound member when this returns false. The picture may
// be null, as several setters pass none for an id of 0.
bool AwardItemView::readReward(const char* layout, const Extra& extra, engine::Node* picture) {
    const bool read = addLayout(fmt::format("ui/ccb/common/reward/{}", layout), [&](LayoutBinder& binder) {
        binder.member("m_pContainer", m_pContainer);
        binder.member("m_pName", m_pName);
        binder.member("m_pEffectNode", m_pEffectNode);
        m_buttons.bind(binder);
        extra(binder);
    });
    // A layout that lacks a member refuses the whole view; the reader has logged which.
    if (!read) return false;
    m_read = true;
    fillHolder(m_pContainer, picture);
    // Follows the reading, which is what binds the buttons.
    m_buttons.connect(this);
    return true;
}

void AwardItemView::showGrade(const AwardLook& look) {
    // Cleared first, so an ungraded reward or a missing animation leaves the node empty. Without a
    // gradeColor the rays keep the colours of the animation.
    m_pEffectNode->removeAllChildren();
    if (!look.graded) return;
    sp::Armature* rays = resources()->getUIAnimate("grade");
    if (!rays) return;
    if (look.gradeColor) rays->setColor(*look.gradeColor);
    m_pEffectNode->addChild(rays);
}

// Items, currencies, pills, stars, souls and gundam pieces show a count; only some have a grade.
void AwardItemView::showCounted(const char* layout, engine::Node* picture) {
    const AwardLook look = *AwardLook::of(m_pDrop);
    if (!readReward(
            layout, [this](LayoutBinder& binder) { bindDescAndCount(binder); }, picture))
        return;
    m_pName->setString(look.name);
    m_pDesc->setString(look.desc);
    m_pItemNum->setString(fmt::format("x{}", look.count));
    showGrade(look);
}

void AwardItemView::setItemInfo() {
    showCounted("rewardItem", resources()->getItemIcon(m_pDrop->getItem()->getItemId()));
}

void AwardItemView::showCurrency() {
    const unsigned id = AwardLook::of(m_pDrop)->pictureId;
    // Id 0 stands for no picture; the name, text and count are shown all the same.
    showCounted("rewardItem", id ? resources()->getItemIcon(id) : nullptr);
}

void AwardItemView::setAlchemy() {
    const unsigned id = AwardLook::of(m_pDrop)->pictureId;
    showCounted("rewardItem", id ? resources()->getAlchemyIcon(id) : nullptr);
}

void AwardItemView::setStarInfo() {
    engine::Sprite* star = resources()->getStarIcon(AwardLook::of(m_pDrop)->pictureId);
    // A missing star only skips the scaling and the shift; the reward is still shown with its
    // count.
    if (star) {
        star->setScale(kStarScale);
        star->setPositionY(kStarRise);
    }
    showCounted("rewardItem", star);
}

void AwardItemView::setSoulInfo() {
    showCounted("rewardSoul", resources()->getWarriorIcon50PForDetail(AwardLook::of(m_pDrop)->pictureId));
}

void AwardItemView::setGundamFragInfo() {
    const unsigned id = AwardLook::of(m_pDrop)->pictureId;
    showCounted("rewardFrag", id ? resources()->getGundamIcon50PForDetail(id) : nullptr);
}

// Cannot use showCounted(), because this layout binds no m_pItemNum and shows neither count nor
// grade.
void AwardItemView::setVipInfo() {
    const AwardLook look = *AwardLook::of(m_pDrop);
    engine::Node* picture = look.pictureId ? resources()->getItemIcon(look.pictureId) : nullptr;
    if (!readReward(
            "rewardVip", [this](LayoutBinder& layout) { bindDesc(layout, m_pDesc); }, picture))
        return;
    m_pName->setString(look.name);
    m_pDesc->setString(look.desc);
}

void AwardItemView::setWarriorInfo() {
    const AwardLook look = *AwardLook::of(m_pDrop);
    const warrior::WarriorCurInfo* hero = m_pDrop->getWarrior();
    const Extra extra = [this](LayoutBinder& layout) {
        layout.member("m_pAttack", m_pAttack);
        layout.member("m_pDefence", m_pDefence);
        layout.member("m_pHp", m_pHp);
        layout.member("m_pSpeed", m_pSpeed);
    };
    // A dress replaces the warrior's own head: dress 305 with picture 12 shows 305, and dress 0
    // shows 12.
    const unsigned head = hero->getDressId() ? hero->getDressId() : look.pictureId;
    if (!readReward("rewardWarrior", extra, resources()->getWarriorIcon50PForDetail(head))) return;
    m_pName->setString(look.name);
    showGrade(look);
    // Without base data the name, head and grade still appear, and the four values stay as the
    // layout has them.
    if (const warrior::WarriorBaseInfo* base = hero->getBaseInfo()) {
        m_pAttack->setString(std::to_string(base->getBasicAttack()));
        m_pDefence->setString(std::to_string(base->getBasicDefence()));
        m_pHp->setString(std::to_string(base->getBasicHp()));
        m_pSpeed->setString(std::to_string(base->getBasicSpeed()));
    }
}

void AwardItemView::setPropertyLine(int line, int type, const std::string& text) {
    Node* group = line == 0 ? m_pPropertyGroup : m_pPropertyGroup1;
    EquipPropertyType* icon = line == 0 ? m_pEquipPropertyType : m_pEquipPropertyType1;
    engine::Label* label = line == 0 ? m_pProperty : m_pProperty1;
    group->setVisible(true);
    icon->setEquipType(equip::EquipPropType(type));
    label->setString(text);
}

// Binds the two labels that showCounted() fills besides the name.
void AwardItemView::bindDescAndCount(LayoutBinder& layout) {
    bindDesc(layout, m_pDesc);
    layout.member("m_pItemNum", m_pItemNum);
}

// Shared by equipment and dresses, whose layouts both have two lines of icon and text.
void AwardItemView::bindPropertyLines(LayoutBinder& layout) {
    layout.member("m_pPropertyGroup", m_pPropertyGroup);
    layout.member("m_pPropertyGroup1", m_pPropertyGroup1);
    layout.member("m_pEquipPropertyType", m_pEquipPropertyType);
    layout.member("m_pEquipPropertyType1", m_pEquipPropertyType1);
    layout.member("m_pProperty", m_pProperty);
    layout.member("m_pProperty1", m_pProperty1);
}

void AwardItemView::setEquipInfo() {
    const AwardLook look = *AwardLook::of(m_pDrop);
    const Extra extra = [this](LayoutBinder& layout) {
        bindDesc(layout, m_pDesc);
        bindPropertyLines(layout);
    };
    if (!readReward("rewardEquip", extra, resources()->getEquipIcon(look.pictureId))) return;
    m_pName->setString(look.name);
    m_pDesc->setString(look.desc);
    showGrade(look);

    const equip::EquipBaseInfo* base = m_pDrop->getEquip()->getBaseInfo();
    // kEquipTypeALL has no case in the switch, so a drop without base data goes to default and
    // never reaches line(), which uses base without a check.
    const int type = base ? base->getEquipType() : equip::kEquipTypeALL;
    m_pPropertyGroup->setVisible(true);
    // Only a treasure can fill a second line.
    m_pPropertyGroup1->setVisible(type == equip::kEquipTypeTreasure);
    // A stat of 12 reads "+12" with an empty suffix and "+12%" with a percent sign.
    const auto line = [&](int index, int stat, const char* suffix) {
        setPropertyLine(index, stat, fmt::format("+{}{}", base->getStat(stat), suffix));
    };
    switch (type) {
    case equip::kEquipTypeWeapon: return line(0, equip::kEquipPropAttack, "");
    case equip::kEquipTypeArmor: return line(0, equip::kEquipPropDefence, "");
    case equip::kEquipTypeOrnament: return line(0, equip::kEquipPropHp, "");
    case equip::kEquipTypeTreasure: {
        // The second argument is where the search ends; getting it back is taken as nothing found,
        // as with the end of a range.
        const int main = base->firstStat(equip::kEquipPropAttack, equip::kEquipPropSpeed);
        if (main < equip::kEquipPropSpeed) {
            line(0, main, "");
        } else if (base->getForce() != 0) {
            setPropertyLine(0, equip::kEquipPropForce, fmt::format("+{}", base->getForce()));
        }
        const int extraStat = base->firstStat(equip::kEquipPropSpeed, equip::kEquipPropForce);
        // This range begins with speed, which is a plain number; the stats after it are
        // percentages. A speed of 8 reads "+8", another stat of 8 reads "+8%".
        if (extraStat < equip::kEquipPropForce) line(1, extraStat, extraStat == equip::kEquipPropSpeed ? "" : "%");
        return;
    }
    default: return;
    }
}

// The first two bonuses of the dress, in a fixed order.
void AwardItemView::setAvatarInfo() {
    const AwardLook look = *AwardLook::of(m_pDrop);
    const Extra extra = [this](LayoutBinder& layout) {
        bindDesc(layout, m_pDesc);
        layout.member("m_pName1", m_pName1);
        bindPropertyLines(layout);
    };
    if (!readReward("rewardDress", extra, resources()->getWarriorIcon50PForLottery(look.pictureId))) return;
    // Hidden first because a dress may have fewer than two bonuses; setPropertyLine() shows the
    // lines that are used.
    m_pPropertyGroup->setVisible(false);
    m_pPropertyGroup1->setVisible(false);
    // The dress's own name goes to m_pName1. m_pName is for the warrior it belongs to and is set
    // only if he is found.
    m_pName1->setString(look.name);
    m_pDesc->setString(look.desc);
    const avatar::AvatarBaseInfo* dress = m_pDrop->getAvatarInfo()->getBaseInfo();
    if (!dress) return;
    if (const warrior::WarriorBaseInfo* owner = models()->getWarriorModel()->getWarriorBaseByWID(dress->getWarriorId()))
        m_pName->setString(owner->getWarriorName());

    struct Bonus {
        int type;
        bool counts;
        std::string text;
    };
    // Fractions become whole percents with the rest cut off: 0.125 reads "+12%". The rates below
    // are whole percents already.
    const auto share = [](float fraction) { return fmt::format("+{}%", static_cast<int>(fraction * 100)); };
    const auto rate = [](unsigned value) { return fmt::format("+{}%", value); };
    // The order of the entries decides which bonuses are seen. A dress with attack, hp and dodge
    // shows attack and hp, and dodge is left out.
    const Bonus bonuses[] = {
        {equip::kEquipPropAttack, dress->getAttack() > 0, share(dress->getAttack())},
        {equip::kEquipPropDefence, dress->getDefence() > 0, share(dress->getDefence())},
        {equip::kEquipPropHp, dress->getHp() > 0, share(dress->getHp())},
        {equip::kEquipPropSpeed, dress->getSpeed() != 0, fmt::format("+{}", dress->getSpeed())},
        {equip::kEquipPropDodge, dress->getDodgeRate() != 0, rate(dress->getDodgeRate())},
        {equip::kEquipPropCritical, dress->getCriticalRate() != 0, rate(dress->getCriticalRate())},
        {equip::kEquipPropBlock, dress->getBlockRate() != 0, rate(dress->getBlockRate())},
    };
    int line = 0;
    for (const Bonus& bonus : bonuses) {
        if (!bonus.counts) continue;
        setPropertyLine(line, bonus.type, bonus.text);
        // There are two groups to fill, so a third bonus would overwrite the second.
        if (++line == 2) break;
    }
}

void AwardItemView::setGundamInfo() {
    const AwardLook look = *AwardLook::of(m_pDrop);
    const Extra extra = [this](LayoutBinder& layout) {
        layout.member("m_pSpeed", m_pSpeed);
        layout.member("m_pAbility", m_pAbility);
        layout.member("m_pSkillZone", m_pSkillZone);
        layout.member("m_pPropHurt", m_pPropHurt);
        layout.member("m_pPropHeal", m_pPropHeal);
    };
    const gundam::GundamInfo* gundam = m_pDrop->getGundam();
    // Either the gundam or its base data may be missing; base is null in both cases, so the one
    // check covers them.
    const gundam::GundamBaseInfo* base = gundam ? gundam->getBaseInfo() : nullptr;
    engine::Node* picture = base ? resources()->getGundamIcon50PForDetail(base->getResId()) : nullptr;
    if (!readReward("rewardGundam", extra, picture)) return;
    // The grade comes from the look and not from base, so it is shown even when the base data is
    // missing.
    showGrade(look);
    // Both marks start hidden, so a gundam without base data or without a skill shows neither.
    m_pPropHurt->setVisible(false);
    m_pPropHeal->setVisible(false);
    if (!base) return;
    m_pName->setString(base->getGName());
    m_pSpeed->setString(std::to_string(base->getSpeed()));
    m_pAbility->setString(std::to_string(base->getAbility()));
    const skill::Skill* skill = gundam->getSkill();
    if (!skill) return;
    const skill::SkillZoneInfo* zone = models()->getSkillModel()->getSkillZoneInfo(skill->zone);
    // An unknown zone clears the label instead of leaving the layout's text.
    m_pSkillZone->setString(zone ? zone->desc : "");
    // With a skill exactly one mark shows: heal for kSkillHeal, hurt for every other type.
    m_pPropHeal->setVisible(skill->type == skill::kSkillHeal);
    m_pPropHurt->setVisible(skill->type != skill::kSkillHeal);
}
