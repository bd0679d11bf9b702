/*
 * Runs the wishing screen: a ring of cells, some holding heroes the player wished for, and the
 * display of what a wish brought. Model events drive it, with updateView redrawing the cells and
 * showWishRes turning a result into awards. For a single award showSingleRes moves a light from
 * cell to cell, scheduling itself on m_runner until matches accepts the lit one; then come
 * showAnimation and showDrop. Other results go straight to showDrop. The buttons are disabled in
 * showWishRes and enabled again in showDrop, so each way through has to end there.
 */
#include "scenes/game/wish/Wish.h"

#include <cstdlib>
#include <map>

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/action/Action.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/drop/Drop.h"
#include "model/item/ItemEvents.h"
#include "model/item/ItemModel.h"
#include "model/user/UserEvents.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"
#include "model/wish/WishEvents.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/AwardViewFactory.h"
#include "scenes/game/navigation/NavigationDelegate.h"
#include "scenes/game/user/UserInfoView.h"

using wish::WishItem;

namespace {

// The wish cells and the places that they show; the others stand for a grade.
constexpr std::pair<unsigned, unsigned> kWishCells[] = {{6, 0}, {4, 1}, {8, 2}, {2, 3}, {0, 4}};
constexpr int kZHeader = 2, kZPicker = 10;
constexpr unsigned kFastSteps = 20, kRandomSteps = 10;
constexpr float kRevealDelay = 0.4f, kSlowestStep = 0.15f, kFastestStep = 0.05f, kSlowing = 0.03f;

WishModel* wishes() { return models()->getWishModel(); }
WarriorModel* heroes() { return models()->getWarriorModel(); }

}  // namespace

// Offers heroes that are not wished for yet and whose type is not 2. The base data is tested
// before its type is read.
bool WishWarriorFilter::operator()(warrior::WarriorCurInfo* hero) {
    return hero && !wishes()->isWarriorWished(hero->getWid()) && hero->getBaseInfo() &&
           hero->getBaseInfo()->getWtype() != 2;
}

// Cells count from 0. updateView asks this only for cells that show no wish item.
warrior::WarriorGrade Wish::getGrade(unsigned cell) {
    return cell == 3 || cell == 9 ? warrior::kWarGradeBlue : warrior::kWarGradeGreen;
}

bool Wish::init(NavigationDelegate* delegate) {
    if (!DLayer::init()) return false;
    m_delegate = delegate;
    // Carries the timed steps of the light, apart from the screen's own actions, so that onBackKey
    // can tell from it whether they are running.
    m_runner = engine::Sprite::create();
    addChild(m_runner);
    for (const auto& [cell, slot] : kWishCells) m_slots[cell] = wishes()->getWishItem(slot);
    if (!addLayout(kLayout)) return false;
    UserInfoView::showIn(this, kZHeader);
    for (const auto& [cell, slot] : kWishCells) {
        // Checked once at the start, so a layout with the wrong kind of cell fails here with a
        // message. The log counts from 1, as the layout's names do: index 6 is m_pCell7.
        if (!dynamic_cast<WishCellVip*>(m_cells[cell].get())) {
            logError("wish: cell {} of {} shows no wished hero", cell + 1, kLayout);
            return false;
        }
    }
    return true;
}

void Wish::bind(LayoutBinder& layout) {
    layout.member("m_pLaternNum", m_pLaternNum);
    layout.member("m_pLightCost", m_pLightCost);
    layout.member("m_pWishButton", m_pWishButton);
    layout.member("m_pWishTenButton", m_pWishTenButton);
    layout.member("m_pWishHundredButton", m_pWishHundredButton);
    layout.member("m_pAnimation", m_pAnimation);
    layout.members("m_pCell{}", m_cells, 1);
    layout.menu("onWishClick", &Wish::onWishClick);
    layout.menu("onWishTenClick", &Wish::onWishTenClick);
    layout.menu("onWishHundredClick", &Wish::onWishHundredClick);
    layout.menu("closeCallBack", &Wish::closeCallBack);
}

std::vector<std::string> Wish::layoutsAhead() const { return {kLayout}; }

