/*
 * Runs the popup that spends stones to raise one star. setData binds the star, draws it and
 * remembers its level; onEnter follows the item list, so the stone count and the look of the
 * buttons keep up with the bag. A tap passes canEnhance and then only sends a request through the
 * model. The result comes back as a star update, and upDataEnhanceView redraws the numbers and
 * plays the difference from the remembered level.
 */
#include "scenes/game/stars/StarsEnhance.h"

#include <fmt/format.h>

#include "components/gui/DButton.h"
#include "engine/base/EventCenter.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/drop/Drop.h"
#include "model/item/ItemEvents.h"
#include "model/item/ItemModel.h"
#include "model/stars/StarsEvents.h"
#include "model/stars/StarsModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/AwardItemSmall.h"
#include "scenes/game/common/gui/EquipGradeName.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "scenes/game/stars/StarEnhanceRules.h"
#include "scenes/game/stars/StarLook.h"
#include "scenes/game/stars/StarPropertyType.h"
#include "utils/SoundEvents.h"

using namespace stars;

namespace {

StarsModel* model() { return models()->getStarsModel(); }
unsigned stoneId() { return configUInt("STAR_ENHANCE_ID"); }

}  // namespace

bool StarsEnhance::init() {
    if (!DPopup::init(true) || !addLayout("ui/ccb/constellation/constellationConsumption")) return false;
    m_pAutoButton->getButton()->setCallback({this, &StarsEnhance::autoButtonCallBack});
    m_pEnhanceButton->getButton()->setCallback({this, &StarsEnhance::enhanceButtonCallBack});
    upData();
    // Runs before a star is set; updateReady then finds none and makes both buttons look shut.
    upDataItem();
    return true;
}

void StarsEnhance::bind(LayoutBinder& layout) {
    layout.member("m_pAutoButton", m_pAutoButton);
    layout.member("m_pEnhanceButton", m_pEnhanceButton);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pQ", m_pQ);
    layout.member("m_pEquipGradeName", m_pEquipGradeName);
    layout.member("m_pEnhanceLevel", m_pEnhanceLevel);
    layout.member("m_pToEnhanceLevel", m_pToEnhanceLevel);
    layout.member("m_pPropType", m_pPropType);
    layout.member("m_pProperty", m_pProperty);
    layout.member("m_pToProperty", m_pToProperty);
    layout.member("m_pItemNeed", m_pItemNeed);
    layout.member("m_pItemCount", m_pItemCount);
    layout.member("m_pItemName", m_pItemName);
    layout.member("m_pItemIcon", m_pItemIcon);
    layout.member("m_pPtyoeMark", m_pPtyoeMark);
    layout.menu("closeCallBack", &StarsEnhance::closeCallBack);
}

// The stones are followed whether or not the player held any on entry: a first stone arrives as a new record.
void StarsEnhance::onEnter() {
    DPopup::onEnter();
    observe(models()->getItemModel(), kUpdateItemList, &StarsEnhance::followItem, Refresh::now);
}

void StarsEnhance::followItem() {
    // Looked up again at each list change, so the watch moves to the record that the list holds
    // now.
    m_item.watch(models()->getItemModel()->getItemInfoByID(stoneId()), kUpdateItemInfo, &StarsEnhance::upDataItem);
}

void StarsEnhance::upData() {
    const item::ItemBase* stone = models()->getItemModel()->getItemBaseByID(stoneId());
    m_pItemName->setString(stone ? stone->getItemName() : "");
    // The count of 1 only serves to build the icon; the number held is shown by m_pItemCount.
    m_pItemIcon->updateView(drop::Drop::create(item::ItemInfo::create(stoneId(), 1)));
}

void StarsEnhance::upDataItem() {
    m_pItemCount->setString(fmt::format("{}", models()->getItemModel()->getItemNum(stoneId())));
    updateReady();
}

