/*
 * Hosts the cup screen: one tab for the cup, a second for the cross-server tourney, and a shared
 * row of buttons that switches the page within the selected tab. Each switch ends in
 * `SelectTabAtIndex`, which derives the buttons' states from the tab and page on show. Model
 * events lead through `updateView` to `checkUpdate`, which sets the timers for loading data and
 * revealing results. As the delegate of its views, the screen also opens the bet and rule popups
 * and handles signing up.
 */
#include "scenes/game/cup/Match.h"

#include "components/BaseTips.h"
#include "components/DMessageBox.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/match/MatchEvents.h"
#include "model/match/MatchModel.h"
#include "model/matchserver/MatchServerModel.h"
#include "model/platform/PlatformModel.h"
#include "network/HttpClient.h"
#include "scenes/game/crossCup/MacthInfoServerView.h"
#include "scenes/game/crossCup/MatchServerBet.h"
#include "scenes/game/cup/MatchBet.h"
#include "scenes/game/cup/MatchGuess.h"
#include "scenes/game/cup/MatchRank.h"
#include "scenes/game/cup/MatchView.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

namespace {

const engine::Rect kTabArea{0, 0, 620, 640};
constexpr float kTabMargin = 380;
constexpr int kZPopups = 10;

}  // namespace

bool MatchInfoView::init(MatchDelegate* delegate) {
    m_delegate = delegate;
    return DLayer::init() && addLayout("ui/ccb/match/matchInfoView");
}

void MatchInfoView::bind(LayoutBinder& layout) { layout.member("m_pContainer", m_pContainer); }

template <class View>
void MatchInfoView::show(SubView<View>& view, Page page) {
    // The index changes together with the container's content, so `getIndex` names the page that
    // is really on show.
    const auto add = [&](View& shown) {
        m_pContainer->removeAllChildren();
        m_pContainer->addChild(&shown);
        m_index = page;
    };
    // The rank view is opened without the delegate, the others with it. The choice is made at
    // compile time, so only the fitting call is built for each view type.
    if constexpr (std::is_same_v<View, MatchRankView>) {
        view.open(add);
    } else {
        view.open(add, m_delegate);
    }
}

void MatchInfoView::showMachView() { show(m_matches, kOwnMatches); }
void MatchInfoView::showGuessView() { show(m_guess, kBracket); }
void MatchInfoView::showRankView() { show(m_rank, kRanking); }

bool Match::init() {
    m_model = models()->getMatchModel();
    if (!DLayer::init() || !addLayout("ui/ccb/match/match")) return false;
    // The data are asked for again and the results revealed from the timers that each entry sets anew.
    pollOnEntry({this, &Match::checkUpdate});
    m_tabs = DTabView::create(kTabArea, kTabMargin);
    if (!m_tabs) return false;
    m_tabs->setDelegate(this);
    // The cup has to be the first tab and the cross-server view the second, as `SelectTabAtIndex`
    // tells them apart by index 0 and 1.
    MatchInfoView* cup = MatchInfoView::create(this);
    if (!cup) return false;
    cup->showMachView();
    m_tabs->addTabWithFontImg(cup, "ui/common/font_sheet_regular.png");
    const platform::PlatformConfig* platform = models()->getPlatformModel()->getConfig();
    // The second tab is optional: the configuration can close it, and a view that can't be built
    // is logged while the cup stays usable.
    if (!platform->getServerMatchIsClose()) {
        if (MacthInfoServerView* cross = MacthInfoServerView::create()) {
            cross->setDelegate(this);
            m_tabs->addTabWithFontImg(cross, "ui/common/font_sheet_playoff.png");
        } else {
            logRefusedView(typeid(MacthInfoServerView));
        }
    }
    m_pTabContainer->addChild(m_tabs);
    m_pRewardBtn->setVisible(false);
    // Done last, because it reads the selected tab and sets the state of the buttons bound above.
    showPage(MatchInfoView::kOwnMatches);
    return true;
}

