#pragma once

#include <array>

#include "engine/scene/Node.h"

class DOneArmBanditDelegate {
public:
    virtual ~DOneArmBanditDelegate() = default;
    // Both get the reel.
    virtual void onStart(engine::Node* reel) = 0;
    virtual void onComplete(engine::Node* reel) = 0;
};

// One window of a slot machine: five pictures spin upwards through it for about three seconds, then the result stops in
// it. Window and pictures should be about 160 high.
class DOneArmBandit : public engine::Node {
public:
    static constexpr int kReelPictures = 5;

    // `face` shows until the first spin.
    static DOneArmBandit* create(engine::Node* face, DOneArmBanditDelegate* delegate, engine::Size window) {
        return engine::make<DOneArmBandit>(face, delegate, window);
    }
    bool init(engine::Node* face, DOneArmBanditDelegate* delegate, engine::Size window);

    // `reelNodes` has kReelPictures entries, which may be null. Ignored during a spin.
    void setData(engine::Node* result, engine::Node* const* reelNodes);
    void start();

private:
    void visitContents() override;
    void onComplete();

    engine::RefPtr<engine::Node> m_content, m_result;
    std::array<engine::RefPtr<engine::Node>, kReelPictures> m_reelNodes;
    engine::WeakRef<DOneArmBanditDelegate> m_delegate;
    bool m_spinning = false;
};
