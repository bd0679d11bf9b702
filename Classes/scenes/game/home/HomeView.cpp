/*
 * Builds the home screen from its layout, the hero show, the user panel, the tool bar and one menu
 * for each navigation group that yields one, then keeps two guiding glows in step with them.
 * Loading the layout fills the bound members, so init does that before it uses them. A menu that
 * toggles reports to menuToggleCallBack, which records in m_showsCampaign whether the campaign
 * entry is on view; updateGlows combines that flag with the tutorial's state.
 */
#include "scenes/game/home/HomeView.h"

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "engine/base/Clock.h"
#include "engine/render/TextureCache.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/navigation/NavigationModel.h"
#include "model/platform/PlatformModel.h"
#include "model/tutorials/TutorialEvents.h"
#include "model/tutorials/TutorialModel.h"
#include "model/user/UserEvents.h"
#include "scenes/game/home/HeroShowView.h"
#include "scenes/game/home/HomeMenu.h"
#include "scenes/game/home/HomeSet.h"
#include "scenes/game/navigation/NavigateByTag.h"
#include "scenes/game/navigation/Screens.h"
#include "scenes/game/user/UserInfoView.h"
#include "utils/SystemUtil.h"

using namespace navigation;

namespace {

// Indices into m_rightNodes, counted from 0, of the two buttons that init may hide.
constexpr int kActivenessNode = 1, kVideoNode = 3;
// The view picks its weather from this range when it is built, after preloading, so both ends have
// to be preloaded.
constexpr int kFirstSceneEffect = 3, kLastSceneEffect = 4;
// Menus are tagged with their index in kMenuIds, not with the group's id, so 0 stands for group 1.
constexpr int kAdventureMenuTag = 0;
constexpr int kGlowAboveMenu = 1000;

const std::string& videoUrl() { return models()->getPlatformModel()->getConfig()->getOnlineVideoURL(); }

// A picture that yields no sprite is left out, and the rest of the screen is still built.
void addPicture(engine::Node* parent, const std::string& file, engine::Point position, int zOrder) {
    auto* picture = engine::Sprite::create(file);
    if (!picture) return;
    picture->setPosition(position);
    parent->addChild(picture, zOrder);
}

constexpr const char* kMenuBaseFile = "ui/nav/icon_main.png";
std::string menuCaptionFile(int id) { return fmt::format("ui/nav/img_{}_n.png", id); }

}  // namespace

void HomeView::preloadPictures() {
    preloadLayoutPictures({kLayouts.begin(), kLayouts.end()});
    // Seven files are queued for six groups: the shared base once and a caption for each. A group
    // that the model lacks still has its caption queued, but no button pictures.
    std::vector<std::string> files{kMenuBaseFile};
    for (int id : kMenuIds) {
        files.push_back(menuCaptionFile(id));
        if (const NavigationNode* group = models()->getNavigationModel()->getNavigationNodeById(id)) {
            HomeMenu::preloadPictures(group);
        }
    }
    engine::TextureCache::shared()->preloadImages(files);
    // The weather, one of two, is the largest; the busy indicator and the hero show's loading figure share "loading".
    resources()->preloadEffects({kFirstSceneEffect, kLastSceneEffect});
    resources()->preloadUIAnimates({"loading", "activeness", "home_dialog", "iconmall", "activity_prompt"});
    readScreensAhead();
}

bool HomeView::init(NavigationDelegate* delegate) {
    if (!DLayer::init() || !addLayout("ui/ccb/home")) return false;
    // Must come before the hero show and the menus are made, as both are handed the delegate.
    m_delegate = delegate;
    addHeroShow();
    UserInfoView::showIn(this);
    addChild(HomeSet::create());
    createHomeMenus();
    addEffects();

    // These buttons get their visibility before observeBadges, whose first refresh stacks the side
    // buttons and skips hidden ones.
    const bool hasActiveness = configInt("DISABLE_ACTIVENESS") == 0;
    m_pActiveness->setVisible(hasActiveness);
    m_rightNodes[kActivenessNode]->setVisible(hasActiveness);
    m_rightNodes[kVideoNode]->setVisible(!videoUrl().empty());
    observeBadges();
    // The immediate refresh runs updateGlows, which uses both glows, so this has to follow
    // addEffects.
    observe(models()->getTutorialModel(), kTutorialRunning, &HomeView::updateGlows, Refresh::now);
    return true;
}

