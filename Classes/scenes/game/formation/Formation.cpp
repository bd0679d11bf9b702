/*
 * Runs the line-up screen on two layers: m_content holds either the browsing pages or the editor,
 * and m_overlay above it holds the view opened from them. The methods that open a view fill it and
 * pass it to showOver, and closing it leads back through showFormationView. Gear views first
 * record their position with takePosition; when a picker answers, selectedEquip or selectedAlchemy
 * looks that position up again, sends the request and returns to its hero. Pages, editor and shade
 * are made on first use and kept.
 */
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
    // Both show methods clear the flag, so a screen that was chosen before entry is not replaced
    // by the default pages.
    if (m_showPageOnEntry) showFormationView();
}

void Formation::showFormationView() {
    // The user object is a one-time note on where to open; without one, or with an object of
    // another type, the pages stay where they were.
    auto* shown = dynamic_cast<engine::Integer*>(getUserObject());
    m_showPageOnEntry = false;
    closeOverlay();
    // The pickers hide the content, so it has to be made visible again here.
    m_content->setVisible(true);
    // Without cleanup, because m_pages and m_editor keep the detached node for its next showing.
    m_content->removeAllChildren(false);
    if (!m_pages) {
        // The flag counts only when the pages are first made: a note of 1 passes false, while no
        // note or a note of 57 passes true.
        m_pages = FormationView::create(!(shown && shown->getValue() == kPillBoxesFirst));
        if (!m_pages) return;
        m_pages->setDelegate(this);
    }
    m_content->addChild(m_pages);
    if (shown) {
        m_pages->showWarrior(unsigned(shown->getValue()));
        // Cleared once used, or every later return to the pages would jump to the same hero.
        setUserObject(nullptr);
    }
}

void Formation::showChangeFormationView(engine::Object* tab) {
    m_showPageOnEntry = false;
    // Forgets the position of the last gear view, so currentPosition gives null and a picker's
    // late answer sends no request.
    m_positionId = 0;
    closeOverlay();
    m_content->setVisible(true);
    m_content->removeAllChildren(false);
    if (!m_editor) {
        m_editor = ChangeFormationView::create();
        if (!m_editor) return;
        m_editor->setDelegate(this);
    }
    m_content->addChild(m_editor);
    // Without a number the editor stays on the tab it last had.
    if (auto* value = dynamic_cast<engine::Integer*>(tab))
        m_editor->setSelectTab(FormationChangeType(value->getValue()));
}

// The pages stay under the view, dimmed and out of reach.
void Formation::showOver(engine::Node* view, std::function<void()> back) {
    // Callers may pass null for a view they do not have, and the pages come up instead.
    if (!view) return showFormationView();
    if (!m_shade) m_shade = engine::LayerColor::create(kShade);
    // When one view replaces another the shade may already be in place, and a node must not be
    // added twice.
    if (!m_shade->getParent()) m_overlay->addChild(m_shade);
    // A view whose layout is smaller than the design area stands in the middle of what the navigation bar leaves.
    const engine::Size screen = kDesignSize;
    // The size is taken from the layout, which is the view's first child, and from the view itself
    // only if it has no children.
    const engine::Node* layout = view->getChildren().empty() ? view : view->getChildren().front();
    const engine::Size size = layout->getContentSize();
    // On a design area of 640 by 960, a layout of 400 by 440 goes to x = (640 - 400) / 2 = 120 and
    // y = 120 + (960 - 120 - 440) / 2 = 320. A layout as tall as the design area or taller keeps
    // its own position.
    if (size.height < screen.height)
        view->setPosition((screen.width - size.width) / 2,
                          kNavigationBar + (screen.height - kNavigationBar - size.height) / 2);
    openOver(view, std::move(back));
}

// In place of the view before; as the last one closes, by whatever route, the pages come back.
void Formation::openOver(engine::Node* view, std::function<void()> back) {
    // The order of 1 keeps the view above the shade, which is added with the default order.
    openInstead(view, {.parent = m_overlay, .zOrder = 1, .back = std::move(back)}, [this] {
        // If the view closes because the whole screen is leaving, the pages must not be built up
        // again.
        if (!isRunning()) return;
        // The qualified call goes past this class's own closeInfoView, which would show the pages
        // itself or lead back to the hero's details.
        WarriorDelegate::closeInfoView(kWarriorNone);
        showFormationView();
    });
}

