#pragma once

#include <optional>

#include "components/DLayerModal.h"
#include "components/LayoutOwner.h"

namespace engine {
class EditBox;
class TtfLabel;
}  // namespace engine

namespace host {

// What a stand-in plug-in shows in place of a platform's own screens: above the game, and above its busy layer.
class StandInDialog : public DLayerModal, public LayoutOwner {
public:
    struct Choice {
        std::string textKey;
        Callback<> action = {};
        bool onBackKey = false;  // the back key makes it, as a platform's screen takes the key before the game
    };

    // Up to three choices, the foremost first. Each closes the dialog.
    static StandInDialog* show(const std::string& titleKey, const std::string& message, std::vector<Choice> choices);
    bool init(const std::string& titleKey, const std::string& message, std::vector<Choice> choices);
    // Gives the back key to the topmost dialog on show, which makes its choice for the key; false when none shows.
    static bool takeBackKey();

    // Shows a field below the message.
    engine::EditBox* addField(const std::string& text, const std::string& placeholder);

private:
    static constexpr std::size_t kMostChoices = 3;

    void bind(LayoutBinder& layout) override;
    void choose(const Callback<>& action);

    RefPtr<engine::TtfLabel> m_pTitle, m_pMessage;
    RefPtr<Node> m_pField;
    std::array<RefPtr<engine::MenuItem>, kMostChoices> m_pChoices;
    std::array<RefPtr<engine::TtfLabel>, kMostChoices> m_pChoiceLabels;
    std::optional<Callback<>> m_backAction;  // none when the key only stays with the dialog
};

// Puts a node of the design size over the game, and below the device's own panels.
void showOverGame(engine::Node* node);

}  // namespace host
