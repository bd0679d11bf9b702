/*
 * Feeds short messages to one shared tip list, which can move from parent to parent, and listens
 * for touches only to clear the tips already read.
 */
#include "components/BaseTips.h"

#include "components/DesignSize.h"
#include "components/TouchPriority.h"
#include "components/gui/DTipsComponets.h"
#include "engine/input/TouchDispatcher.h"
#include "scenes/game/RefusedTap.h"

namespace {

constexpr int kMaxTips = 3, kShowSeconds = 2;
constexpr float kFontSize = 12;

}  // namespace

BaseTips* BaseTips::sharedTips() { return engine::singleton<BaseTips>(); }

float BaseTips::fontSize() { return scaledFontSize(kFontSize); }

bool BaseTips::init() {
    m_tips = DTipsComponets::create(kMaxTips, kShowSeconds, "Arial", static_cast<int>(fontSize()), engine::kRed);
    engine::TouchDispatcher::shared()->addTargetedDelegate(this, kTouchPriorityTips, false);
    return true;
}

void BaseTips::setParent(engine::Node* parent) {
    // Detached first, since a node has one parent; m_tips keeps the list alive meanwhile, and a
    // null parent leaves it detached.
    m_tips->removeFromParent(false);
    if (parent) parent->addChild(m_tips);
    m_tips->refresh();
}

void BaseTips::append(const std::string& text, engine::Color3B color) {
    // Only this way in is checked; inform skips the check because its tips refuse nothing.
    checkRefusedTap(text);
    m_tips->append(text, color);
}

void BaseTips::inform(const std::string& text) { m_tips->append(text, engine::kWhite); }

void BaseTips::clear() { m_tips->clear(); }

bool BaseTips::ccTouchBegan(engine::Touch*) {
    m_tips->clearRead();
    // The touch is not claimed, so it goes on to whatever lies below.
    return false;
}
