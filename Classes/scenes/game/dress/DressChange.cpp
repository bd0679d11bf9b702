/*
 * Lets the player look through a hero's dresses, put one on, take it off or buy one.
 * setWarriorInfo starts watching the hero, and updateView rebuilds the figure, the dress list and
 * the buttons from the models. A tap on a cell either dresses the hero at once or goes through
 * BuyDress and buyCallback, which share the dress kept in m_touched. Ownership and price are
 * looked up in the models whenever they are needed and not stored here.
 */
#include "scenes/game/dress/DressChange.h"

#include "components/ArmatureLoader.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/avatar/AvatarModel.h"
#include "model/mall/MallModel.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/EquipPropertyType.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/dress/DressInfo.h"
#include "utils/Lang.h"

using avatar::AvatarBaseInfo;
using warrior::WarriorCurInfo;

namespace {

constexpr engine::Size kCell{265, 331};
constexpr float kFigureScale = 0.8f;

// Looks the product up with the dress id as item id. The result is null for a dress that is not
// for sale, so callers have to check it.
mall::ProductInfo* productOf(const AvatarBaseInfo* dress) {
    return models()->getMallModel()->getProductBaseByItemId(int(dress->getId()));
}

bool owns(const AvatarBaseInfo* dress) { return models()->getAvatarModel()->getAvatarInfoById(dress->getId()); }

}  // namespace

// A cell

void DressViewCell::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pown", m_pown);
    layout.member("m_pBoardSelected", m_pBoardSelected);
    layout.member("m_pSelected", m_pSelected);
    layout.member("m_pPropertyGroup", m_pPropertyGroup);
    layout.member("m_pPropertyType", m_pPropertyType);
    layout.member("m_pProperty", m_pProperty);
    layout.member("m_pPropertyGroup1", m_pPropertyGroup1);
    layout.member("m_pPropertyType1", m_pPropertyType1);
    layout.member("m_pProperty1", m_pProperty1);
    layout.member("m_pName", m_pName);
    layout.member("m_pnotGet", m_pnotGet);
    layout.member("m_pPriceNow", m_pPriceNow);
    layout.member("m_pPriceBmTf", m_pPriceBmTf);
    layout.member("m_pPriceBmTf1", m_pPriceBmTf1);
    layout.member("m_pPrice1", m_pPrice1);
    layout.member("m_pOnSale", m_pOnSale);
    layout.member("m_pPrice", m_pPrice);
}

void DressViewCell::setAvatarInfo(AvatarBaseInfo* dress) {
    if (!dress) {
        showAll({m_pBoardSelected, m_pSelected, m_pPropertyGroup, m_pPropertyGroup1}, false);
        return m_pName->setString("");
    }
    fillHolder(m_pContainer, resources()->getWarriorIconForDress(dress->getId()));
    const WarriorCurInfo* hero = models()->getWarriorModel()->getWarriorCurInfoByWID(dress->getWarriorId());
    // hero may be null, and then the dress counts as not worn. Of the marks below, a worn dress
    // shows the selected pair, one owned but not worn shows m_pown, and one not owned shows
    // m_pnotGet.
    const bool worn = hero && hero->getDressId() == dress->getId(), owned = owns(dress);
    showAll({m_pBoardSelected, m_pSelected}, worn);
    m_pown->setVisible(!worn && owned);
    m_pnotGet->setVisible(!owned);

    mall::ProductInfo* product = productOf(dress);
    // An old price of 0 means there is no reduction. With a price of 80 and an old price of 100,
    // m_pPriceNow reads 80 and the other two labels 100; with an old price of 0 all three read 80.
    const int oldPrice = product ? product->getBaseInfo()->getOldPrice() : 0;
    if (product) {
        m_pPriceNow->setString(formatText("%d", product->getPrice()));
        const std::string shown = formatText("%d", oldPrice ? unsigned(oldPrice) : product->getPrice());
        m_pPriceBmTf->setString(shown);
        m_pPriceBmTf1->setString(shown);
    }
    // Cells are filled again for other dresses, so each branch sets all three price nodes. An
    // owned dress shows no price, even if the shop still lists it.
    if (!product || owned) {
        showAll({m_pPrice, m_pOnSale, m_pPrice1}, false);
    } else {
        m_pPrice1->setVisible(oldPrice == 0);
        showAll({m_pPrice, m_pOnSale}, oldPrice != 0);
    }

    // The three arrays run in parallel: the same index is the same bonus row.
    engine::Node* groups[] = {m_pPropertyGroup, m_pPropertyGroup1};
    EquipPropertyType* icons[] = {m_pPropertyType, m_pPropertyType1};
    engine::Label* values[] = {m_pProperty, m_pProperty1};
    showDressBonuses(dress, groups, icons, values);
    m_pName->setString(dress->getName());
}

// The changer

bool DressChange::init() {
    // The layout has to be loaded first, because the list takes its size from m_pContainer1 and
    // the buttons are bound members.
    if (!DLayer::init() || !addLayout("ui/ccb/dress/dressChange")) return false;
    m_table = ListView<DressViewCell>::create(m_pContainer1->getContentSize(), kCell, "ui/ccb/dress/dressChangeCell",
                                              {this, &DressChange::fillCell});
    m_table->setDirection(engine::kScrollHorizontal);
    m_table->setOnTap({this, &DressChange::tableCellTouched});
    m_pContainer1->addChild(m_table);
    m_pBtnClose->setCallback({this, &DressChange::closeCallback});
    m_pBtnOk->setCallback({this, &DressChange::closeCallback});
    m_pPrev->setCallback({this, [this] { scroll(-1); }});
    m_pNext->setCallback({this, [this] { scroll(1); }});
    return true;
}

