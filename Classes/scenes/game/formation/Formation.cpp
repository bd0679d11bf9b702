#include "scenes/game/formation/Formation.h"

#include "components/DesignSize.h"
#include "engine/scene/LayerColor.h"
#include "model/DataManager.h"
#include "model/alchemy/AlchemyModel.h"
#include "model/equip/EquipModel.h"
#include "model/formation/FormationModel.h"
#include "model/item/ItemModel.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/alchemy/AlchemyEnhance.h"
#include "scenes/game/alchemy/AlchemyInfoView.h"
#include "scenes/game/alchemy/AlchemySelectView.h"
#include "scenes/game/common/EquipSelectView.h"
#include "scenes/game/dress/DressChange.h"
#include "scenes/game/equip/EquipEnhance.h"
#include "scenes/game/equip/EquipInfoView.h"
#include "scenes/game/equip/EquipRefine.h"
#include "scenes/game/equip/EquipTreasureRefine.h"
#include "scenes/game/formation/ChangeFormationView.h"
#include "scenes/game/formation/FormationView.h"
#include "scenes/game/inventory/ItemInfoView.h"
#include "scenes/game/navigation/Navigation.h"
#include "scenes/game/skill/SkillInfoView.h"
#include "scenes/game/skill/SkillUpgradeView.h"
#include "scenes/game/stars/StarSelectView.h"
#include "scenes/game/warrior/PromotionView.h"
#include "scenes/game/warrior/SoulList.h"
#include "scenes/game/warrior/TransForceView.h"
#include "scenes/game/warrior/WarriorDevelopView.h"
#include "scenes/game/warrior/WarriorInfoView.h"

using formation::PositionInfo;
using warrior::WarriorCurInfo;

namespace {

constexpr int kPillBoxesFirst = 1;
constexpr engine::Color4B kShade{8, 10, 20, 215};
constexpr float kNavigationBar = 120;

template <class View, class... Args>
View* cached(RefPtr<View>& slot, Args... args) {
    if (!slot) slot = View::create(args...);
    return slot;
}

}  // namespace

void Formation::preloadPictures() {
    std::vector<std::string> layouts{FormationView::kLayouts.begin(), FormationView::kLayouts.end()};
    layouts.insert(layouts.end(), ChangeFormationView::kLayouts.begin(), ChangeFormationView::kLayouts.end());
    preloadLayoutPictures(layouts);
    Navigation::preloadPictures(navigation::kNavFormation);
    FormationView::preloadPictures();
    ChangeFormationView::preloadPictures();
}

bool Formation::init() {
    if (!DLayer::init()) return false;
    m_content = engine::Node::create();
    addChild(m_content);
    m_overlay = engine::Node::create();
    addChild(m_overlay, 1);
    return true;
}

void Formation::onEnter() {
    DLayer::onEnter();
    if (m_showPageOnEntry) showFormationView();
}

void Formation::showFormationView() {
    auto* shown = dynamic_cast<engine::Integer*>(getUserObject());
    m_showPageOnEntry = false;
    m_content->setVisible(true);
    m_content->removeAllChildren(false);
    m_overlay->removeAllChildren(false);
    if (!m_pages) {
        m_pages = FormationView::create(!(shown && shown->getValue() == kPillBoxesFirst));
        if (!m_pages) return;
        m_pages->setDelegate(this);
    }
    m_content->addChild(m_pages);
    if (shown) {
        m_pages->showWarrior(unsigned(shown->getValue()));
        setUserObject(nullptr);
    }
}

void Formation::showChangeFormationView(engine::Object* tab) {
    m_showPageOnEntry = false;
    m_positionId = 0;
    m_content->setVisible(true);
    m_content->removeAllChildren(false);
    m_overlay->removeAllChildren(false);
    if (!m_editor) {
        m_editor = ChangeFormationView::create();
        if (!m_editor) return;
        m_editor->setDelegate(this);
    }
    m_content->addChild(m_editor);
    if (auto* value = dynamic_cast<engine::Integer*>(tab))
        m_editor->setSelectTab(FormationChangeType(value->getValue()));
}

// The pages stay under the view, dimmed and out of reach.
void Formation::showOver(engine::Node* view) {
    m_overlay->removeAllChildren(false);
    if (!view) return;
    if (!m_shade) m_shade = engine::LayerColor::create(kShade);
    m_overlay->addChild(m_shade);
    // A view whose layout is smaller than the design area stands in the middle of what the navigation bar leaves.
    const engine::Size screen = kDesignSize;
    const engine::Node* layout = view->getChildren().empty() ? view : view->getChildren().front();
    const engine::Size size = layout->getContentSize();
    if (size.height < screen.height)
        view->setPosition((screen.width - size.width) / 2,
                          kNavigationBar + (screen.height - kNavigationBar - size.height) / 2);
    m_overlay->addChild(view);
}

