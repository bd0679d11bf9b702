#pragma once

#include "components/DEffectLayer.h"

namespace sp {
class Armature;
}

// A full-screen effect that frames a replay. It closes when its animation ends or on a tap, and then calls its
// callback, once.
class BattleFrameEffect : public DEffectNode {
public:
    void close();
    void menuCallBack() { close(); }
    void animateEnd() { close(); }

protected:
    // The animation, playing in the middle of the screen; it closes the effect when `closes` is set.
    sp::Armature* addAnimation(const std::string& name, bool closes);
    bool initWithAnimation(const std::string& name, bool closes = true);

private:
    bool m_closed = false;
};

class BattleStart : public BattleFrameEffect {
public:
    static BattleStart* create() { return engine::make<BattleStart>(); }
    bool init() { return initWithAnimation("battlestart"); }
};

class Lose : public BattleFrameEffect {
public:
    static Lose* create() { return engine::make<Lose>(); }
    bool init() { return initWithAnimation("lose"); }
};

// With one to three stars, their animation closes it instead of the banner's.
class Win : public BattleFrameEffect {
public:
    static Win* create(unsigned grade) { return engine::make<Win>(grade); }
    bool init(unsigned grade);
};
