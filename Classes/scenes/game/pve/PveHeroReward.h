#pragma once

#include <array>

#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "components/OwnBackKeyRule.h"
#include "components/gui/UIAnimate.h"
#include "model/pvehero/PveHeroInfo.h"

class AwardItemSmall;
class DButton;
class PveHeroBox;
class PveHeroModel;
namespace drop {
class Drop;
}

// The face-down cards of a won hero trial: shuffled into six boxes, opened one at a time, first free and then for
// gems, and shown together in the award popup at the end. The back key leaves as its cancel button does, once that is
// offered.
class PveHeroReward : public DPopup, public LayoutOwner, public UIAnimateDelegate, public OwnBackKeyRule {
public:
    static constexpr unsigned kBoxes = 6;

    static PveHeroReward* create() { return engine::make<PveHeroReward>(); }
    bool init();

    unsigned getMaxTime() const { return m_maxTime; }
    void setMaxTime(unsigned times) { m_maxTime = times; }
    unsigned getFreeMaxTime() const { return m_freeMaxTime; }
    void setFreeMaxTime(unsigned times) { m_freeMaxTime = times; }
    // `dropId` is the award list of the battle, or 0 when no battle came first.
    void setData(const ArrayOf<pveHero::HeroCardInfo>& cards, unsigned dropId, unsigned mapId);
    static engine::Sprite* getIcon(unsigned type, unsigned id);

    void onEnter() override;
    // Leaves as the button does, once it is there.
    void onBackKey() override;
    void animationComplete(UIAnimate* animate) override;

private:
    void bind(LayoutBinder& layout) override;
    void updataView();
    void boxBtnCallBack(engine::MenuItem* button);
    // A refused or damaged reply: the draw may have counted on the server all the same.
    void drawReplied(JsonView args, JsonView reply);
    void drawComplete(engine::Object* award);
    void closeCallBack();

    unsigned m_maxTime = 0, m_freeMaxTime = 0;
    std::array<RefPtr<PveHeroBox>, kBoxes> m_boxes;
    std::array<RefPtr<AwardItemSmall>, kBoxes> m_items;
    RefPtr<DButton> m_pBtnCancel;
    RefPtr<engine::Node> m_pFree, m_pCost, m_pOut, m_pOpenNode;
    RefPtr<engine::Label> m_pCount, m_pYuanbao;
    RefPtr<UIAnimate> m_pRewardBox, m_pRewardOpen;
    int m_selected = 0;
    ArrayOf<pveHero::HeroCardInfo> m_cards;
    unsigned m_mapId = 0;
    PveHeroModel* m_model = nullptr;
    RefPtr<drop::Drop> m_lastDrop;
    unsigned m_drawn = 0;
    bool m_shuffling = true, m_opening = false, m_refused = false;
};