void Formation::showInfoView(WarriorViewType type, WarriorCurInfo* hero, engine::Object* sender) {
    m_heroView = type;
    WarriorDelegate::showInfoView(type, hero, sender);
    m_overlay->removeAllChildren(false);
    switch (type) {
    case kWarriorInfo:
        cached(m_heroInfo, WarriorInfoView::kWarriorInfoOperate)->m_delegate = this;
        m_heroInfo->setWarrior(hero);
        return showOver(m_heroInfo);
    case kPromotionView:
        cached(m_promotion)->m_delegate = this;
        m_promotion->setWarrior(hero);
        return showOver(m_promotion);
    case kTransForceView:
        cached(m_transfer)->m_delegate = this;
        m_transfer->setWarrior(hero);
        return showOver(m_transfer);
    case kDevelopView:
        cached(m_develop)->m_delegate = this;
        m_develop->setWarrior(hero);
        showOver(m_develop);
        if (models()->getWarriorModel()->getWarriorPotBuff(hero)) showDevSettleView(hero);
        return;
    case kTransSettleView:
        cached(m_transferResult)->m_delegate = this;
        m_transferResult->m_hero = hero;
        return showOver(m_transferResult);
    case kDevSettleView: return showDevSettleView(hero);
    case kRecruitSettleView:
        cached(m_recruitResult)->m_delegate = this;
        m_recruitResult->setWarrior(hero);
        return showOver(m_recruitResult);
    case kSkillInfoView: {
        cached(m_skillInfo)->setDelegate(this);
        auto* skill = dynamic_cast<engine::Integer*>(sender);
        m_skillInfo->setSkillInfo(hero, skill ? unsigned(skill->getValue()) : 0);
        return showOver(m_skillInfo);
    }
    case kSkillUpgradeView:
        cached(m_skillUpgrade)->m_delegate = this;
        m_skillUpgrade->setWarriorInfo(hero);
        return showOver(m_skillUpgrade);
    case kDressChangeView:
        cached(m_dressChange)->m_delegate = this;
        m_dressChange->setWarriorInfo(hero);
        return showOver(m_dressChange);
    default: return;
    }
}

void Formation::showDevSettleView(WarriorCurInfo* hero) {
    if (!m_developResult && (m_developResult = WarriorDevelopSettleView::create())) m_developResult->setDelegate(this);
    if (!m_developResult) return;
    m_developResult->m_hero = hero;
    if (!m_developResult->isOpening()) game()->openPopup(m_developResult);
}

void Formation::closeInfoView(WarriorViewType type) {
    if ((type == kDressChangeView || type == kSkillInfoView) &&
        WarriorDelegate::getPreviousViewType() == kWarriorInfo) {
        showInfoView(kWarriorInfo, WarriorDelegate::getShownRecord(), nullptr);
        m_heroView = type;
        return;
    }
    showFormationView();
    WarriorDelegate::closeInfoView(type);
    m_heroView = kWarriorNone;
}

void Formation::takePosition(PositionInfo* position) {
    if (position) {
        m_positionId = position->id;
        m_chosenBox = position->chosenBox;
    }
    if (!currentPosition()) logError("the line-up has no position {} for its gear", m_positionId);
}

PositionInfo* Formation::currentPosition() const {
    return m_positionId ? models()->getFormationModel()->getPositionInfoById(m_positionId) : nullptr;
}

unsigned Formation::currentHeroId() const {
    const PositionInfo* position = currentPosition();
    return position ? position->wid : 0;
}

void Formation::showEquipSelectView(engine::Array* pieces, PositionInfo* position) {
    m_overlay->removeAllChildren(false);
    takePosition(position);
    cached(m_equipPicker)->setEquipSelecteDelegate(this);
    m_equipPicker->setEquipList(pieces, currentHeroId());
    showOver(m_equipPicker);
    m_content->setVisible(false);
}

void Formation::showEquipInfoView(unsigned equipId, PositionInfo* position) {
    takePosition(position);
    cached(m_equipInfo, EquipInfoView::kTypeEnhanceAndChange)->setFormationInfo(this);
    m_equipInfo->setEquip(models()->getEquipModel()->getEquipCurInfoByID(equipId));
    showOver(m_equipInfo);
}

void Formation::showEquipEnhanceView(unsigned equipId) {
    cached(m_equipEnhance)->setFormationDelegate(this);
    m_equipEnhance->setEquip(models()->getEquipModel()->getEquipCurInfoByID(equipId));
    showOver(m_equipEnhance);
}

void Formation::showEquipAdvance(unsigned equipId) {
    cached(m_equipAdvance)->setEquipAdvanceDelegate(this);
    showOver(m_equipAdvance);
    m_equipAdvance->setEquip(models()->getEquipModel()->getEquipCurInfoByID(equipId));
}

