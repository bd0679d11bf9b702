#include "engine/widget/Label.h"

namespace engine {

// Both alignments count 0, 1 and 2 halves of the room that is left.

float Label::fitContent(Size text) {
    Size size(m_dimensions.width > 0 ? m_dimensions.width : std::ceil(text.width),
              m_dimensions.height > 0 ? m_dimensions.height : text.height);
    setContentSize(size);
    return size.height - (size.height - text.height) * static_cast<int>(m_verticalAlignment) / 2;
}

float Label::lineStart(float width) const {
    return (getContentSize().width - width) * static_cast<int>(m_horizontalAlignment) / 2;
}

}  // namespace engine
