#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/input/Touch.h"
#include "utils/Core.h"

class DTipsComponets;
namespace engine {
class Node;
}

// Short messages that appear over everything, block nothing and fade by themselves, each once it could be read. The
// player's next touch takes those away that have been read, as what it does may change what they spoke of.
class BaseTips : public engine::Object, public engine::TouchDelegate {
public:
    static BaseTips* sharedTips();
    static float fontSize();
    bool init();

    // Where tips appear from now on.
    void setParent(engine::Node* parent);

    // A tip shown while a button's tap is handled answers that tap with a refusal (a level still to reach, too few of
    // something, nothing chosen), which that button should not have promised by looking ready: `checkRefusedTap`.
    void append(const std::string& text, engine::Color3B color);
    void alert(const std::string& text) { append(text, engine::kWhite); }
    void warning(const std::string& text) { append(text, engine::kWhite); }
    void error(const std::string& text) { append(text, engine::kWhite); }
    // A tip that tells what a tap did or what a thing is, and refuses nothing.
    void inform(const std::string& text);
    // Takes the tips on show away before they fade.
    void clear();

    bool ccTouchBegan(engine::Touch* touch) override;

private:
    RefPtr<DTipsComponets> m_tips;
};

inline BaseTips* tips() { return BaseTips::sharedTips(); }
