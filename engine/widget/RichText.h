#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Texts, pictures and nodes that flow along lines, each centred on its line's height. Texts are shown as they stand,
// without markup. It is anchored at its centre, and its content size follows the elements.
class RichText : public Node {
public:
    RichText();
    static RichText* create() { return make<RichText>(); }

    void addText(const std::string& text, float fontSize, Color3B color = kWhite, std::uint8_t opacity = 255,
                 const std::string& fontName = {});
    // A picture that cannot be loaded is left out, with a logged error.
    void addImage(const std::string& file);
    // The node becomes a child, and takes the room of its scaled content size.
    void addNode(Node* node);
    void removeAllElements();

    // Above 0, lines wrap at this width, which is also the content width.
    float getWrapWidth() const { return m_wrapWidth; }
    void setWrapWidth(float width);

    // The texts, joined.
    std::string getPlainText() const;

    void onEnter() override;

protected:
    // Off the stage a text only reckons its size, which is what a list measuring its rows needs; its labels are made
    // once it is on the stage.
    void updateLayout() override;

private:
    struct Element {
        std::u32string text;  // one object character for a node
        RefPtr<Node> node;
        std::string fontName;
        float fontSize = 0;
        Color3B color;
        std::uint8_t opacity = 255;
    };

    Node* nodeFor(const Element& element, std::u32string_view part);
    static float heightOf(const Element& element);

    std::vector<Element> m_elements;
    ArrayOf<Node> m_labels;
    float m_wrapWidth = 0;
    bool m_placed = false;  // its labels are made and its pieces placed for what it holds
};

}  // namespace engine
