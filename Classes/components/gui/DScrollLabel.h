#pragma once

#include "components/DLayer.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/TtfLabel.h"

// A long text in an area that scrolls vertically.
class DScrollLabel : public DLayer {
public:
    static DScrollLabel* create(const std::string& text, const std::string& font, float fontSize,
                                engine::TextAlignment alignment, engine::Size size) {
        return engine::make<DScrollLabel>(text, font, fontSize, alignment, size);
    }
    // False when it has been built already.
    bool init(const std::string& text, const std::string& font, float fontSize, engine::TextAlignment alignment,
              engine::Size size);

    // Shows its top.
    void setText(const std::string& text);

private:
    RefPtr<engine::ScrollView> m_scrollView;
    RefPtr<engine::TtfLabel> m_label;
};
