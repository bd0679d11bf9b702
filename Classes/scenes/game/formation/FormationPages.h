#pragma once

#include <optional>

#include "components/LayoutOwner.h"
#include "components/Observing.h"
#include "engine/scene/Node.h"
#include "model/warrior/WarriorCurInfo.h"
#include "scenes/game/formation/LineUpLooks.h"

namespace gundam {
class GundamInfo;
}

// A hero page of the player's line-up: the hero on one open position, or the empty position. A touch opens the
// hero's details, or the editor for an empty position. A page is built and filled as it enters the stage, or ahead
// by `fill`, and shows a hero again only when what it shows of him changed.
class FormationWarriorInfoView : public OnStage<engine::Node>, public LayoutOwner {
public:
    static FormationWarriorInfoView* create(unsigned pageIndex) {
        return engine::make<FormationWarriorInfoView>(pageIndex);
    }
    bool init(unsigned pageIndex);
    void onEnter() override;

    void setOnTouch(Callback<warrior::WarriorCurInfo*> onTouch) { m_onTouch = std::move(onTouch); }
    void setWarriorInfo(warrior::WarriorCurInfo* hero);
    unsigned getWid() const { return m_hero ? m_hero->getWid() : 0; }
    unsigned getPid() const { return m_pageIndex; }
    // Shows the hero now, on stage or not; false when it was shown already.
    bool fill();

private:
    void bind(LayoutBinder& layout) override;
    void updateView() { fill(); }
    void touchWarrior();

    unsigned m_pageIndex = 0;
    Callback<warrior::WarriorCurInfo*> m_onTouch;
    Watched<warrior::WarriorCurInfo> m_hero{this};
    HeroPageLook m_look;
    std::optional<HeroShown> m_shown;
    bool m_built = false;
};

// The page of the fighting gundam, which the engineers drive. A touch opens its details.
class FormationGundamInfoView : public OnStage<engine::Node>, public LayoutOwner {
public:
    static FormationGundamInfoView* create() { return engine::make<FormationGundamInfoView>(); }
    bool init();
    void onEnter() override;

    void setOnTouch(Callback<gundam::GundamInfo*> onTouch) { m_onTouch = std::move(onTouch); }
    void resetGundam();

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void touchGundam(engine::MenuItem*);

    Callback<gundam::GundamInfo*> m_onTouch;
    Watched<gundam::GundamInfo> m_gundam{this};
    GundamPageLook m_look;
    RefPtr<engine::MenuItem> m_pTouchMenu;
    RefPtr<engine::Node> m_pZoom;
};
