#pragma once

#include <string>

#include "engine/base/Color.h"
#include "utils/Core.h"

class DTipsComponets;
namespace engine {
class Node;
}

// Short messages that appear over everything, block nothing and fade by themselves.
class BaseTips : public engine::Object {
public:
    static BaseTips* sharedTips();
    static float fontSize();
    bool init();

    // Where tips appear from now on.
    void setParent(engine::Node* parent);

    void append(const std::string& text, engine::Color3B color);
    void alert(const std::string& text) { append(text, engine::kWhite); }
    void warning(const std::string& text) { append(text, engine::kWhite); }
    void error(const std::string& text) { append(text, engine::kWhite); }
    // Takes the tips on show away before they fade.
    void clear();

private:
    RefPtr<DTipsComponets> m_tips;
};

inline BaseTips* tips() { return BaseTips::sharedTips(); }