void Wish::onEnter() {
    DLayer::onEnter();
    m_pLightCost->setString(std::to_string(configUInt("WISH_SKY_LIGHT_NUM_PER_TIME")));
    // The observers are in place before syncFromServer, so its answer cannot slip past them.
    // Refresh::now draws the screen from what the model already holds.
    observe(wishes(), kWishResGet, &Wish::showWishRes);
    observe(globalEvents(), kUserViplevelup, &Wish::updateView);
    observe(wishes(), kWishesGet, &Wish::updateView, Refresh::now);
    observe(wishes(), kWishUpdate, &Wish::updateView);
    observe(heroes(), kUpdateSoulList, &Wish::updateView);
    wishes()->syncFromServer();
}

// The wished heroes are saved when the screen is left.
void Wish::onExit() {
    wishes()->saveWishWarriors();
    DLayer::onExit();
}

void Wish::updateView() {
    if (!wishes()->isSynced()) return setButtonsReady(false);
    item::ItemInfo* skyLights = models()->getItemModel()->getItemInfoByID(configUInt("ITEM_SKYLIGHT"));
    // The model may hand out another object for the item, or none, so the watch moves whenever the
    // pointer differs. Refresh::later keeps this from calling updateView from within itself.
    if (skyLights != m_skyLights.get()) {
        m_skyLights.watch(skyLights, kUpdateItemInfo, &Wish::updateView, Refresh::later);
    }
    m_pLaternNum->setString(std::to_string(skyLights ? skyLights->getNum() : 0));
    for (unsigned i = 0; i < kCells; ++i) {
        // A cell with a wish item shows that; any other stands for a grade.
        if (auto* cell = dynamic_cast<WishCellVip*>(m_cells[i].get()); cell && m_slots[i]) {
            cell->setDelegate(this);
            cell->setWishItem(m_slots[i]);
            cell->updateView();
        } else {
            m_cells[i]->setColorGrade(getGrade(i));
        }
    }
    // Last: a cell forgets a hero that the player no longer has.
    setButtonsReady(wishes()->canWish());
}

void Wish::onWishClick() { wishes()->doWish(false, true); }

void Wish::onWishTenClick() { wishes()->doWish(true, true); }

void Wish::onWishHundredClick() { wishes()->doHundredWish(); }

// Ready and enabled are separate states: ready follows whether a wish can be made, enabled locks
// the buttons while a result is shown.
void Wish::setButtonsReady(bool ready) {
    for (DButton* button : {m_pWishButton.get(), m_pWishTenButton.get(), m_pWishHundredButton.get()})
        button->getButton()->setReady(ready);
}

void Wish::setButtonsEnabled(bool enabled) {
    for (DButton* button : {m_pWishButton.get(), m_pWishTenButton.get(), m_pWishHundredButton.get()})
        button->getButton()->setEnabled(enabled);
}

// The souls are the model's already; this only shows them.
void Wish::showWishRes() {
    setButtonsEnabled(false);
    // Gathers repeated ids into one award each. Ids 5, 7, 5 give the order 7, 5 with counts of 2
    // for 5 and 1 for 7.
    std::vector<unsigned> order;
    std::map<unsigned, unsigned> counts;
    for (engine::Integer* id : ArrayOf<engine::Integer>(wishes()->getWishRes())) {
        const unsigned wid = unsigned(id->getValue());
        std::erase(order, wid);  // the last time that an id comes decides its place
        order.push_back(wid);
        ++counts[wid];
    }
    m_awards = ArrayOf<::drop::Drop>();
    for (unsigned wid : order) {
        // A hero that the tables do not know yet (the server may be newer) is left out; the drop logs it.
        if (::drop::Drop* souls = ::drop::Drop::create(warrior::SoulInfo::create(wid, counts[wid])))
            m_awards.add(souls);
    }
    // The light runs only for exactly one result that could be turned into an award.
    if (wishes()->getWishRes()->count() != 1 || m_awards.empty()) return showDrop();
    m_single = m_awards.at(0)->getSoul();
    // The souls won count in their hero's place once the light stops on it.
    for (WishCellVip* cell : vipCells()) {
        if (cell->getWishItem()->getWarriorId() == m_single->getWid()) cell->holdBack(m_single->getNum());
    }
    // Varies the length of the run: a fraction of 0.5 gives 20 + 5 = 25 steps before the light may
    // stop.
    const float fraction = float(lrand48()) / float(1u << 31);
    m_stepsLeft = kFastSteps + unsigned(float(kRandomSteps) * fraction);
    m_searched = 0;
    showSingleRes();
}

