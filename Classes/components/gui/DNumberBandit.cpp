/*
 * Rolls a strip of digits upwards behind a window one digit high. A start stacks a copy for each
 * loop and one more for the target, moves the strip, and at the end calls setToTarget, which rests
 * on the first copy.
 */
#include "components/gui/DNumberBandit.h"

#include "engine/action/Actions.h"
#include "engine/scene/LayerColor.h"
#include "engine/widget/ClippingNode.h"
#include "engine/widget/Sprite.h"

using namespace engine;

namespace {

constexpr float kWindowWidth = 640;
constexpr float kRollSpeed = 600;
// The last digits pass in a fixed time.
constexpr int kSlowDigits = 6;
constexpr float kSlowSeconds = 1.2f;

}  // namespace

bool DNumberBandit::init(unsigned loops, float digitHeight, std::uint8_t digitsPerStrip, const std::string& image) {
    // A strip without height would leave start taking a remainder by zero.
    if (digitHeight <= 0 || digitsPerStrip == 0) return false;
    m_loops = loops;
    m_digitHeight = digitHeight;
    m_digitsPerStrip = digitsPerStrip;
    m_image = image;
    removeAllChildren();
    auto* window = ClippingNode::create(LayerColor::create({255, 255, 255, 255}, kWindowWidth, digitHeight));
    m_strip = Node::create();
    window->addChild(m_strip);
    addChild(window);
    fillStrip(1);
    return true;
}

void DNumberBandit::fillStrip(unsigned copies) {
    m_strip->removeAllChildren();
    for (unsigned copy = 1; copy <= copies; ++copy) {
        Sprite* digits = Sprite::create(m_image);
        if (!digits) return;
        digits->setAnchorPoint({});
        // Copies hang below each other: with ten digits of height 78 the first stands at -702 and
        // the second at -1482, so a strip at 0 shows the topmost digit.
        digits->setPosition(0, m_digitHeight - stripHeight() * copy);
        m_strip->addChild(digits);
    }
}

void DNumberBandit::start(float delay, int target) {
    fillStrip(m_loops + 1);
    m_strip->setPosition(0, std::fmod(m_strip->getPositionY(), stripHeight()));
    float slowDistance = kSlowDigits * m_digitHeight;
    // From position 0 with three loops of 780 and target 4, this is 2340 - 468 + 312 = 2184; the
    // roll takes 2184 / 600 + 1.2 = 4.84 seconds and ends at 2652.
    float distance = stripHeight() * m_loops - slowDistance + m_digitHeight * target - m_strip->getPositionY();
    m_duration = distance / kRollSpeed + kSlowSeconds;
    m_strip->stopAllActions();
    m_strip->runAction(Sequence::create({
        DelayTime::create(delay),
        EaseInOut::create(MoveTo::create(m_duration, {0, distance + slowDistance}), 1),
        CallFunc::create({this, [this, target] { setToTarget(target); }}),
    }));
}

void DNumberBandit::setToTarget(int target) {
    m_strip->stopAllActions();
    m_strip->setPosition(0, target * m_digitHeight);
}
