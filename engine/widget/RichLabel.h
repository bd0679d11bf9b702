#pragma once

#include "engine/widget/TtfLabel.h"

namespace engine {

// Text with markup: [color=AARRGGBB]...[/color] and [b]...[/b], which nest, and \[ and \] for the brackets themselves.
// Anything else in brackets is shown as it stands. Coloured parts keep their colour whatever the node's is.
class RichLabel : public TtfLabel {
public:
    static RichLabel* create() { return make<RichLabel>(); }
    static RichLabel* create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions = {},
                             TextAlignment horizontal = TextAlignment::kLeft,
                             VerticalAlignment vertical = VerticalAlignment::kTop) {
        return make<RichLabel>(text, fontName, fontSize, dimensions, horizontal, vertical);
    }

    // An empty label with the looks and the place of a plain one, which it replaces in its parent.
    static RichLabel* replacing(TtfLabel* plain);

    std::string getPlainText() const override;

protected:
    StyledText styledText() const override;
    Color3B displayedFill() const override;
};

}  // namespace engine
