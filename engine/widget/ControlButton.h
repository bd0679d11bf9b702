/*
 * Declares a button whose appearance is kept as one set of parts per control state. Getters and
 * layout go through lookFor, which tries the given state and then the normal one, so a button
 * needs only normal parts and whatever differs elsewhere. Setters write to the given state alone,
 * with normal as the default.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/widget/Control.h"

namespace engine {

class NineSlice;
class SpriteFrame;

// A title on a stretched background. What a state lacks is taken from the normal state.
class ControlButton : public Control {
public:
    static ControlButton* create(NineSlice* background = nullptr) { return make<ControlButton>(background); }
    bool init(NineSlice* background = nullptr);

    // Follows the present state, whereas setBackgroundSprite writes to the normal state; for a
    // disabled button with its own background, the two concern different sprites.
    NineSlice* getBackgroundSprite() const { return getBackgroundSpriteForState(getState()); }
    NineSlice* getBackgroundSpriteForState(unsigned state = kControlStateNormal) const;
    void setBackgroundSprite(NineSlice* sprite) { setBackgroundSpriteForState(sprite); }
    void setBackgroundSpriteForState(NineSlice* sprite, unsigned state = kControlStateNormal);
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, unsigned state = kControlStateNormal);

    Node* getTitleLabel() const { return lookFor(getState(), &Look::label); }
    void setTitleLabel(Node* label, unsigned state = kControlStateNormal);
    std::string getCurrentTitle() const { return getTitleForState(getState()); }
    std::string getTitleForState(unsigned state = kControlStateNormal) const;
    void setTitleForState(const std::string& title, unsigned state = kControlStateNormal);
    Color3B getTitleColorForState(unsigned state = kControlStateNormal) const;
    void setTitleColorForState(Color3B color, unsigned state = kControlStateNormal);

    // The getters give "" when the state's label is of the other kind.
    std::string getTitleTTFForState(unsigned state = kControlStateNormal) const;
    void setTitleTTFForState(const std::string& font, unsigned state = kControlStateNormal);
    void setTitleTTFSizeForState(float size, unsigned state = kControlStateNormal);
    std::string getTitleBMFontForState(unsigned state = kControlStateNormal) const;
    void setTitleBMFontForState(const std::string& file, unsigned state = kControlStateNormal);

    Point getLabelAnchorPoint() const { return m_labelAnchor; }
    void setLabelAnchorPoint(Point anchor);
    // Along an axis of 0 the button fits its title and margins, or its background when it has no title.
    Size getPreferredSize() const { return m_preferredSize; }
    void setPreferredSize(Size size);
    void setMargins(float horizontal, float vertical);
    // Read at the next change of state; the call itself does not alter the scale.
    void setZoomOnTouchDown(bool zoom) { m_zooms = zoom; }

protected:
    void stateChanged() override;

private:
    // Each part may be missing on its own. A null pointer or an empty optional means that the
    // normal state's part is used.
    struct Look {
        RefPtr<NineSlice> background;
        RefPtr<Node> label;
        std::optional<std::string> title;
        std::optional<Color3B> color;
    };

    // Finds one part, named by a member pointer, for a state. If the selected state stores only a
    // colour, its colour is its own and its title comes from the normal state. A title set to ""
    // is still a stored title and hides the normal one. When neither state has the part, the
    // result is null or an empty optional.
    template <class Part>
    Part lookFor(unsigned state, Part Look::*part) const {
        for (unsigned candidate : {state, unsigned(kControlStateNormal)}) {
            auto found = m_looks.find(candidate);
            if (found != m_looks.end() && found->second.*part) return found->second.*part;
        }
        return {};
    }
    // Must run after any change to the looks, the sizes or the state, since nothing else updates
    // the child nodes.
    void arrange();

    // Keyed by ControlState value; a setter creates the entry if there is none.
    std::map<unsigned, Look> m_looks;
    // A margin is added on both sides, so the default widens the button by 16 and heightens it by
    // 4.
    Size m_preferredSize, m_margins{8, 2};
    Point m_labelAnchor{0.5f, 0.5f};
    bool m_zooms = true;
    std::optional<Point> m_restingScale;  // set while zoomed
};

}  // namespace engine