void DressChange::bind(LayoutBinder& layout) {
    layout.member("m_pBtnClose", m_pBtnClose);
    layout.member("m_pBtnOk", m_pBtnOk);
    layout.member("m_pBtnCheck", m_pBtnCheck);
    layout.member("m_pPrev", m_pPrev);
    layout.member("m_pNext", m_pNext);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pContainer1", m_pContainer1);
    layout.member("m_pShowDress", m_pShowDress);
    layout.menu("onSelectClick", &DressChange::onSelectClick);
}

void DressChange::setWarriorInfo(WarriorCurInfo* hero) {
    m_hero.watch(hero, kUpdateWarriorInfo, &DressChange::updateView);
}

void DressChange::updateView() {
    if (!m_hero || !m_hero->getBaseInfo()) return;
    // updateView runs again on each hero update, so the old figure has to go or a second one would
    // be drawn over it.
    m_pContainer->removeAllChildren();
    if (ArmatureLoader* figure = resources()->getWarriorAnimateAsync(m_hero->getAvatarId())) {
        figure->setScale(kFigureScale);
        m_pContainer->addChild(figure);
    }
    m_pBtnCheck->setSelected(m_hero->getDressId() != 0);
    m_dresses.clear();
    for (AvatarBaseInfo* dress :
         ArrayOf<AvatarBaseInfo>(models()->getAvatarModel()->findAvatarInfoForWarrior(m_hero->getWid())))
        m_dresses.add(dress);
    // fillCell reads m_dresses by index, so the list is refilled before the table gets its count.
    // The width check further down also needs the new count.
    m_table->setCount(m_dresses.size());
    m_pShowDress->setVisible(false);
    // One owned dress is enough, and it is also what onSelectClick needs to put a dress on.
    for (AvatarBaseInfo* dress : m_dresses) {
        if (owns(dress)) {
            m_pShowDress->setVisible(true);
            break;
        }
    }
    const bool wide = m_table->getContainer()->getContentSize().width > m_table->getViewSize().width;
    m_pPrev->setEnabled(wide);
    m_pNext->setEnabled(wide);
}

void DressChange::fillCell(DressViewCell* cell, unsigned index) { cell->setAvatarInfo(m_dresses.at(index)); }

// Moves by one cell width for each page, 265 to the left for 1 and to the right for -1. From
// offset -265, one page forward gives -530, or the lower limit if that is nearer. std::clamp needs
// least not to exceed most; updateView enables the arrows only while the content is wider than the
// view.
void DressChange::scroll(int pages) {
    const engine::Point offset = m_table->getContentOffset();
    const float least = m_table->minContainerOffset().x, most = m_table->maxContainerOffset().x;
    m_table->setContentOffset({std::clamp(offset.x - float(pages) * kCell.width, least, most), offset.y}, true);
}

void DressChange::tableCellTouched(DressViewCell*, unsigned index) {
    AvatarBaseInfo* dress = m_dresses.at(index);
    if (!m_hero || !m_hero->getBaseInfo() || !dress) return;
    // Kept for the answer and the purchase reply, which arrive later, when m_dresses may have been
    // rebuilt. The RefPtr holds the dress until then.
    m_touched = dress;
    if (m_hero->getDressId() == dress->getId()) return;
    if (owns(dress)) return models()->getWarriorModel()->dressUp(dress, true);
    mall::ProductInfo* product = productOf(dress);
    if (!product) return;
    const int oldPrice = product->getBaseInfo()->getOldPrice();
    // An old price of 0 must stay out of std::min, or the box would offer the dress for 0. With 80
    // and 100 it names 80.
    const unsigned price = oldPrice ? std::min(product->getPrice(), unsigned(oldPrice)) : product->getPrice();
    DMessageBox::showMessageBox(localText("buy%dADress", price), {this, &DressChange::BuyDress});
}

void DressChange::BuyDress(MessageType answer, DMessageBox*) {
    if (answer == kMessageTypeCancel || !m_touched) return;
    // The product is looked up afresh when the answer comes; if it is gone by then, nothing is
    // bought.
    if (mall::ProductInfo* product = productOf(m_touched))
        httpClient()->buyProduct(product->getPId(), 1, {this, &DressChange::buyCallback});
}

// A bought dress is put on directly; a failed purchase leaves the hero as it was.
void DressChange::buyCallback(JsonView, JsonView reply) {
    if (succeeded(reply) && m_touched) models()->getWarriorModel()->dressUp(m_touched, true);
}

// Takes the dress off, or puts on the first that the player owns; a dress that is only for sale is never worn.
void DressChange::onSelectClick() {
    if (!m_hero || !m_hero->getBaseInfo() || m_dresses.size() == 0) return;
    if (m_hero->getDressId()) return m_hero->unDress();
    for (AvatarBaseInfo* dress : m_dresses) {
        if (owns(dress)) return models()->getWarriorModel()->dressUp(dress, true);
    }
    // Reached when the player owns none of the dresses. Redrawing sets m_pBtnCheck back to match
    // the hero's dress id.
    updateView();
}

void DressChange::closeCallback() {
    // m_delegate is a plain pointer that this view does not own; while it is null, both close
    // buttons do nothing.
    if (m_delegate) m_delegate->closeInfoView(kDressChangeView);
}