void Formation::showEquipRefineView(unsigned equipId) {
    m_overlay->removeAllChildren(false);
    equip::EquipCurInfo* piece = models()->getEquipModel()->getEquipCurInfoByID(equipId);
    if (!piece || !piece->getBaseInfo()) return;
    if (piece->getBaseInfo()->isTreasure()) {
        cached(m_treasureRefine)->setFormationDelegate(this);
        m_treasureRefine->setEquip(piece);
        return showOver(m_treasureRefine);
    }
    cached(m_equipRefine)->setFormationDelegate(this);
    m_equipRefine->setEquip(piece);
    showOver(m_equipRefine);
}

void Formation::showAlchemySelectView(engine::Array* pills, PositionInfo* position) {
    m_overlay->removeAllChildren(false);
    takePosition(position);
    cached(m_pillPicker)->setAlchemySelecteDelegate(this);
    m_pillPicker->setAlchemyList(pills, currentHeroId());
    showOver(m_pillPicker);
    m_content->setVisible(false);
}

void Formation::showAlchemyInfoView(unsigned pillId, PositionInfo* position) {
    m_overlay->removeAllChildren(false);
    takePosition(position);
    cached(m_pillInfo, AlchemyInfoView::kEnhanceAndChange)->setFormationDelegate(this);
    m_pillInfo->setAlchemy(models()->getAlchemyModel()->getAlchemyCurInfoByID(pillId));
    m_pillInfo->setPositionInfo(currentPosition());
    showOver(m_pillInfo);
}

void Formation::showAlchemyEnhanceView(unsigned pillId) {
    cached(m_pillEnhance)->setFormationDelegate(this);
    m_pillEnhance->setAlchemy(models()->getAlchemyModel()->getAlchemyCurInfoByID(pillId));
    showOver(m_pillEnhance);
}

// The picker takes itself away when it is done.
void Formation::showStarsSelectView(stars::StarPType side, int need, StarSelecteDelegate* owner) {
    cached(m_starPicker)->setDelegate(owner);
    m_starPicker->setPType(side);
    m_starPicker->setNeed(unsigned(std::max(need, 0)));
    m_overlay->removeAllChildren(false);
    m_overlay->addChild(m_starPicker);
}

void Formation::setFormationPage(std::uint8_t page) {
    showFormationView();
    if (m_pages) {
        m_pages->getPageView()->setCurrentPage(page, false);
        m_pages->setCurrentPage(page);
    }
}

void Formation::backToPosition() {
    if (const PositionInfo* position = currentPosition()) setUserObject(engine::Integer::create(int(position->wid)));
    showFormationView();
}

void Formation::selectedEquip(equip::EquipCurInfo* piece) {
    const PositionInfo* position = currentPosition();
    if (piece && position && models()->getEquipModel()->isEquipExist(piece->getId()))
        httpClient()->equipWarrior(position->id, piece->getId());
    backToPosition();
}

void Formation::selectedAlchemy(alchemy::AlchemyCurInfo* pill) {
    const PositionInfo* position = currentPosition();
    if (pill && position && models()->getAlchemyModel()->isAlchemyExist(pill->getId()))
        httpClient()->alchemyEquipAlchemyPill(pill->getId(), position->id, m_chosenBox);
    backToPosition();
}

void Formation::showAdvancItem(unsigned itemId) {
    cached(m_itemInfo)->setDelegate(this);
    item::ItemInfo* held = models()->getItemModel()->getItemInfoByID(itemId);
    m_itemInfo->setItemInfo(held ? held : item::ItemInfo::create(itemId, 1));
    showOver(m_itemInfo);
}

void Formation::showAdvancEquip(unsigned equipId) {
    cached(m_advancePreview, EquipInfoView::kTypeEnhanceOnly)->setDelegate(this);
    m_advancePreview->setEquip(equip::EquipCurInfo::create(equipId));
    showOver(m_advancePreview);
}

void Formation::closeAdvancEquip() {
    m_overlay->removeAllChildren(false);
    showFormationView();
}

// The details close over the advance view, which comes back alone.
void Formation::closeInfoView(InventoryType type) {
    InventoryDelegate::closeInfoView(type);
    showOver(m_equipAdvance);
}

void Formation::closeInfoView(EquipViewType type) {
    EquipDelegate::closeInfoView(type);
    showOver(m_equipAdvance);
}

void Formation::onBackKey() {
    if (m_heroView != kWarriorNone) return closeInfoView(m_heroView);
    if (m_pages && m_pages->getParent() && m_pages->closeGundamView()) return;
    if (!m_overlay->getChildren().empty()) return showFormationView();
    BackKeyInterface::onBackKey();
}
