#pragma once

#include "components/DPopup.h"
#include "components/QueueLayer.h"

// Shows one popup at a time. The others wait in order of priority, as all do while the layer is hidden or off stage.
class DPopupLayer : public QueueLayer {
public:
    static DPopupLayer* create() { return engine::make<DPopupLayer>(); }

    virtual void openPopup(DPopup* popup);
    // Posts "popup cleared" when that was the last.
    virtual void onPopupClose(DPopup* popup);
    // The popup that the player sees, or null.
    DPopup* getPopingUp() const;
    // Shown and waiting.
    unsigned getPopupCount() const { return getChildrenCount() + static_cast<unsigned>(m_waiting.size()); }

    void removeChild(Node* child, bool cleanup = true) override;
    void setVisible(bool visible) override;
    void onEnter() override;
};
