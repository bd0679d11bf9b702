/*
 * Shows a share of a bar by shifting the bar sprite under its mask. The requested share and the
 * one now drawn are kept apart, because a timed change counts from one to the other. Immediate and
 * timed changes both end in needsLayout, which places bar and mask and picks the colour.
 */
#include "components/gui/DProgressBar.h"

#include <limits>

#include "components/NumberAction.h"
#include "engine/render/SpriteFrame.h"

namespace {

constexpr int kCountingTag = 0;
constexpr float kMaskMargin = 2;

}  // namespace

DProgressBar* DProgressBar::create(engine::Sprite* background, DMaskedSprite* bar) {
    auto* progress = engine::construct<DProgressBar>();
    return progress->initWithSprites(background, bar) ? progress : nullptr;
}

DProgressBar* DProgressBar::create(const std::string& backgroundFile, const std::string& barFile,
                                   const std::string& maskFile) {
    return create(engine::Sprite::create(backgroundFile), DMaskedSprite::create(barFile, maskFile));
}

// A picture that could not be made leaves its part empty; its error names the file.
bool DProgressBar::initWithSprites(engine::Sprite* background, DMaskedSprite* bar) {
    if (!background) background = engine::Sprite::create();
    if (!bar) bar = DMaskedSprite::create();
    if (!background || !bar) return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    m_background = background;
    m_bar = bar;
    for (engine::Sprite* sprite : {background, static_cast<engine::Sprite*>(bar)}) {
        sprite->setAnchorPoint({0.5f, 0.5f});
        addChild(sprite);
    }
    // Called for its side effects: it takes the content size from the background, centres it and
    // lays out the bar.
    setBgSpriteFrame(nullptr);
    return true;
}

void DProgressBar::setBgSpriteFrame(engine::SpriteFrame* frame) {
    m_background->setDisplayFrame(frame);
    setContentSize(m_background->getContentSize());
    m_background->setPosition(getContentSize().center());
    needsLayout(m_percent);
}

void DProgressBar::setBarSpriteFrame(engine::SpriteFrame* frame) {
    m_bar->setDisplayFrame(frame);
    needsLayout(m_shownPercent);
}

void DProgressBar::setMaskSpriteFrame(engine::SpriteFrame* frame) {
    if (frame) m_bar->setMask(frame->getTexture());
    needsLayout(m_shownPercent);
}

void DProgressBar::setColorWithPercent(engine::Color3B color, int percent) {
    if (percent >= 0 && percent <= 100) m_colors[percent] = color;
}

void DProgressBar::setPercent(float percent, float duration) {
    // Limits the share to 0 to 1, so 1.4 becomes 1; NaN fails the comparison and becomes 0.
    m_percent = percent > 0 ? std::min(percent, 1.f) : 0;
    // A count still running would go on overwriting the new share.
    stopActionByTag(kCountingTag);
    if (std::abs(duration) < std::numeric_limits<float>::epsilon()) return needsLayout(m_percent);
    // Counts from the share now drawn, so a change in the middle of a count goes on without a
    // jump.
    engine::Action* counting =
        NumberTo::create(duration, m_shownPercent, m_percent, {this, &DProgressBar::needsLayout});

    runAction(counting, kCountingTag);
}

// The bar slides left while its mask slides back, and so stays in place.
void DProgressBar::needsLayout(float percent) {
    m_shownPercent = percent;
    // A bar 102 wide at 0.25 moves 75 to the left and its mask 75 to the right. At 0 the shift is
    // 100, which leaves just the mask's two clear columns over the bar.
    float shift = (percent - 1) * (m_bar->getContentSize().width - kMaskMargin);
    m_bar->setMaskPosition({-shift, 0});
    m_bar->setPosition(getContentSize().center() + engine::Point(shift, 0));
    // Finds the highest threshold not above the percentage: with colours at 0 and 50, 49 takes the
    // first and 50 the second. Below the lowest threshold the colour stays as it was.
    auto above = m_colors.upper_bound(static_cast<int>(percent * 100));
    if (above != m_colors.begin()) m_bar->setColor(std::prev(above)->second);
}