void HomeView::bind(LayoutBinder& layout) {
    layout.member("m_pHeroContainer", m_pHeroContainer);
    layout.member("m_pDialogEffect", m_pDialogEffect);
    layout.member("m_pEffectNode", m_pEffectNode);
    layout.member("m_pMainMenuContainer", m_pMainMenuContainer);
    // The layout numbers its containers by group id, while the array goes by index: index 4 is
    // filled from "m_pMenuContainer6".
    for (std::size_t i = 0; i < kMenuIds.size(); ++i)
        layout.member(fmt::format("m_pMenuContainer{}", kMenuIds[i]), m_menuContainers[i]);
    layout.member("m_pPveEffect", m_pPveEffect);
    layout.member("m_pExploreEffect", m_pExploreEffect);
    layout.member("m_pGuildEffect", m_pGuildEffect);
    layout.member("m_pBossEffect", m_pBossEffect);

    layout.member("m_pLeftIconsContainer", m_pLeftIconsContainer);
    layout.member("m_pRightIconsContainer", m_pRightIconsContainer);
    layout.members("m_pNodeRight{}", m_rightNodes);
    layout.member("m_pGetaward", m_pGetaward);
    layout.member("m_pRemindContainer", m_pRemindContainer);
    layout.member("m_pQualifiedPrizeNum", m_pQualifiedPrizeNum);
    layout.member("m_pNodeXuenv", m_pNodeXuenv);
    layout.member("m_pReCharge", m_pReCharge);
    layout.member("m_pDiscount", m_pDiscount);
    layout.member("m_pPrivileges", m_pPrivileges);
    layout.member("m_pActiveness", m_pActiveness);
    layout.member("m_pActivenessDing", m_pActivenessDing);
    layout.member("m_pLotteryDing", m_pLotteryDing);
    layout.member("m_pTitleNumContainer", m_pTitleNumContainer);
    layout.member("m_pTitleNum", m_pTitleNum);

    // The delegate is read at the press, not captured here, because init sets it only after the
    // layout has been loaded.
    layout.menu("menuCallback", {this, [this](engine::MenuItem* button) { navigateByTag(m_delegate, button); }});
    layout.menu("titleCallBack", {this, [this] { navigate(kNavTitle); }});
    layout.menu("getAwardCallBack", {this, [this] { navigate(kNavPrize); }});
    layout.menu("discountCallBack", {this, [this] { navigate(kNavInventory); }});
    layout.menu("reChargeCallBack", {this, [] { globalEvents()->postNotification(kShowRecharge); }});
    layout.menu("tvCallback", {this, [] { SystemUtil::showOnlineVideo(videoUrl().c_str()); }});
}

// The delegate is held weakly; once it is gone, requests are dropped.
void HomeView::navigate(NavigationType type) {
    if (m_delegate) m_delegate->NavigateTo(type);
}

void HomeView::addHeroShow() {
    HeroShowView* show = HeroShowView::create();
    if (!show) return;
    show->setDelegate(m_delegate);
    show->setDialogEffect(m_pDialogEffect);
    m_pHeroContainer->addChild(show);
}

