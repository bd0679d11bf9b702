/*
 * Shows the text in one label and the placeholder in another, and collects the text and input
 * settings in `m_request`. `openKeyboard` adds the place, font size and color, then hands the
 * request to the dialog together with `hideText`, which takes both labels out of view.
 * `onEndEditing` brings them back, the placeholder only if there is no text.
 */
#include "components/DEditBoxImpl.h"
#include "engine/render/View.h"
#include "engine/widget/TtfLabel.h"

namespace {

constexpr float kInset = 5, kRoomAroundFont = 12, kRoomAroundText = 30;

// Two labels in the box; all typing happens in the device's dialog.
class DEditBoxImplAndroid : public DEditBoxImpl {
public:
    DEditBoxImplAndroid(engine::Node* box, engine::Size size)
        : m_box(box), m_label(addLabel(size)), m_placeholder(addLabel(size)) {
        // The text gets a fixed area to wrap in: 270 points wide in a box of 300. The placeholder
        // gets none.
        m_label->setDimensions({size.width - kRoomAroundText, size.height});
        m_placeholder->setColor(engine::kGray);
        m_placeholder->setVisible(false);
    }

    const std::string& getText() const override { return m_request.text; }

    void setText(const std::string& text) override {
        // The argument may be this very string, as when `setInputFlag` calls; assigning it to
        // itself changes nothing.
        m_request.text = text;
        m_placeholder->setVisible(text.empty());
        bool secret = m_request.flag == engine::kEditBoxInputFlagPassword;
        // The dots go to the label alone, while the request keeps the real text for `getText` and
        // the dialog. They are counted by character, so an "é" of two bytes shows one dot.
        m_label->setString(secret ? engine::encodeUtf8(std::u32string(engine::utf8Length(text), U'●')) : text);
    }

    void setPlaceHolder(const std::string& text) override {
        m_placeholder->setString(text);
        if (!text.empty() && getText().empty()) m_placeholder->setVisible(true);
    }

    void setFont(const std::string& name, int size) override {
        m_label->setFontName(name);
        m_label->setFontSize(size);
        // The placeholder follows the text's font, so a font of its own has to be set after this
        // call.
        setPlaceholderFont(name, size);
    }

    void setPlaceholderFont(const std::string& name, int size) override {
        m_placeholder->setFontName(name);
        m_placeholder->setFontSize(size);
    }

    void setFontColor(engine::Color3B color) override { m_label->setColor(color); }
    void setPlaceholderFontColor(engine::Color3B color) override { m_placeholder->setColor(color); }
    void setInputMode(engine::EditBoxInputMode mode) override { m_request.mode = mode; }
    void setReturnType(engine::KeyboardReturnType type) override { m_request.returnType = type; }
    void setMaxLength(int length) override { m_request.maxLength = length; }

    void setInputFlag(engine::EditBoxInputFlag flag) override {
        // Stored first, because `setText` reads the flag to choose between dots and plain text.
        m_request.flag = flag;
        // A text that has just become a password must not stay readable.
        if (!getText().empty()) setText(getText());
    }

    // The dialog gets the box's top left corner, and its size without the node's own scale.
    void openKeyboard(Callback<const std::string&> onResult) override {
        const engine::View& view = engine::View::shared();
        engine::Rect world = m_box->worldBoundingBox();
        m_request.place = view.worldToPixels({{world.minX(), world.maxY()}, m_box->getContentSize()});
        // The place is in pixels, so the font size is scaled to match: 24 at a scale of 2 becomes
        // 48.
        m_request.fontSize = m_label->getFontSize() * view.getScale();
        m_request.color = m_label->getColor();
        engine::TextInput::open(m_request, std::move(onResult), {this, &DEditBoxImplAndroid::hideText});
    }

    void onEndEditing() override {
        m_label->setVisible(true);
        m_placeholder->setVisible(getText().empty());
    }

private:
    // In a box 60 high the font size is 60 - 12 = 48, and the label's top left corner lies at (5,
    // 55).
    engine::TtfLabel* addLabel(engine::Size size) const {
        auto* label = engine::TtfLabel::create("", "", size.height - kRoomAroundFont);
        label->setAnchorPoint({0, 1});
        label->setPosition(kInset, size.height - kInset);
        m_box->addChild(label);
        return label;
    }

    void hideText() {
        m_label->setVisible(false);
        m_placeholder->setVisible(false);
    }

    // Declared before the labels, since members are initialized in this order and `addLabel`
    // already uses it. It is weak because the box owns this object.
    WeakRef<engine::Node> m_box;
    RefPtr<engine::TtfLabel> m_label, m_placeholder;
    engine::TextRequest m_request;
};

}  // namespace

DEditBoxImpl* __createSystemEditBox(engine::Node* box, engine::Size size) {
    return engine::construct<DEditBoxImplAndroid>(box, size);
}