void Formation::closeOverlay() {
    Observing::closeChildren();
    // The shade is only detached, and showOver adds the same one again.
    if (m_shade) m_shade->removeFromParent(false);
}

void Formation::showInfoView(WarriorViewType type, WarriorCurInfo* hero, engine::Object* sender) {
    // The line-up opens no soul's view, and no view for another type.
    if (type == kSoulInfo || type < kWarriorNone || type > kDressChangeView) return showFormationView();
    WarriorDelegate::showInfoView(type, hero, sender);
    // Tells a view laid over the pages from a popup: only the first reaches the callback. The flag
    // is a local captured by reference and read right after, so open has to run the callback
    // before it returns.
    bool shown = false;
    const bool made = m_heroViews.open(type, hero, sender, [&](engine::Node* view) {
        shown = true;
        showOver(view, m_heroViews.wayBack(type));
    });
    if (!made) return closeInfoView(type);
    // A result that opens as a popup shows over the pages.
    if (!shown) showFormationView();
}

void Formation::closeInfoView(WarriorViewType type) {
    // The dress and skill views can be opened from the hero's details, and in that case closing
    // them leads back there with the same hero instead of to the pages.
    if ((type == kDressChangeView || type == kSkillInfoView) &&
        WarriorDelegate::getPreviousViewType() == kWarriorInfo) {
        return showInfoView(kWarriorInfo, WarriorDelegate::getShownRecord(), nullptr);
    }
    showFormationView();
    WarriorDelegate::closeInfoView(type);
}

void Formation::takePosition(PositionInfo* position) {
    // Null means the position taken before still holds, as when a view opened for a position leads
    // on to a picker. The id is kept rather than the record, and currentPosition looks the record
    // up each time.
    if (position) {
        m_positionId = position->id;
        m_chosenBox = position->chosenBox;
    }
    // A missing position is only logged; the view still opens, with 0 as the hero's id.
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
    takePosition(position);
    m_equipPicker.open([&](EquipSelectView& view) {
        view.setEquipSelecteDelegate(this);
        view.setEquipList(pieces, currentHeroId());
        showOver(&view);
        // A picker hides the pages completely instead of leaving them dimmed; showFormationView
        // brings them back.
        m_content->setVisible(false);
    });
}

void Formation::showEquipInfoView(unsigned equipId, PositionInfo* position) {
    takePosition(position);
    m_equipInfo.open(
        [&](EquipInfoView& view) {
            view.setFormationInfo(this);
            view.setEquip(models()->getEquipModel()->getEquipCurInfoByID(equipId));
            showOver(&view);
        },
        EquipInfoView::kTypeEnhanceAndChange);
}

void Formation::showEquipEnhanceView(unsigned equipId) {
    m_equipEnhance.open([&](EquipEnhance& view) {
        view.setFormationDelegate(this);
        view.setEquip(models()->getEquipModel()->getEquipCurInfoByID(equipId));
        showOver(&view);
    });
}

void Formation::showEquipAdvance(unsigned equipId) {
    // The advance view is the one that the two closeInfoView overloads at the end bring back
    // through kept(), after an item or a piece was looked at over it.
    m_equipAdvance.open([&](EquipAdvance& view) {
        view.setEquipAdvanceDelegate(this);
        showOver(&view);
        view.setEquip(models()->getEquipModel()->getEquipCurInfoByID(equipId));
    });
}

void Formation::showEquipRefineView(unsigned equipId) {
    equip::EquipCurInfo* piece = models()->getEquipModel()->getEquipCurInfoByID(equipId);
    // The base record decides between the two refine views below, so a piece without one goes back
    // to the pages.
    if (!piece || !piece->getBaseInfo()) return showFormationView();
    // One generic lambda serves both refine views, which must therefore keep the same setter
    // names.
    const auto show = [&](auto& view) {
        view.setFormationDelegate(this);
        view.setEquip(piece);
        showOver(&view);
    };
    if (piece->getBaseInfo()->isTreasure())
        m_treasureRefine.open(show);
    else
        m_equipRefine.open(show);
}

void Formation::showAlchemySelectView(engine::Array* pills, PositionInfo* position) {
    takePosition(position);
    m_pillPicker.open([&](AlchemySelectView& view) {
        view.setAlchemySelecteDelegate(this);
        view.setAlchemyList(pills, currentHeroId());
        showOver(&view);
        m_content->setVisible(false);
    });
}

