#pragma once

namespace warrior {
class WarriorCurInfo;
}

// What the hero pages and the rival list ask of the soul-hunting tab.
class SoulHunterDelegate {
public:
    virtual ~SoulHunterDelegate() = default;
    virtual void sendRivalRequst(warrior::WarriorCurInfo* hero) = 0;
    virtual void changeRinalViewClosed() = 0;
};
