/*
 * Declares the soul-road screen as three cooperating parts: a cell per target, the view that holds
 * three such cells, and the result popups shown after an attack. Layout nodes reach each class
 * through its private bind() override and stay in RefPtr members, so a class owns the nodes it
 * displays. Links upward, from the view to its SoulHunter and from a result to its view, are
 * WeakRef, so parent and child don't keep each other alive. The two result classes differ in the
 * arguments that they give to initResult.
 */
#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "components/SubView.h"
#include "engine/widget/MenuItem.h"

class DButton;
class SoulHunter;
class SoulHunterStore;
class SoulRoadModel;
class SoulRoadRankView;
class UIAnimate;
namespace engine {
class MenuItemImage;
}
namespace soulRoad {
class SoulRoadTarget;
}

// A target of the soul road: who, of what level and server, and the fight button.
class soulHunterWayCell : public OnStage<engine::Node>, public LayoutOwner {
public:
    // The ids stay 0 until a target is set, so 0 from the getters can mean a cell that has no data
    // yet.
    void setData(soulRoad::SoulRoadTarget* target);
    unsigned getTID() const { return m_tid; }
    unsigned getUID() const { return m_uid; }
    unsigned getSite() const { return m_site; }
    unsigned getServerID() const { return m_server; }
    // This and the other node getters lend out a plain pointer; the cell's RefPtr members remain
    // the owners, so a caller that outlives the cell needs its own reference.
    engine::Label* getUlv() const { return m_pUlv; }
    engine::Label* getLv() const { return m_pLv; }
    engine::Label* getName() const { return m_pName; }
    engine::Label* getServer() const { return m_pServer; }
    engine::Node* getContainer() const { return m_pContainer; }
    engine::Node* getOwn() const { return m_pOwn; }

private:
    void bind(LayoutBinder& layout) override;
    void fightCallBack();

    unsigned m_tid = 0, m_uid = 0, m_site = 0, m_server = 0, m_head = 0;
    RefPtr<engine::Label> m_pUlv, m_pLv, m_pName, m_pServer;
    RefPtr<engine::Node> m_pContainer, m_pOwn, m_pFight;
    RefPtr<engine::MenuItemImage> m_pFightButton;
};

// The soul-road tab: the road's level and wins, its three targets, the next win reward, and the ways to the point
// store and the ranking. An attack's result opens as a popup; closing it plays the level and experience animations.
class SoulWayView : public DLayer, public LayoutOwner {
public:
    // The owner passed here goes through engine::make to init, which has the same parameter.
    static SoulWayView* create(SoulHunter* owner) { return engine::make<SoulWayView>(owner); }
    bool init(SoulHunter* owner);
    void onEnter() override;

    SoulHunter* getSoulHunterDelegate() const { return m_owner; }
    void closeBattlePopup();

private:
    void bind(LayoutBinder& layout) override;
    void updataView();
    void updataTime(float);
    void upDataRewardView();
    void updataTarget();
    void showSoulRordFinish();
    void storeBtnCallBack();
    void refreshCallBack();
    void winCallBack();
    void rewardItemCallBack();
    void rankBtnCallBack();

    SoulRoadModel* m_model = nullptr;
    // Weak, so this view doesn't extend its owner's life; code must expect getSoulHunterDelegate()
    // to give null once the owner is gone.
    WeakRef<SoulHunter> m_owner;
    SubView<SoulHunterStore> m_store;
    SubView<SoulRoadRankView> m_rank;
    unsigned m_level = 0;
    RefPtr<engine::Label> m_pLv, m_pExp, m_pMaxWin, m_pTime, m_pWin, m_pWinwin, m_pWinRewardNum, m_pWinsToGoText,
        m_pWinsNeededText, m_pirceTxt, m_pAtm;
    RefPtr<engine::Node> m_priceNode, m_pTimeNode, m_pRewarded, m_pGet, m_pTipsNode, m_pTipsNode1, m_pOpenNode,
        m_pCloseNode, m_pOpenServerTime, m_pOpenTime;
    RefPtr<engine::MenuItemImage> m_pFindBtn;
    // Icons, item counts and targets are fixed arrays of three, so a valid index is 0 to 2 and a
    // fourth entry needs a change both here and in the layout.
    std::array<RefPtr<engine::Node>, 3> m_pIcon;
    std::array<RefPtr<engine::Label>, 3> m_pItemNum;
    std::array<RefPtr<soulHunterWayCell>, 3> m_pTarget;
    RefPtr<UIAnimate> m_pLvAin, m_pExpAin;
};

// What a soul-road attack gave; closing it goes back to the road.
class SoulRoadResult : public DLayer, public LayoutOwner {
public:
    void setData(int addExp, int addScore);
    SoulWayView* getDelegate() const { return m_delegate; }
    void setDelegate(SoulWayView* delegate) { m_delegate = delegate; }

protected:
    // Protected because a bare SoulRoadResult has no layout of its own; each subclass names one in
    // its init().
    bool initResult(const std::string& layout, bool signedExp);

private:
    void bind(LayoutBinder& layout) override;
    void closeCallBack();

    bool m_signedExp = false;
    // The popup may outlast the view that it reports to, so this has to be tested before use.
    WeakRef<SoulWayView> m_delegate;
    RefPtr<DButton> m_pBackButton;
    RefPtr<engine::Label> m_pExpBMF, m_pSorceBMF;
    RefPtr<engine::Node> m_pTips1, m_pTips2;
};

class SoulRoadSuccess : public SoulRoadResult {
public:
    static SoulRoadSuccess* create() { return engine::make<SoulRoadSuccess>(); }
    // False for signedExp here and true in the failure popup; apart from the layout, it is the one
    // setting in which the two differ.
    bool init() { return initResult("ui/ccb/soulHunter/soulRoadSuccess", false); }
};

class SoulRoadFail : public SoulRoadResult {
public:
    static SoulRoadFail* create() { return engine::make<SoulRoadFail>(); }
    bool init() { return initResult("ui/ccb/soulHunter/soulRoadFail", true); }
};
