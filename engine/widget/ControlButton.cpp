/*
 * Shows the background, label, title and colour that suit the button's present state. Setters
 * store a part in m_looks and call arrange, which picks the visible nodes, fills in the title,
 * works out the size and centres both parts on it. A change of state runs arrange as well, and
 * then zooms the button or restores its scale.
 */
#include "engine/widget/ControlButton.h"

#include "engine/widget/BitmapLabel.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/TtfLabel.h"

namespace engine {
namespace {

constexpr float kTitleSize = 24;
constexpr float kPressedZoom = 1.1f;

}  // namespace

bool ControlButton::init(NineSlice* background) {
    setBackgroundSprite(background);
    return true;
}

NineSlice* ControlButton::getBackgroundSpriteForState(unsigned state) const {
    return lookFor(state, &Look::background);
}

void ControlButton::setBackgroundSpriteForState(NineSlice* sprite, unsigned state) {
    // Holding the earlier sprite keeps it alive through removeChild, whatever the map now
    // contains. Setting the same sprite again thus takes it out and adds it anew.
    RefPtr<NineSlice> earlier = std::exchange(m_looks[state].background, sprite);
    removeChild(earlier);
    // The background is drawn below the label, which is added at 1.
    if (sprite) addChild(sprite, -1);
    arrange();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, unsigned state) {
    setBackgroundSpriteForState(frame ? NineSlice::createWithSpriteFrame(frame) : nullptr, state);
}

void ControlButton::setTitleLabel(Node* label, unsigned state) {
    RefPtr<Node> earlier = std::exchange(m_looks[state].label, label);
    removeChild(earlier);
    if (label) addChild(label, 1);
    arrange();
}

std::string ControlButton::getTitleForState(unsigned state) const { return lookFor(state, &Look::title).value_or(""); }

void ControlButton::setTitleForState(const std::string& title, unsigned state) {
    m_looks[state].title = title;
    // With no label for this state or the normal one, a label is made for the normal state, so
    // that other states can share it.
    if (!lookFor(state, &Look::label)) setTitleTTFForState("");
    arrange();
}

Color3B ControlButton::getTitleColorForState(unsigned state) const {
    return lookFor(state, &Look::color).value_or(kWhite);
}

void ControlButton::setTitleColorForState(Color3B color, unsigned state) {
    m_looks[state].color = color;
    arrange();
}

std::string ControlButton::getTitleTTFForState(unsigned state) const {
    auto* label = dynamic_cast<TtfLabel*>(lookFor(state, &Look::label).get());
    return label ? label->getFontName() : "";
}

void ControlButton::setTitleTTFForState(const std::string& font, unsigned state) {
    auto* earlier = dynamic_cast<TtfLabel*>(lookFor(state, &Look::label).get());
    // The text may start empty because arrange, called by setTitleLabel, writes the stored title
    // into it. The size of an earlier TTF label, the state's own or the normal one's, is carried
    // over.
    setTitleLabel(TtfLabel::create("", font, earlier ? earlier->getFontSize() : kTitleSize), state);
}

void ControlButton::setTitleTTFSizeForState(float size, unsigned state) {
    setTitleLabel(TtfLabel::create("", getTitleTTFForState(state), size), state);
}

std::string ControlButton::getTitleBMFontForState(unsigned state) const {
    auto* label = dynamic_cast<BitmapLabel*>(lookFor(state, &Look::label).get());
    return label ? label->getFntFile() : "";
}

void ControlButton::setTitleBMFontForState(const std::string& file, unsigned state) {
    setTitleLabel(BitmapLabel::create("", file), state);
}

void ControlButton::setLabelAnchorPoint(Point anchor) {
    m_labelAnchor = anchor;
    arrange();
}

void ControlButton::setPreferredSize(Size size) {
    m_preferredSize = size;
    arrange();
}

void ControlButton::setMargins(float horizontal, float vertical) {
    m_margins = {horizontal, vertical};
    arrange();
}

void ControlButton::stateChanged() {
    arrange();
    // A resting scale is stored exactly while the button is zoomed, so this returns when the zoom
    // already fits the highlight. Without it, a change of another flag during a press would
    // enlarge the button again.
    if (isHighlighted() == m_restingScale.has_value() || !m_zooms) return;
    // At rest the scale is read from the node: a scale of 2 becomes 2.2 when pressed, and the
    // stored 2 is put back on release, free of rounding.
    const Point resting = m_restingScale.value_or(Point(getScaleX(), getScaleY()));
    const Point scale = isHighlighted() ? resting * kPressedZoom : resting;
    m_restingScale = isHighlighted() ? std::optional(resting) : std::nullopt;
    setScaleX(scale.x);
    setScaleY(scale.y);
}

void ControlButton::arrange() {
    NineSlice* background = getBackgroundSprite();
    Node* label = getTitleLabel();
    for (const auto& [state, look] : m_looks) {
        // Nodes of all states stay children of the button; those not chosen are merely hidden.
        if (look.background) look.background->setVisible(look.background == background);
        if (look.label) look.label->setVisible(look.label == label);
    }

    // The original size is needed here, because the content size is overwritten below and would
    // carry the last result into the next one.
    Size size = background ? background->getOriginalSize() : Size();
    // Without a stored title, a label keeps the text it came with. The text must be set before the
    // label is measured.
    if (auto* text = dynamic_cast<Label*>(label); text && lookFor(getState(), &Look::title)) {
        text->setString(getCurrentTitle());
    }
    if (label && label->getContentSize().width > 0) {
        // A label of 100 by 20 with margins 8 and 2 gives 116 by 24, and a preferred size of 200
        // by 0 then makes it 200 by 24. A label of no width leaves the background's size in place.
        size = {label->getContentSize().width + 2 * m_margins.width,
                label->getContentSize().height + 2 * m_margins.height};
    }
    if (m_preferredSize.width > 0) size.width = m_preferredSize.width;
    if (m_preferredSize.height > 0) size.height = m_preferredSize.height;
    setContentSize(size);

    if (background) {
        background->setAnchorPoint({0.5f, 0.5f});
        background->setPosition(size.center());
        background->setContentSize(size);
    }
    if (label) {
        label->setAnchorPoint(m_labelAnchor);
        label->setPosition(size.center());
        // Without a stored colour the label keeps its own.
        if (auto color = lookFor(getState(), &Look::color)) label->setColor(*color);
    }
}

}  // namespace engine