void HomeView::createHomeMenus() {
    for (int index = 0; index < int(kMenuIds.size()); ++index) {
        NavigationNode* group = models()->getNavigationModel()->getNavigationNodeById(kMenuIds[index]);
        HomeMenu* menu = HomeMenu::create(group);
        if (!menu) continue;
        // The layout's container only lends its position; the menu itself becomes a child of the
        // view, where foldMenus and menuToggleCallBack look for it.
        const engine::Point place = m_menuContainers[index]->getPosition();
        if (group->isVisibled()) {
            // With all captions above them, the bases are one draw call.
            addPicture(m_pMainMenuContainer, kMenuBaseFile, place, 0);
            addPicture(m_pMainMenuContainer, menuCaptionFile(kMenuIds[index]), place, 1);
        }
        menu->setDelegate(m_delegate);
        menu->setPosition(place);
        // A cluster keeps to its button's column: in the upper row from just below the hero's name plate down, in
        // the lower row from just below the upper row's captions down to above the "More" button.
        constexpr float kUpperClusterTop = 129, kLowerClusterTop = 85;
        // Indices 0 to 2, groups 1, 2 and 3, form the upper row; indices 3 to 5, groups 4, 6 and
        // 7, the lower.
        menu->setClusterTop(index < 3 ? kUpperClusterTop : kLowerClusterTop);
        menu->setToggleCallBack({this, &HomeView::menuToggleCallBack});
        addChild(menu, 0, index);
    }
}

void HomeView::addEffects() {
    if (Node* weather = resources()->getEffect(engine::Random::between(kFirstSceneEffect, kLastSceneEffect)))
        m_pEffectNode->addChild(weather);
    for (Node* badge : {m_pActivenessDing, m_pLotteryDing}) {
        if (Node* prompt = resources()->getUIAnimate("activity_prompt")) badge->addChild(prompt);
    }
    m_pveGlow = addGlow(m_pPveEffect);
    m_exploreGlow = addGlow(m_pExploreEffect);
    m_exploreGlow->setVisible(false);
}

// Puts a glow where the layout has a placeholder, with the same scale. Without the animation an
// empty node stands in, so callers can move, show and hide the result without a null check.
engine::Node* HomeView::addGlow(const Node* place) {
    Node* glow = resources()->getUIAnimate("activeness");
    if (!glow) glow = Node::create();
    glow->setPosition(place->getPosition());
    glow->setScaleX(place->getScaleX());
    glow->setScaleY(place->getScaleY());
    glow->setName("guidingGlow");
    addChild(glow);
    return glow;
}

void HomeView::onBackKey() {
    // The key's usual action runs only when there was nothing to fold.
    if (!foldMenus()) BackKeyInterface::onBackKey();
}

// Goes through all children instead of stopping at the first match, so a single key press folds
// each open menu and the tool bar together.
bool HomeView::foldMenus() {
    bool closed = false;
    for (Node* child : getChildren()) {
        auto* menu = dynamic_cast<HomeMenu*>(child);
        if (menu && menu->isOpen()) {
            menu->hide();
            closed = true;
        }
        auto* bar = dynamic_cast<HomeSet*>(child);
        if (bar && bar->isOpen()) {
            bar->hideNav();
            closed = true;
        }
    }
    return closed;
}

// The glow leads the way to the campaign: first to the main button, then to the entry.
void HomeView::menuToggleCallBack(HomeMenu* menu) {
    const auto isOpenMenu = [](const Node* child) {
        const auto* other = dynamic_cast<const HomeMenu*>(child);
        return other && other->isOpen();
    };
    // Looks at all menus, not just the one that toggled, since closing one may leave another open.
    // The heroes' dialog returns only when none is.
    m_pDialogEffect->setVisible(!getChildren().find(isOpenMenu));
    if (menu->getTag() != kAdventureMenuTag) return;

    // An open menu counts only if it holds an entry tagged kNavPve. If the menu is closed or lacks
    // that entry, the glow goes back to the main button.
    m_showsCampaign = menu->isOpen() && menu->getChildByTag(kNavPve);
    // Lifts the glow above the menu, whose entries would otherwise be drawn over it.
    if (m_showsCampaign) reorderChild(m_exploreGlow, menu->getZOrder() + kGlowAboveMenu);
    updateGlows();
}

// While the guide leads the player by the hand, his ring is the one place lit.
void HomeView::updateGlows() {
    // With the tutorial running both glows are dark. Otherwise exactly one is lit: m_exploreGlow
    // while the campaign entry is on view, m_pveGlow the rest of the time.
    const bool guided = models()->getTutorialModel()->getIsRunning();
    m_exploreGlow->setVisible(!guided && m_showsCampaign);
    m_pveGlow->setVisible(!guided && !m_showsCampaign);
}
