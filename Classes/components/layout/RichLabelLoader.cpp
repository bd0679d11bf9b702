/*
 * Builds rich labels from layouts. The font is applied first, then the properties shared with
 * other labels, then shadow and stroke. The effect settings live in the loader, not in the label:
 * keepEffects updates them before parseProperties puts them on the label.
 */
#include "engine/layout/StandardLoaders.h"
#include "engine/widget/RichLabel.h"

namespace {

using namespace engine;

// Shadow and stroke settings stay as last read, from one label of a layout to the next.
class RichLabelLoader : public LabelLoader {
    Node* createNode(const LayoutProperties&) override { return RichLabel::create(); }

    void parseProperties(Node* node, const LayoutProperties& properties) override {
        auto* label = static_cast<RichLabel*>(node);
        properties.apply("fontName", label, &RichLabel::setFontName);
        properties.apply("fontSize", label, &RichLabel::setFontSize);
        LabelLoader::parseProperties(label, properties);
        keepEffects(properties);

        // Read after LabelLoader::parseProperties, so that a colour applied there becomes the fill
        // colour.
        label->setFontFillColor(label->getColor());
        if (m_enableShadow) label->enableShadow(m_shadowOffset, m_shadowColor, m_shadowBlur);
        if (m_enableStroke)
            label->enableStroke(m_strokeUsingTextColor ? label->getColor() : m_strokeColor, m_strokeSize);
    }

    void keepEffects(const LayoutProperties& properties) {
        // The kept value serves as its own default. After a label with enableShadow true and
        // shadowBlur 2, a label that names neither gets the same shadow; enableShadow false ends
        // it.
        auto keep = [&](const char* name, auto& value) { value = properties.get(name, value); };
        keep("enableShadow", m_enableShadow);
        keep("shadowOffset", m_shadowOffset);
        keep("shadowColor", m_shadowColor);
        keep("shadowBlur", m_shadowBlur);
        keep("enableStroke", m_enableStroke);
        keep("strokeUsingTextColor", m_strokeUsingTextColor);
        keep("strokeColor", m_strokeColor);
        keep("strokeSize", m_strokeSize);
    }

    // The first label starts with no effects.
    bool m_enableShadow = false, m_enableStroke = false, m_strokeUsingTextColor = false;
    Point m_shadowOffset;
    Color4B m_shadowColor;
    Color3B m_strokeColor;
    float m_shadowBlur = 0, m_strokeSize = 0;
};

const LayoutType<RichLabelLoader> kRichLabel{"RichLabel"};

}  // namespace
