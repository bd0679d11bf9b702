#pragma once

#include "components/DLayerModal.h"

// Covers the screen with a waiting animation while anybody waits; each `showBusy` needs its `hideBusy`.
class BusyLayer : public DLayerModal {
public:
    static BusyLayer* create() { return engine::make<BusyLayer>(); }
    bool init();

    void showBusy();
    void hideBusy();
    unsigned getBusyCount() const { return m_busyCount; }

    void onEnter() override;
    void onExit() override;

private:
    void updateBusyLayer();

    unsigned m_busyCount = 0;
};
