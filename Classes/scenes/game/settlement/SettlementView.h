#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"

namespace settlement {
struct SettlementInfo;
}

// What the battle scene offers its result screen.
class SettlementDelegate {
public:
    // Leaves the battle scene.
    virtual void quitBattle() = 0;
    // Plays the same record again.
    virtual void replayBattle() = 0;

protected:
    virtual ~SettlementDelegate() = default;
};

// The screen after a battle, chosen by the kind of its settlement.
class SettlementView : public DLayer, public LayoutOwner {
public:
    // Null for a null record or a kind without a screen.
    static SettlementView* create(SettlementDelegate* delegate, settlement::SettlementInfo* info);

    virtual bool init(SettlementDelegate* delegate, settlement::SettlementInfo* info) = 0;
    // The back key.
    virtual void closeView() = 0;

protected:
    WeakRef<SettlementDelegate> m_delegate;
};
