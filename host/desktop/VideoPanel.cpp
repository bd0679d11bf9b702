/*
 * Plays a short animated card where a video was asked for. init builds it back to front, sky,
 * embers, then two lines of text, and schedules end once; after kDuration, end takes the panel
 * away and reports that the video is over. The movement runs through actions, so nothing here is
 * updated per frame.
 */
#include "host/desktop/VideoPanel.h"

#include <filesystem>
#include <random>

#include "engine/action/Actions.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/widget/TtfLabel.h"
#include "host/Native.h"
#include "host/desktop/Palette.h"

namespace host {
namespace {

constexpr float kDuration = 2.5f, kFadeTime = 0.6f, kTextWidth = 560;
constexpr int kEmberCount = 40;

std::vector<std::string> captionOf(const std::filesystem::path& file) {
    auto lines = engine::split(file.extension() == ".txt" ? engine::readFile(file).value_or("") : "", '\n');
    if (lines.empty()) lines.push_back(file.stem());
    // Makes the two lines that init indexes: a missing one becomes empty, further ones are
    // dropped.
    lines.resize(2);
    return lines;
}

}  // namespace

bool VideoPanel::init(const std::string& path) {
    setContentSize(engine::Director::shared()->getWinSize());
    auto* sky = engine::LayerGradient::create(palette::kNight, palette::kEmber);
    sky->setContentSize(getContentSize());
    addChild(sky);
    addEmbers();

    auto caption = captionOf(path);
    addLine(engine::TtfLabel::create(caption[0], "fonts/serif.ttf", 112), palette::kGold.rgb(), 90, 0);
    addLine(engine::TtfLabel::create(caption[1], "", 24), palette::kParchment, 0, kFadeTime / 2);
    scheduleOnce({this, &VideoPanel::end}, kDuration);
    return true;
}

void VideoPanel::addLine(engine::Label* label, engine::Color3B color, float rise, float delay) {
    label->setDimensions({kTextWidth, 0});
    label->setHorizontalAlignment(engine::TextAlignment::kCenter);
    label->setColor(color);
    // Starts unseen: the title has faded in by 0.6 s, and the line below it, which sets off 0.3 s
    // later, by 0.9 s.
    label->setOpacity(0);
    label->setPosition(getContentSize().center() + engine::Point(0, rise));
    label->runAction(engine::Sequence::create({engine::DelayTime::create(delay), engine::FadeIn::create(kFadeTime)}));
    addChild(label);
}

void VideoPanel::addEmbers() {
    // The default seed is fixed, so each card draws the same numbers.
    std::minstd_rand chance;  // the device must not draw from the game's source
    auto upTo = [&](float most) { return std::uniform_real_distribution<float>(0, most)(chance); };
    for (int count = 0; count < kEmberCount; ++count) {
        auto* ember = engine::LayerColor::create(palette::kGold);
        float side = 2 + upTo(4);
        ember->setContentSize({side, side});
        ember->setRotation(45);
        ember->setPosition(upTo(getContentSize().width), upTo(getContentSize().height * 0.4f));
        ember->runAction(engine::MoveBy::create(kDuration, {upTo(80) - 40, 80 + upTo(240)}));
        // Takes between 1.25 and 3.75 s, so an ember can be gone before the panel ends at 2.5 s or
        // still glow then.
        ember->runAction(engine::FadeOut::create(kDuration / 2 + upTo(kDuration)));
        addChild(ember);
    }
}

void VideoPanel::end() {
    removeFromParent();
    native::finishVideo();
}

}  // namespace host