// The cup's own views; those of the cross-server tab are read when it is first chosen.
std::vector<std::string> Match::layoutsAhead() const {
    return {"ui/ccb/match/match",
            "ui/ccb/match/matchInfoView",
            "ui/ccb/match/matchView",
            "ui/ccb/match/matchViewCell",
            "ui/ccb/match/matchGuessView",
            "ui/ccb/match/matchGuess8",
            "ui/ccb/match/matchGuess4",
            "ui/ccb/match/matchGuess2",
            "ui/ccb/match/matchRegularGuess",
            "ui/ccb/match/matchFormation",
            "ui/ccb/match/matchRankView",
            "ui/ccb/match/matchRankCell",
            "ui/ccb/match/rule"};
}

void Match::bind(LayoutBinder& layout) {
    layout.member("m_pTabContainer", m_pTabContainer);
    layout.member("m_pRewardBtn", m_pRewardBtn);
    layout.member("m_pRankBtn", m_pRankBtn);
    layout.member("m_pMatchBetBtn", m_pMatchBetBtn);
    layout.member("m_pMatchBtn", m_pMatchBtn);
    layout.member("m_pAni", m_pAni);
    layout.menu("menuCallBack", &Match::showMatchRule);
    layout.menu("terrainBtnCallBack", {this, [this] { showPage(MatchInfoView::kOwnMatches); }});
    layout.menu("quizBtnCallBack", {this, [this] { showPage(MatchInfoView::kBracket); }});
    layout.menu("rankBtnCallBack", {this, [this] { showPage(MatchInfoView::kRanking); }});
    layout.menu("rewardBtnCallBack", &Match::showServerRewards);
    layout.menu("onBack", {this, [this] { pressBackKey(this); }});
}

void Match::onEnter() {
    observe(m_model, kUpdateMatchInfo, &Match::updateView);
    // Both events share one handler, so the immediate refresh is asked for only once.
    observe(m_model, kUpdateMatchList, &Match::updateView, Refresh::now);
    DLayer::onEnter();
}

// Null while the other tab is selected; callers use this and `serverPage` to find out which tab
// they act on.
MatchInfoView* Match::page() const { return dynamic_cast<MatchInfoView*>(m_tabs->getSelectedTab()); }

MacthInfoServerView* Match::serverPage() const { return dynamic_cast<MacthInfoServerView*>(m_tabs->getSelectedTab()); }

void Match::showPage(MatchInfoView::Page shown) {
    if (MatchInfoView* cup = page()) {
        switch (shown) {
        case MatchInfoView::kOwnMatches: cup->showMachView(); break;
        case MatchInfoView::kBracket: cup->showGuessView(); break;
        case MatchInfoView::kRanking: cup->showRankView(); break;
        }
    } else if (MacthInfoServerView* cross = serverPage()) {
        // The cross-server tab has no ranking, so a request for that page falls back to its
        // matches.
        shown == MatchInfoView::kBracket ? cross->showGuessView() : cross->showMachView();
    }
    // The tab itself hasn't changed, but the page has, so the buttons are set again.
    SelectTabAtIndex(m_tabs, m_tabs->getSelectedIndex());
}

void Match::showServerRewards() {
    if (MacthInfoServerView* cross = serverPage()) cross->showRewardView();
    SelectTabAtIndex(m_tabs, m_tabs->getSelectedIndex());
}

// The cup's tab ranks, the cross-server tab rewards: the button of the page shown is the disabled one.
void Match::SelectTabAtIndex(DTabView*, unsigned index) {
    m_pRewardBtn->setVisible(index == 1);
    m_pRankBtn->setVisible(index == 0);
    const MatchInfoView* cup = page();
    const MacthInfoServerView* cross = serverPage();
    // The cross-server index is compared with the cup's page values below, so both enums must give
    // the own matches and the bracket the same numbers.
    const unsigned shown = cup ? cup->getIndex() : cross ? cross->getIndex() : MatchInfoView::kOwnMatches;
    // Needs the cup's tab as well, or a cross-server page with the same number would be taken for
    // the ranking.
    m_pRankBtn->setEnabled(cup && shown != MatchInfoView::kRanking);
    m_pRewardBtn->setEnabled(cross && shown != MacthInfoServerView::kRewards);
    m_pMatchBetBtn->setEnabled(shown != MatchInfoView::kBracket);
    m_pMatchBtn->setEnabled(shown != MatchInfoView::kOwnMatches);
}

