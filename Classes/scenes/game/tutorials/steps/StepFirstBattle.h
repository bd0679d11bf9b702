#pragma once

#include "scenes/game/tutorials/steps/StepEnForce.h"

namespace sp {
class Armature;
}

// The story battle that opens the game: a black screen, the cover, then the battle, whose own buttons stay usable.
class StepFirstBattle : public StepEnForce {
public:
    bool dTouchBegan(engine::Touch* touch, bool* stop = nullptr) override;
    void dTouchEnded(engine::Touch* touch) override;

protected:
    void loadUI() override;

private:
    void addBlackness();
    void startSplash();
    void onAniComplete();
    void loadBattle();
    void endBattle();

    bool m_battleRunning = false;
    RefPtr<sp::Armature> m_cover;
    Subscriptions m_battleEvents;
};

// The battle record of the first battle, as JSON with comments.
extern const char* const kFirstBattleRecord;
