#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "components/gui/UIAnimate.h"
#include "scenes/game/kingTomb/KingTombDelegate.h"
#include "utils/JsonView.h"

class AwardItemSmall;
class DButton;
class DSlideView;
class KingTombModel;
namespace kingTomb {
class kingTombInfo;
}

// One slot's page of the slide: the picture of its tomb by type.
class KingTombMine : public DLayer, public LayoutOwner {
public:
    static KingTombMine* create() { return engine::make<KingTombMine>(); }
    bool init();
    // 0 an empty slot, 1 to 5 the tomb types; anything else shows nothing.
    void setData(unsigned type);

private:
    void bind(LayoutBinder& layout) override;

    std::array<RefPtr<engine::Sprite>, 6> m_icons;  // by type
};

// The rules of the king tomb.
class KingTombRule : public DPopup, public LayoutOwner {
public:
    static KingTombRule* create() { return engine::make<KingTombRule>(); }
    bool init();

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<DButton> m_pCloseBtn;
};

// The king tomb: the player's tomb slots one at a time on a slide. An empty slot searches for a tomb; a found one is
// robbed with guild mates' help; an occupied one produces coins and an extra output until it ends, and may be sped up
// once; a finished or robbed one is collected.
class KingTomb : public DLayer, public LayoutOwner, public KingTombDelegate, public UIAnimateDelegate {
public:
    static KingTomb* create() { return engine::make<KingTomb>(); }
    bool init();
    void onEnter() override;
    void onExit() override;
    std::vector<std::string> layoutsAhead() const override;

    void openFightPanel() override;
    void openGuildListPanel(unsigned position) override;
    void animationComplete(UIAnimate* animate) override;
    unsigned getSlot() const { return m_slot; }

private:
    bool build();
    void bind(LayoutBinder& layout) override;
    void updateView();
    void updata(float);
    void followSlide(float);
    void search();
    void searchReplied(JsonView request, JsonView reply);
    void stopSearch();
    void rob();
    void speedUp();
    void collect();
    void showOutput(kingTomb::kingTombInfo* tomb);
    void showCountdown(unsigned seconds);
    void hideTombGroups();
    void restartTimer();
    void stopTimer();

    KingTombModel* m_model = nullptr;
    unsigned m_slot = 1, m_searchTimes = 0;
    bool m_built = false, m_searching = false, m_moving = false;
    RefPtr<kingTomb::kingTombInfo> m_tomb;
    RefPtr<DSlideView> m_slide;
    ArrayOf<KingTombMine> m_pages;
    RefPtr<engine::Node> m_pContainer, m_pKingTombBack, m_pLayer, m_BtnStateFriest, m_BtnState, m_pFont_free1,
        m_pFont_free2, m_pFindYuan1, m_pFindYuan2, m_pVip, m_pBtnBG, m_pInfos, m_pReward, m_punOpenTip, m_pDoneTip,
        m_pSpeedUp, m_pSpeedYuan, p_pOutPut, m_fightItemImg, m_pFisish, m_pIsOkImg, m_pSnatch, m_pItemNone;
    std::array<RefPtr<engine::Node>, 6> m_pD;
    RefPtr<engine::Label> m_pNameTf, m_pTimeBmTf, m_pNumBMTf, m_pNumBMTf1, m_pYuanBMFindTf1, m_pYuanBMFindTf2,
        m_pVipBmTf, m_pYuanBMTf, m_pSpeedNumBmTf, m_pGetNumBmTf, m_pItemNum, m_pItemSpeed;
    RefPtr<DButton> m_pSearchButtonFirst, m_pSearchButton, m_pQiangButton, m_pSpeedUpBtn, m_pCompleteBtn;
    RefPtr<AwardItemSmall> m_pItemIcon;
    RefPtr<UIAnimate> m_pAnimate, m_pSuccessAim, m_pDefeatAim;
};
