#include "scenes/game/team/Team.h"

#include "components/SubView.h"
#include "model/DataManager.h"
#include "model/friends/FriendsEvents.h"
#include "model/friends/FriendsModel.h"
#include "scenes/game/team/TeamChapter.h"
#include "scenes/game/team/TeamFormation.h"
#include "scenes/game/team/TeamFriends.h"
#include "scenes/game/team/TeamMake.h"
#include "scenes/game/team/TeamPopups.h"
#include "scenes/game/user/UserInfoView.h"

namespace {

constexpr int kZContent = 1, kZPopups = 2;

// A view whose layout or pictures are damaged is refused by name, and the screen stays as it was.
template <class View>
View* made(TeamViewDelegate* delegate) {
    View* view = View::create();
    if (!view) {
        logRefusedView(typeid(View));
        return nullptr;
    }
    view->setDelegate(delegate);
    return view;
}

}  // namespace

bool Team::init() {
    if (!DLayer::init()) return false;
    m_content = engine::Node::create();
    addChild(m_content, kZContent);
    m_chapters = made<TeamChapter>(this);
    if (!m_chapters) return false;
    addChild(m_chapters);
    m_overlay = engine::Node::create();
    addChild(m_overlay, kZContent);
    // Above every view of the screen, which all leave it room.
    UserInfoView::showIn(this, kZContent);
    m_model = models()->getFriendsModel();
    m_model->setIsInTeam(true);
    return true;
}

Team::~Team() {
    if (m_model) m_model->setIsInTeam(false);
}

std::vector<std::string> Team::layoutsAhead() const {
    return {TeamChapter::kLayout,  TeamChapterCell::kLayout,    TeamMake::kLayout,        TeamFormation::kLayout,
            TeamFriends::kLayout,  TeamFriendsCell::kLayout,    TeamHelpReward::kLayout,  TeamHelpRewardCell::kLayout,
            TeamTreasure::kLayout, TeamTreasure::kHeaderLayout, TeamTreasure::kRowLayout, TeamRule::kLayout};
}

void Team::onEnter() {
    DLayer::onEnter();
    observe(m_model, kFriendsDungeon, &Team::updateView, Refresh::now);
    observe(m_model, kFriendsDungeonSelected, &Team::updateSelected, Refresh::now);
}

// A run in progress shows its line-up between battles by itself; one of a chapter that the tables lack cannot go on.
void Team::updateView() {
    if (m_model->getDungeon()->getOngoingProgress() && m_model->getSelectedChapter()) TeamNavigateTo(kTeamNavFormation);
}

void Team::updateSelected() {
    if (!m_model->getSelectedChapter()) TeamNavigateTo(kTeamNavChapter);
}

void Team::closeFormation() {
    if (!m_formation) return;
    RefPtr<TeamFormation> formation = std::move(m_formation);
    closeChild(formation);
}

void Team::TeamNavigateTo(TeamNav nav) {
    if (nav == m_nav) return;
    RefPtr<Team> held = this;
    closeFormation();
    // A page takes the place of the one before and of every popup; a popup shows over the page.
    const bool page = (nav >= kTeamNavChapter && nav < kTeamNavTreasure) || nav == kTeamNavHelpReward;
    if (page) {
        closeChildren();
        m_nav = nav;
    } else {
        closeChildrenIn(this);
    }
    switch (nav) {
    case kTeamNavMake: openPage(nav, made<TeamMake>(this), m_content); break;
    // The back key leads from the friend picker to the line-up that it was opened from.
    case kTeamNavFriends:
        openPage(nav, made<TeamFriends>(this), m_content, [this] { TeamNavigateTo(kTeamNavMake); });
        break;
    case kTeamNavHelpReward: openPage(nav, made<TeamHelpReward>(this), m_overlay); break;
    case kTeamNavFormation:
        // On the screen's own layer, it stays through the run's battles and goes with the screen.
        if ((m_formation = made<TeamFormation>(this))) openChild(m_formation, {.zOrder = kZPopups});
        break;
    case kTeamNavTreasure: openChild(made<TeamTreasure>(this), {.zOrder = kZPopups}); break;
    case kTeamNavRule: openChild(made<TeamRule>(this), {.zOrder = kZPopups}); break;
    default: break;
    }
}

// A page over the chapter list, closed by its own buttons, the back key or the screen's leaving: as it goes, the
// chapter list is the screen's view again. One that has nothing to show leads back to the list as it enters.
void Team::openPage(TeamNav nav, engine::Node* page, engine::Node* place, std::function<void()> back) {
    if (!page) {
        m_nav = kTeamNavChapter;
        return;
    }
    RefPtr<engine::Node> held = page;
    openInstead(page, {.parent = place, .zOrder = 0, .back = std::move(back)}, [this] { m_nav = kTeamNavChapter; });
    if (m_nav != nav) closeChild(page);
}
