#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

// A picture stretched to the content size with its corners intact, anchored at its centre. Corners that do not fit
// shrink in proportion.
class NineSlice : public Node {
public:
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;

        bool operator==(const Insets&) const = default;
    };

    NineSlice();
    static NineSlice* create() { return make<NineSlice>(); }
    // The name is a cached frame's or a picture file's. Null, with a logged error, when it is neither.
    static NineSlice* create(const std::string& name) { return make<NineSlice>(name); }
    static NineSlice* createWithSpriteFrame(SpriteFrame* frame) { return make<NineSlice>(frame); }
    using Node::init;
    bool init(const std::string& name);
    bool init(SpriteFrame* frame);

    SpriteFrame* getSpriteFrame() const { return m_frame; }
    // A node that has no size yet takes the picture's. Null changes nothing.
    void setSpriteFrame(SpriteFrame* frame);
    Size getOriginalSize() const;

    const Size& getPreferredSize() const { return getContentSize(); }
    void setPreferredSize(const Size& size) { setContentSize(size); }

    // The borders that do not stretch, in pixels. With all four at 0 each is a third of the picture.
    const Insets& getInsets() const { return m_insets; }
    void setInsets(const Insets& insets) { m_insets = insets; }
    // The same as the part that does stretch, from the picture's top left; empty for thirds.
    Rect getCapInsets() const;
    void setCapInsets(const Rect& middle);

    void draw() override;

private:
    RefPtr<SpriteFrame> m_frame;
    Insets m_insets;
};

}  // namespace engine
