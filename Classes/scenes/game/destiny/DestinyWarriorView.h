/*
 * Keeps the state for feeding one slot: the destiny waiting to be shown, the one being watched,
 * and the two entries whose choices are followed. The caller sets the delegate, the destiny and
 * the slot, and then lets the view enter.
 */
#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/destiny/DestinyInfo.h"
#include "scenes/game/destiny/DestinyDelegate.h"

class DestinyWarriorData;
class DestinyWarriorHead;
class DestinyWarriorIcon;

// Feeds one slot of a destiny: its hero and that hero's souls are chosen, and sent together.
class DestinyWarriorView : public DLayer, public LayoutOwner {
public:
    static DestinyWarriorView* create() { return engine::make<DestinyWarriorView>(); }
    bool init();
    void onEnter() override;

    void setDelegate(DestinyDelegate* delegate) { m_delegate = delegate; }
    destiny::DestinyInfo* getDestinyInfo() const { return m_destiny; }
    void setDestinyInfo(destiny::DestinyInfo* destiny, unsigned char slot);

private:
    void bind(LayoutBinder& layout) override;
    destiny::DestinySlot* slot() const;
    void updateSlotInfo();
    void updateCanCollectStatus();
    void updateDestinyInfo();
    void updateHighLightStatus();
    void updateView();
    void closeCallBack();
    void submitCallBack();
    void improveCallBack(JsonView, JsonView reply);

    // Weak, so the view does not keep its screen alive; closing and submitting check it first.
    WeakRef<DestinyDelegate> m_delegate;
    // Holds the destiny from setDestinyInfo until onEnter hands it to m_destiny.
    RefPtr<destiny::DestinyInfo> m_pending;
    Watched<destiny::DestinyInfo> m_destiny{this};
    Watched<DestinyWarriorData> m_hero{this}, m_souls{this};
    unsigned char m_slot = 0;
    // True once the full effect has started, until the view is closed.
    bool m_fullShown = false;
    RefPtr<engine::MenuItem> m_pGiveup, m_pSubmit;
    RefPtr<DestinyWarriorIcon> m_pWarriorIcon;
    RefPtr<DestinyWarriorHead> m_pWarriorHead, m_pSoulHead;
    RefPtr<engine::Label> m_pCompleteCount, m_pNeedCount;
};