// Short of stones the buttons take the tap to offer more, but look shut.
void StarsEnhance::updateReady() {
    const StarCurInfo* star = m_star;
    // Exactly enough is enough: with a need of 20, holding 20 makes the buttons ready and 19 does
    // not.
    const bool stones = star && models()->getItemModel()->getItemNum(stoneId()) >= model()->getEnhanceNeedExp(star);
    for (DButton* button : {m_pEnhanceButton.get(), m_pAutoButton.get()}) button->getButton()->setReady(stones);
}

void StarsEnhance::setData(StarCurInfo* star) {
    if (!star || !star->getBaseInfo()) return;
    // The first refresh is put off because m_lastLevel is not yet set. Otherwise a star opened at
    // level 7 would be compared with the initial 0 and play seven levels gained.
    m_star.watch(star, kStarDataUpdate, &StarsEnhance::upDataEnhanceView, Refresh::later);
    m_lastLevel = star->getLv();
    upDataView();
    showStarIcon(m_pContainer, star);
    m_pPtyoeMark->setStarInfo(star->getBaseInfo()->getPType());
    showStarQuality(m_pQ, star);
}

void StarsEnhance::upDataView() {
    const StarCurInfo* star = m_star;
    if (!star || !star->getBaseInfo()) return;
    const unsigned level = star->getLv();
    // At the cap the target column repeats the present values: with a cap of 10, level 9 shows 9
    // and 10, level 10 shows 10 twice.
    const bool atCap = level == model()->getMaxEnhanceLv();
    m_pEquipGradeName->setInfo(star->getBaseInfo()->getName(), std::uint16_t(level),
                               model()->getStarColorByGrade(star->getGrade()));
    m_pPropType->setStarType(starMainPropType(star->getBaseInfo()));
    m_pProperty->setString(fmt::format("{}", star->getProp()));
    m_pToProperty->setString(fmt::format("{}", atCap ? star->getProp() : star->getNextProp()));
    m_pEnhanceLevel->setString(fmt::format("{}", level));
    m_pToEnhanceLevel->setString(fmt::format("{}", atCap ? level : level + 1));
    m_pItemNeed->setString(fmt::format("{}", model()->getEnhanceNeedExp(star)));
    // The last level disables the buttons outright, whereas missing stones only change their look
    // in updateReady.
    const bool open = !isAtLastLevel(star);
    m_pEnhanceButton->getButton()->setEnabled(open);
    m_pAutoButton->getButton()->setEnabled(open);
    updateReady();
}

void StarsEnhance::upDataEnhanceView() {
    upDataView();
    const unsigned level = m_star->getLv();
    // An update that leaves the level alone redraws the numbers without effect or sound.
    if (level == m_lastLevel) return;
    // Going from 5 to 8 plays 3 levels. The levels are unsigned, so a lower new level is passed as
    // 0 instead of wrapping to a huge number.
    game()->playEffect(StarEnhanceEffect::create(level > m_lastLevel ? level - m_lastLevel : 0, false, false), false);
    engine::EventCenter::shared()->postNotification(kPlaySfx, engine::String::create("equip_enhance"));
    // Moved on only after the difference is taken, so the next update does not count the same
    // levels again.
    m_lastLevel = level;
}

bool StarsEnhance::canEnhance() {
    // The cap comes before the stones, so the player is not asked to get stones for a star that
    // cannot rise.
    if (!m_star || refuseAtLevelCap(m_star)) return false;
    return prompts::hasItems(stoneId(), model()->getEnhanceNeedExp(m_star));
}

void StarsEnhance::enhanceButtonCallBack() {
    // Nothing is redrawn here; the new level arrives through the star's own update.
    if (canEnhance()) model()->starLvUp(m_star->getId());
}

void StarsEnhance::autoButtonCallBack() {
    if (canEnhance()) model()->starAutoLvUp(m_star->getId());
}

void StarsEnhance::closeCallBack() { removeFromParent(); }