void Match::updateView() {
    m_pAni->setVisible(static_cast<unsigned>(TimeUtil::getWeekday(serverTime())) == configUInt("MATCH_SERVER_WDAY"));
    checkUpdate();
    // Waits for the sync, since a match count of 0 means nothing before the data have arrived. The
    // flag is cleared before the rules open, so later updates don't open them again.
    if (m_model->isSynced() && m_showRuleOnce && !m_model->getIsSigned() && m_model->getMatchInfoCount() == 0) {
        m_showRuleOnce = false;
        showMatchRule();
    }
}

// A timer due now runs at once, but only once in a second: what it posts comes back here within the same second.
void Match::checkUpdate() {
    const unsigned now = serverTime();
    // 0 means due now, a positive number the seconds to wait, and a negative one that nothing is
    // planned.
    const int fetch = m_model->checkTime();
    if (fetch == 0 && m_askedAt != now) {
        m_askedAt = now;
        dueOnServer({this, &Match::intervalCallBack}, -1);
        intervalCallBack();
    } else {
        // One second is added so that the timer fires after the due moment: a wait of 30 is set as
        // 31. If the fetch is due but was already made this second, it is tried again after 1.
        dueOnServer({this, &Match::intervalCallBack}, fetch >= 0 ? static_cast<float>(fetch + 1) : -1);
    }
    // The same scheme with a time stamp of its own, so a fetch in this second doesn't hold back a
    // reveal.
    const int reveal = m_model->refreshTime();
    if (reveal == 0 && m_revealedAt != now) {
        m_revealedAt = now;
        dueOnServer({this, &Match::refreshCallBack}, -1);
        refreshCallBack();
    } else {
        dueOnServer({this, &Match::refreshCallBack}, reveal >= 0 ? static_cast<float>(reveal + 1) : -1);
    }
}

void Match::intervalCallBack() {
    // The qualified name calls the base class's version even where MatchModel overrides `reset`.
    m_model->Model::reset();  // not loaded, keeping the bracket and bets that the views show
    httpClient()->initCup();
}

void Match::refreshCallBack() { m_model->refreshWatchedMatch(); }

void Match::signUpCup() {
    const unsigned opens = match::MatchConfig::today(m_model->getConfig()->signUpHour);
    // Before today's opening hour the player gets only a hint. From that very second on the
    // sign-up is offered, and the request goes out only after it is confirmed.
    if (serverTime() < opens) return BaseTips::sharedTips()->alert(localText("EnrollTips"));
    DMessageBox::confirm(localText("matchTips"), {this, [] { httpClient()->signUpCup(); }});
}

void Match::showMatchBetView(unsigned finalNum, unsigned mid) {
    match::VSInfo* pairing = m_model->getVSInfo(finalNum, mid);
    // A pairing the model doesn't hold opens nothing and gives no message.
    if (!pairing) return;
    MatchDefaultBet* popup = MatchDefaultBet::create();
    if (!popup) return logRefusedView(typeid(MatchDefaultBet));
    popup->setVSInfo(pairing);
    openChild(popup, {.zOrder = kZPopups});
}

void Match::showMatchServerBetView(unsigned finalNum, unsigned mid) {
    // Looked up in the cross-server model, as `m_model` holds only the cup's own pairings.
    match::VSInfo* pairing = models()->getMatchServerModel()->getCrossMatchTableInfo(finalNum, mid);
    if (!pairing) return;
    MatchServerBet* popup = MatchServerBet::create();
    if (!popup) return logRefusedView(typeid(MatchServerBet));
    // The popup gets its pairing before it is opened, so it has its data when it enters the scene.
    popup->setData(pairing);
    openChild(popup, {.zOrder = kZPopups});
}

void Match::showMatchRule() {
    // Reached both from the menu and from `updateView`, which opens the rules unasked for a player
    // who hasn't signed up.
    MatchRuleView* rules = MatchRuleView::create(this);
    if (!rules) return logRefusedView(typeid(MatchRuleView));
    openChild(rules, {.zOrder = kZPopups});
}