void Formation::showAlchemyInfoView(unsigned pillId, PositionInfo* position) {
    takePosition(position);
    m_pillInfo.open(
        [&](AlchemyInfoView& view) {
            view.setFormationDelegate(this);
            view.setAlchemy(models()->getAlchemyModel()->getAlchemyCurInfoByID(pillId));
            // Passes the position looked up by id, not the argument, which may be null when an
            // earlier position still holds.
            view.setPositionInfo(currentPosition());
            showOver(&view);
        },
        AlchemyInfoView::kEnhanceAndChange);
}

void Formation::showAlchemyEnhanceView(unsigned pillId) {
    m_pillEnhance.open([&](AlchemyEnhance& view) {
        view.setFormationDelegate(this);
        view.setAlchemy(models()->getAlchemyModel()->getAlchemyCurInfoByID(pillId));
        showOver(&view);
    });
}

// The picker takes itself away when it is done.
void Formation::showStarsSelectView(stars::StarPType side, int need, StarSelecteDelegate* owner) {
    m_starPicker.open([&](StarSelectView& view) {
        view.setDelegate(owner);
        view.setPType(side);
        // A negative need becomes 0; converted directly, -2 would turn into 4294967294.
        view.setNeed(unsigned(std::max(need, 0)));
        // The picker skips showOver, so it gets neither the shade nor the centring, and a shade
        // left by the view before has to go.
        if (m_shade) m_shade->removeFromParent(false);
        openOver(&view);
    });
}

void Formation::setFormationPage(std::uint8_t page) {
    // This comes first because it makes the pages if there are none yet; they can still be null if
    // that fails.
    showFormationView();
    if (m_pages) {
        m_pages->getPageView()->setCurrentPage(page, false);
        m_pages->setCurrentPage(page);
    }
}

void Formation::backToPosition() {
    // Leaves the hero's id as the note that showFormationView reads: a position with wid 57 ends
    // in showWarrior(57). With no position, no note is left.
    if (const PositionInfo* position = currentPosition()) setUserObject(engine::Integer::create(int(position->wid)));
    showFormationView();
}

void Formation::selectedEquip(equip::EquipCurInfo* piece) {
    // Null means that no position is recorded or that it is gone from the model. Then, as with no
    // piece or one the player no longer has, nothing is sent, but the way back is the same. The
    // return does not wait for the server's reply.
    const PositionInfo* position = currentPosition();
    if (piece && position && models()->getEquipModel()->isEquipExist(piece->getId()))
        httpClient()->equipWarrior(position->id, piece->getId());
    backToPosition();
}

void Formation::selectedAlchemy(alchemy::AlchemyCurInfo* pill) {
    const PositionInfo* position = currentPosition();
    // The pill's id comes before the position's here, the reverse of equipWarrior. The box is the
    // one that takePosition stored with the position.
    if (pill && position && models()->getAlchemyModel()->isAlchemyExist(pill->getId()))
        httpClient()->alchemyEquipAlchemyPill(pill->getId(), position->id, m_chosenBox);
    backToPosition();
}

void Formation::showAdvancItem(unsigned itemId) {
    m_itemInfo.open([&](ItemInfoView& view) {
        view.setDelegate(this);
        item::ItemInfo* held = models()->getItemModel()->getItemInfoByID(itemId);
        // An item the player does not hold has no record in the model, so one is made from its id
        // for the details to show.
        view.setItemInfo(held ? held : item::ItemInfo::create(itemId, 1));
        showOver(&view);
    });
}

void Formation::showAdvancEquip(unsigned equipId) {
    m_advancePreview.open(
        [&](EquipInfoView& view) {
            view.setDelegate(this);
            // The piece is a preview: its record is made from the id, not looked up among the
            // player's own.
            view.setEquip(equip::EquipCurInfo::create(equipId));
            showOver(&view);
        },
        EquipInfoView::kTypeEnhanceOnly);
}

void Formation::closeAdvancEquip() { showFormationView(); }

// The details close over the advance view, which comes back alone.
void Formation::closeInfoView(InventoryType type) {
    InventoryDelegate::closeInfoView(type);
    // If no advance view is kept, showOver gets null and shows the pages.
    showOver(m_equipAdvance.kept());
}

void Formation::closeInfoView(EquipViewType type) {
    // The base class's own closing runs first, through a qualified call, since an unqualified one
    // would come straight back here.
    EquipDelegate::closeInfoView(type);
    showOver(m_equipAdvance.kept());
}
