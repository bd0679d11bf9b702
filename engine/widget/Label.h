#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

enum class TextAlignment { kLeft, kCenter, kRight };
enum class VerticalAlignment { kTop, kCenter, kBottom };

// Any node that shows a text: TtfLabel, RichLabel, BitmapLabel or AtlasLabel. It is anchored at its centre, and its
// content size follows the text.
class Label : public Node {
public:
    Label() { setAnchorPoint({0.5f, 0.5f}); }

    const std::string& getString() const { return m_text; }
    virtual void setString(const std::string& text) { restyle(m_text, text); }
    // The text as a reader sees it, without any markup.
    virtual std::string getPlainText() const { return m_text; }

    // A width above 0 wraps the text. A side above 0 is also the content size, within which the text is aligned.
    const Size& getDimensions() const { return m_dimensions; }
    void setDimensions(const Size& dimensions) { restyle(m_dimensions, dimensions); }
    TextAlignment getHorizontalAlignment() const { return m_horizontalAlignment; }
    void setHorizontalAlignment(TextAlignment alignment) { restyle(m_horizontalAlignment, alignment); }
    VerticalAlignment getVerticalAlignment() const { return m_verticalAlignment; }
    void setVerticalAlignment(VerticalAlignment alignment) { restyle(m_verticalAlignment, alignment); }

protected:
    template <class T>
    void restyle(T& field, const T& value) {
        if (field == value) return;
        field = value;
        invalidateLayout();
    }
    // Sets the content size for a text of that size, and returns the y of the text's top.
    float fitContent(Size text);
    // The x at which a line of that width starts.
    float lineStart(float width) const;

private:
    std::string m_text;
    Size m_dimensions;
    TextAlignment m_horizontalAlignment = TextAlignment::kLeft;
    VerticalAlignment m_verticalAlignment = VerticalAlignment::kTop;
};

}  // namespace engine
