#pragma once

#include "components/DPopup.h"
#include "components/LayoutOwner.h"

#include "scenes/game/pve/PveDelegate.h"

// Tells the player that the hero trials have just opened, and leads there.
class PveHeroOpen : public DPopup, public LayoutOwner {
public:
    static PveHeroOpen* create() { return engine::make<PveHeroOpen>(); }
    bool init();

    PveDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(PveDelegate* delegate) { m_delegate = delegate; }

private:
    void bind(LayoutBinder& layout) override;
    void goCallBack();

    WeakRef<PveDelegate> m_delegate;
    RefPtr<engine::Label> m_pContent;
};
