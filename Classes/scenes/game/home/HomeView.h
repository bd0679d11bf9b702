#pragma once

#include <array>

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/navigation/NavigationType.h"

class HomeMenu;
class NavigationDelegate;

// The player's hub: six main menus, the line-up's heroes, and side buttons whose badges tell where something waits.
class HomeView : public DLayer, public LayoutOwner, public BackKeyInterface {
public:
    static HomeView* create(NavigationDelegate* delegate) { return engine::make<HomeView>(delegate); }
    bool init(NavigationDelegate* delegate);
    // Starts decoding the screen's pictures and reading its animations, while what it shows is on its way.
    static void preloadPictures();

    void onEnter() override;
    std::vector<std::string> layoutsAhead() const override { return {kLayouts.begin(), kLayouts.end()}; }
    // An open menu of a main button, or the open tool bar, folds first; only then does the key leave the game.
    void onBackKey() override;

private:
    // The navigation groups that have a main button.
    static constexpr std::array<int, 6> kMenuIds{1, 2, 3, 4, 6, 7};
    static constexpr std::array<const char*, 4> kLayouts{"ui/ccb/home", "ui/ccb/homeSet", "ui/ccb/userinfo",
                                                         "ui/ccb/homeHero"};

    // HomeView.cpp
    void bind(LayoutBinder& layout) override;
    void addHeroShow();
    void createHomeMenus();
    void addEffects();
    Node* addGlow(const Node* place);
    void navigate(navigation::NavigationType type);
    void menuToggleCallBack(HomeMenu* menu);
    void updateGlows();
    // False when none was open.
    bool foldMenus();

    // HomeViewBadges.cpp
    void observeBadges();
    void onActivenessUpdate();
    void showLotteryDing(float = 0);
    void onPrizeUpdate();
    void updateTitle();
    void updatePrivileges();
    void onUpdateUserInfo();
    void updateDiscountInfo();
    // Closes the gaps that hidden side buttons leave.
    void layout();

    WeakRef<NavigationDelegate> m_delegate;
    RefPtr<Node> m_pHeroContainer, m_pDialogEffect, m_pEffectNode;
    RefPtr<Node> m_pMainMenuContainer, m_pPveEffect, m_pExploreEffect, m_pveGlow, m_exploreGlow;
    bool m_showsCampaign = false;
    // Places that the layout keeps for glows of the guild and the boss.
    RefPtr<Node> m_pGuildEffect, m_pBossEffect;
    std::array<RefPtr<Node>, kMenuIds.size()> m_menuContainers;

    RefPtr<Node> m_pLeftIconsContainer, m_pRightIconsContainer;
    std::array<RefPtr<Node>, 4> m_rightNodes;
    RefPtr<Node> m_pGetaward, m_pNodeXuenv, m_pReCharge, m_pDiscount, m_pPrivileges;
    RefPtr<Node> m_pActivenessDing, m_pLotteryDing, m_pRemindContainer, m_pTitleNumContainer;
    RefPtr<engine::Label> m_pActiveness, m_pQualifiedPrizeNum, m_pTitleNum;
};
