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

// One wait on the busy layer, for as long as it lives: whoever holds it, and whatever takes its holder down, ends it.
class BusyWait {
public:
    explicit BusyWait(BusyLayer* layer) : m_layer(layer) { m_layer->showBusy(); }
    ~BusyWait() { m_layer->hideBusy(); }
    BusyWait(const BusyWait&) = delete;
    BusyWait& operator=(const BusyWait&) = delete;

private:
    RefPtr<BusyLayer> m_layer;
};
