#pragma once

#include "engine/scene/Node.h"
#include "host/Device.h"

namespace engine {
class Label;
}

namespace host {

// Edits a text in the field that asked for it, or in a box of its own. It removes itself when it reports.
class TextDialog : public engine::Node {
public:
    enum class Key { kLeft, kRight, kHome, kEnd, kBackspace, kDelete };

    // An empty `box` puts it in the middle of the screen.
    static TextDialog* create(const TextDialogRequest& request, engine::Rect box) {
        return engine::make<TextDialog>(request, box);
    }
    bool init(const TextDialogRequest& request, engine::Rect box);

    // Inserts at the caret what the input mode and the maximum length allow. The text that the dialog opened with
    // starts selected: the first typing or deletion replaces it, a caret key keeps it.
    void type(std::string_view text);
    void press(Key key);
    void clear();
    void accept();
    // Reports the text that it was opened with.
    void cancel();

private:
    bool allows(char32_t character) const;
    void refresh();
    void finish(std::string text);
    void placeSelection();

    TextDialogRequest m_request;
    engine::Rect m_box;
    std::u32string m_text;
    std::size_t m_caret = 0;
    engine::RefPtr<engine::Node> m_border, m_field, m_hint, m_selection;
    engine::RefPtr<engine::Label> m_label;
    bool m_onField = false;
    bool m_selected = false;
};

}  // namespace host