// One step of the light. m_light is not reset between runs, so the next run goes on from where the
// last one stopped.
void Wish::showSingleRes() {
    m_cells[m_light % kCells]->hideLight();
    ++m_light;
    const unsigned lit = m_light % kCells;
    m_cells[lit]->showLight();
    // While steps are left no cell is tested; the light just passes on. After that each cell is
    // tested as it lights up, and m_searched counts the misses.
    if (m_stepsLeft > 0) {
        --m_stepsLeft;
    } else if (matches(lit)) {
        m_runner->runAction(engine::Sequence::create({
            engine::DelayTime::create(kRevealDelay),
            engine::CallFunc::create({this, [this, lit] { showAnimation(m_cells[lit]); }}),
        }));
        return;
    } else if (++m_searched >= kCells) {
        // No cell stands for this hero: after a whole lap the award shows all the same.
        return showDrop();
    }
    // Slows the light towards the end: with 5 steps left the formula gives 0 and the floor of 0.05
    // applies, with 2 left it is 0.09, with none 0.15.
    const float delay = std::max(kSlowestStep - kSlowing * float(m_stepsLeft), kFastestStep);
    m_runner->runAction(engine::Sequence::create({
        engine::DelayTime::create(delay),
        engine::CallFunc::create({this, [this] { showSingleRes(); }}),
    }));
}

// A hero wished for matches only its own cell. Any other matches by colour grade, and unlocked
// wish cells are passed over, as they stand for their hero; a locked one still counts by grade.
bool Wish::matches(unsigned cell) const {
    if (!m_single) return false;
    const unsigned wid = m_single->getWid();
    auto* wished = dynamic_cast<WishCellVip*>(m_cells[cell].get());
    if (wishes()->isWarriorWished(wid)) return wished && wished->getWishItem()->getWarriorId() == wid;
    if (wished && wished->isUnlocked()) return false;
    const warrior::WarriorBaseInfo* config = m_single->getBaseInfo();
    return config && m_cells[cell]->getColorGrade() == config->getColorGrade();
}

void Wish::showAnimation(WishCell* cell) {
    sp::Armature* animation = resources()->getUIAnimate("wish");
    // Without the animation nothing would call animateEnd, so the award is shown directly.
    if (!animation) return showDrop();
    // The cell and m_pAnimation may have different parents, so the position goes through world
    // space. The animation holds the intermediate value.
    animation->setPosition(cell->getParent()->convertToWorldSpace(cell->getPosition()));
    animation->setPosition(m_pAnimation->convertToNodeSpace(animation->getPosition()));
    animation->getAnimation()->addObserver({this, &Wish::animateEnd}, sp::COMPLETE);
    m_pAnimation->addChild(animation);
}

void Wish::animateEnd() {
    m_pAnimation->removeAllChildren();
    showDrop();
}

// Returns only cells that have a wish item, so callers use getWishItem without a test.
std::vector<WishCellVip*> Wish::vipCells() const {
    std::vector<WishCellVip*> cells;
    for (unsigned i = 0; i < kCells; ++i) {
        auto* cell = dynamic_cast<WishCellVip*>(m_cells[i].get());
        if (cell && cell->getWishItem()) cells.push_back(cell);
    }
    return cells;
}

void Wish::showDrop() {
    // Unlocking and ending the hold-back come before the test for awards, so an empty result does
    // not leave the buttons disabled.
    setButtonsEnabled(true);
    for (WishCellVip* cell : vipCells()) cell->holdBack(0);
    if (m_awards.empty()) return;
    game()->openPopup(AwardViewFactory::create(m_awards));
}

// The picker answers the cell directly, with null when the player backs out. It is created without
// a filter and gets one afterwards, which lists the heroes again.
void Wish::showWarriorSelectList(WarriorSelectDelegate* cell) {
    m_picker = WarriorSelectPopup::create(nullptr);
    if (!m_picker) return;
    m_picker->m_selectDelegate = cell;
    m_picker->setFilter(WishWarriorFilter::create());
    openChild(m_picker, {.zOrder = kZPicker});
}

void Wish::closeCallBack() {
    if (m_delegate) m_delegate->NavigateTo(navigation::kNavHome);
}

void Wish::onBackKey() {
    if (m_runner->numberOfRunningActions() > 0) return;  // the light, or the wait before the reveal
    closeCallBack();
}
