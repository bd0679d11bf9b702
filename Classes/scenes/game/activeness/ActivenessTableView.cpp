/*
 * Lists the day's tasks, each with its points, its progress and a way to its screen.
 * ActivenessTableView takes the task list once in init, then observes the model and sets the row
 * count when the model is synced. The list calls fillCell to fill a row, which pairs the task with
 * the user's progress by task id. From then on the cell watches that progress itself, so a step
 * forward in one task redraws its cell without going through the table.
 */
#include "scenes/game/activeness/ActivenessTableView.h"

#include "engine/widget/MenuItem.h"
#include "engine/widget/RichLabel.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/activeness/ActivenessEvents.h"
#include "model/activeness/ActivenessModel.h"
#include "model/navigation/NavigationModel.h"
#include "scenes/game/Game.h"
#include "utils/Lang.h"
#include "utils/UIUtil.h"

using namespace activeness;

namespace {

constexpr engine::Size kCellSize{640, 100};
constexpr float kTitleStroke = 1.0f;

ActivenessModel* activenessModel() { return models()->getActivenessModel(); }

// The level at which the task's screen opens, or 0 when it is open.
unsigned opensAt(navigation::NavigationType type) {
    navigation::NavigationNode* node = models()->getNavigationModel()->getNavigationNodeByNavType(type);
    // A type with no navigation node counts as open. A locked node that unlocks at level 12 gives
    // 12, and the same node gives 0 once unlocked.
    return node && !node->isUnlocked() ? node->getUnlockLevel() : 0;
}

}  // namespace

// A task

void ActivenessCell::bind(LayoutBinder& layout) {
    layout.member("m_pBgCompleted", m_pBgCompleted);
    layout.member("m_pBgInProgress", m_pBgInProgress);
    layout.member("m_pPoint", m_pPoint);
    layout.member("m_pProgress", m_pProgress);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pButton", m_pButton);
    layout.member("m_pButtonGo", m_pButtonGo);
    layout.member("m_pTitle", m_pTitle);
    layout.member("m_pOpensAt", m_pOpensAt);
    layout.menu("onGotoClick", &ActivenessCell::onGotoClick);
}

// The title becomes a rich label of the same look, in its place.
void ActivenessCell::makeTitle() {
    // Does its work once per cell, as m_title is set from then on. If the layout title is missing
    // or has no parent, m_title stays null and updateView draws nothing.
    if (m_title || !m_pTitle || !m_pTitle->getParent()) return;
    m_title = engine::RichLabel::create();
    UIUtil::duplicate(m_title.get(), m_pTitle.get());
    m_pTitle->getParent()->addChild(m_title);
    // The old title leaves the tree but stays alive through its RefPtr, because updateView still
    // takes its colour for the rich label.
    m_pTitle->removeFromParent();
}

void ActivenessCell::setActivenessInfo(ActivenessInfo* task, UserActiveness* progress) {
    makeTitle();
    // A cell given the same pair again has nothing to redraw, since changes within that progress
    // arrive through the watch. Both pointers are compared because the same task may come with
    // another progress record.
    if (task == m_task.get() && progress == m_progress.get()) return;
    m_task = task;
    m_progress.watch(progress, kUpdateUserActiveness, &ActivenessCell::updateView);
    updateView();
}

void ActivenessCell::updateView() {
    if (!m_task || !m_title) return;
    const UserActiveness* progress = m_progress;
    // A task without a progress record counts as not completed, with 0 times done.
    const bool completed = progress && progress->isTargetAchieved();
    const unsigned times = progress ? progress->getTimes() : 0;
    m_title->setFontFillColor(m_pTitle->getColor());
    m_title->enableStroke(m_pTitle->getColor(), kTitleStroke);
    m_title->setString(m_task->getName());
    m_pPoint->setString(std::to_string(m_task->getPoint()));
    // With 3 of 5 times done this reads 3/5.
    m_pProgress->setString(fmt::format("{}/{}", times, m_task->getTarget()));
    m_pBgCompleted->setVisible(completed);
    m_pBgInProgress->setVisible(!completed);
    m_pContainer->setVisible(!completed);
    m_pButton->setEnabled(!completed);
    m_pButtonGo->setEnabled(!completed);
    // A task whose screen is still closed says when it opens, in place of a way there.
    const unsigned level = opensAt(m_task->getNavType());
    // At level 0 the way to the screen is shown and the text hidden. At level 20 it is the
    // reverse, and the text names level 20.
    m_pButtonGo->setVisible(level == 0);
    m_pButton->setReady(level == 0);
    m_pOpensAt->setVisible(level != 0);
    if (level != 0) m_pOpensAt->setString(localText("ActivenessOpensAtLevel%d", level));
}

void ActivenessCell::onGotoClick() {
    if (!m_task) return;
    const unsigned tag = m_task->getNavTag();
    // A tag of 0 stands for no tag and is sent as null, while a tag of 3 travels boxed in an
    // Integer.
    game()->NavigateTo(m_task->getNavType(), false, tag ? engine::Integer::create(int(tag)) : nullptr);
}

// The table

bool ActivenessTableView::init(engine::Size size) {
    if (!DLayer::init()) return false;
    setContentSize(size);
    // The row count and the index in fillCell both refer to this one list, so they must change
    // together.
    m_tasks = activenessModel()->getActivenessInfoList();
    m_table = ListView<ActivenessCell>::addTo(this, kCellSize, ActivenessCell::kLayout,
                                              {this, &ActivenessTableView::fillCell});
    return true;
}

void ActivenessTableView::onEnter() {
    DLayer::onEnter();
    // Asks for an update on entry as well, since a model that is already synced may send no
    // further event.
    observe(activenessModel(), kUpdateActiveness, &ActivenessTableView::updateView, Refresh::now);
}

void ActivenessTableView::updateView() {
    // Before the sync the count is left alone, so no rows appear with progress that is not known
    // yet.
    if (activenessModel()->isSynced()) m_table->setCount(m_tasks.size());
}

void ActivenessTableView::fillCell(ActivenessCell* cell, unsigned index) {
    ActivenessInfo* task = m_tasks.at(index);
    cell->setActivenessInfo(task, activenessModel()->getActiveness(task->getId()));
}
