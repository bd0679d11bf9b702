#pragma once

#include <array>
#include <vector>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/alchemy/AlchemyDelegate.h"
#include "utils/JsonView.h"

class AlchemyModel;
class DButton;
class ItemBox;
class UIAnimate;

namespace item {
class ItemInfo;
}

// The furnace: makes pills by herbs, or by herbs and gems, one or ten at a time. Each pill is shown as it comes out
// of the fire, and the furnace's six stage fires light up with its progress.
class AlchemyMakeView : public DLayer, public LayoutOwner {
public:
    static constexpr const char* kLayout = "ui/ccb/alchemy/alchemyPractice";
    static constexpr unsigned kStages = 6;
    enum Mode : unsigned { kMakeOne, kMakeTen, kMakeOneWithGems, kMakeTenWithGems, kModes };

    static AlchemyMakeView* create() { return engine::make<AlchemyMakeView>(); }
    bool init();
    void setDelegate(AlchemyDelegate* delegate) { m_delegate = delegate; }
    Mode getMode() const { return m_mode; }
    bool isPlaying() const { return m_playing; }

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void selectMode(Mode mode);
    void wishCallBack();
    void equipCallBack();
    void stopCallBack();
    void iteminfoCallBack();

    void alchemyCallBack(JsonView args, JsonView reply);
    void batchCallBack(JsonView args, JsonView reply);
    void showItemCallBack();
    void dropAniCallBack();
    void dropCallBack();
    void showItemCallBack1();

    void updateView();
    void followAlchemyItem();
    void updataAlchemyItem();
    void updateUserInfo();
    void updateReady();
    void showDropItem(unsigned pillId);
    void setStage(unsigned stage, bool animate);
    void playMakeAnimation(unsigned stage, unsigned pillId);
    void hideStageFire();
    void startDropAni(JsonView args, JsonView reply);
    void finishDropAni();
    // What the mode takes: herbs, and gems at the price that is shown.
    unsigned herbsNeeded(Mode mode) const;
    unsigned gemsNeeded(Mode mode) const;

    AlchemyDelegate* m_delegate = nullptr;
    AlchemyModel* m_model = nullptr;
    Mode m_mode = kMakeOne;
    Watched<item::ItemInfo> m_herbs{this};
    unsigned m_shownPill = 0;
    bool m_playing = false;
    int m_batch = 0;
    std::vector<unsigned> m_pills, m_stages;
    unsigned m_index = 0;

    RefPtr<DButton> m_pWishButton, m_pBtnEquip;
    std::array<RefPtr<DButton>, kModes> m_modeButtons;
    RefPtr<engine::Label> m_pChiNum, m_pYuanbao, m_pNeedChiNum, m_pNeedYuanbao;
    RefPtr<ItemBox> m_pItemBox;
    RefPtr<engine::MenuItem> m_pStop;
    RefPtr<engine::Node> m_pItemNone;
    RefPtr<UIAnimate> m_pAniGet;
    std::array<RefPtr<engine::Node>, kStages> m_fires, m_markers;
    std::array<RefPtr<engine::Sprite>, kStages> m_baseFires, m_litFires;
};
