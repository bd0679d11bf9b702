#pragma once

#include "components/DLayerModal.h"
#include "components/QueueLayer.h"

// A full-screen effect. It calls `callback` and removes itself when it is over.
class DEffectNode : public DLayerModal {
public:
    DEffectNode() { setTouchPriority(kTouchPriorityEffect); }
    static DEffectNode* create() { return engine::make<DEffectNode>(); }

    // The effect keeps the callback's target alive.
    void setCallBack(Callback<DEffectNode*> callback);
    void callback();
    // Taken off for good, it lets go of the target, which may hold it in turn.
    void cleanup() override;

private:
    Callback<DEffectNode*> m_pfnCallback;
    RefPtr<Object> m_pCallbackTarget;
};

// Plays effects in order of arrival.
class DEffectLayer : public QueueLayer {
public:
    static DEffectLayer* create() { return engine::make<DEffectLayer>(); }

    // A forced effect starts at once, on top of any other.
    virtual void addNode(DEffectNode* node, bool force = false);
};
