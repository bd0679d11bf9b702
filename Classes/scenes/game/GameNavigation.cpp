/*
 * Swaps the feature screen that m_contentLayer holds. NavigateTo first makes all its refusals, so
 * a refused call leaves the current screen untouched. It then retires the old screen, records the
 * new type, and has screenFor build or reuse the new one before putting it on the stage. The two
 * formation types share one screen, which stays and only changes its view.
 */
#include "components/BaseTips.h"
#include "components/ScreenEntrance.h"
#include "components/SoundManager.h"
#include "engine/base/ReleaseLater.h"
#include "model/DataManager.h"
#include "model/formation/FormationDelegate.h"
#include "model/navigation/NavigationModel.h"
#include "model/platform/AnalyticsManager.h"
#include "model/weekly/WeeklyModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/RefusedTap.h"
#include "scenes/game/navigation/Navigation.h"
#include "scenes/game/navigation/Screens.h"
#include "scenes/game/weekly/Weekly.h"
#include "utils/Lang.h"

using namespace navigation;

namespace {

// The two are views of one screen.
bool switchesFormationView(NavigationType from, NavigationType to) {
    return (from == kNavFormation && to == kNavChangeFormation) || (from == kNavChangeFormation && to == kNavFormation);
}

// The screens that go leave the stage at once, but are freed at the end of the next frame, not in the one that builds
// the new screen, and the idle textures are trimmed a frame after that.
void leaveScreens(engine::Node* layer, engine::Callback<> trim) {
    // These references keep the screens alive through removeAllChildren, until engine::retire
    // takes them over.
    std::vector<RefPtr<engine::Object>> left;
    for (engine::Node* screen : layer->getChildren()) left.emplace_back(screen);
    layer->removeAllChildren();
    engine::retire(std::move(left), std::move(trim));
}

}  // namespace

void Game::NavigateTo(NavigationType type, bool force, Object* userObject) {
    // Forcing lifts only the test for the type already on show, as for reloading a screen. A
    // locked or closed screen stays out of reach even then.
    if ((type == m_navigationType && !force) || !checkUnlocked(type) || isScreenClosed(type)) return;
    RefPtr<Object> argument = userObject;  // may belong to the screen that goes

    Node* kept = switchesFormationView(m_navigationType, type) ? m_contentLayer->getChildByTag(kFocusTag) : nullptr;
    if (!kept) leaveScreens(m_contentLayer, {this, [this] { clearCache(); }});
    playSound(type);
    // The new type is in place before screenFor runs, and the old one is kept for the analytics
    // calls at the end.
    const NavigationType previous = std::exchange(m_navigationType, type);
    m_focus = nullptr;
    if (m_navigation) m_navigation->setNavigateDisplay(type);

    // The argument goes in by reference: screenFor may fill it in or use it up, and what is left
    // becomes the screen's user object.
    Node* screen = screenFor(type, kept, argument);
    if (screen) {
        screen->setTag(kFocusTag);
        screen->setUserObject(argument);
    } else {
        screen = createScreen(kNavHome, this);
    }
    m_focus = screen;
    // A kept formation screen still has its parent, so it is not entered a second time.
    if (screen && !screen->getParent()) enterScreen(m_contentLayer, screen);

    AnalyticsManager* analytics = AnalyticsManager::sharedAnalyticsManager();
    analytics->viewEnd(std::to_string(previous));
    analytics->viewBegin(std::to_string(type));
}

bool Game::checkUnlocked(NavigationType type) const {
    NavigationNode* node = models()->getNavigationModel()->getNavigationNodeByNavType(type);
    // A type without a navigation node counts as unlocked.
    if (!node || node->isUnlocked()) return true;
    checkRefusedTap("its screen is still closed");
    tips()->alert(type == kNavManor ? localText("cantopenManor") : localText("NavIsLock%d", node->getUnlockLevel()));
    return false;
}

void Game::playSound(NavigationType type) {
    SoundManager* sounds = SoundManager::sharedSoundManager();
    const bool challenge = type == kNavLadder || type == kNavMatch || type == kNavTower;
    challenge ? sounds->playChallengeSound() : sounds->playMainUISound();
}

engine::Node* Game::screenFor(NavigationType type, Node* kept, RefPtr<Object>& userObject) {
    if (models()->getWeeklyModel()->isWeekly(type)) {
        // Weekly features share one screen class, so the type itself is passed on when the caller
        // gave no argument.
        if (!userObject) userObject = engine::Integer::create(type);
        return Weekly::create();
    }
    Node* screen = kept ? kept : createScreen(type, this);
    auto* formation = dynamic_cast<FormationDelegate*>(screen);
    if (type == kNavChangeFormation) {
        if (formation) formation->showChangeFormationView(userObject);
        // The view has been given the argument, so it is cleared here and NavigateTo leaves the
        // screen without a user object.
        userObject.reset();
    } else if (kept && formation) {
        // The kept pages take the hero to turn to before they show, and use it up.
        screen->setUserObject(userObject);
        userObject.reset();
        formation->showFormationView();
    } else if (type == kNavHome) {
        checkLoginReward();
    }
    return screen;
}
