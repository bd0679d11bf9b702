#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"

namespace battle {
class BattleDialogInfo;
}
namespace engine {
class RichLabel;
class TtfLabel;
}  // namespace engine

// The dialogue box of story scenes: a portrait on the left or the right, one line of rich text and its voice. The
// screen targets the next button to go on.
class StoryTalk : public engine::Node, public LayoutOwner {
public:
    static StoryTalk* create() { return engine::make<StoryTalk>(); }

    // No line clears the portraits.
    void showInfo(const battle::BattleDialogInfo* line);
    // Stops and frees the voice of the line on show.
    void stopVoice();

    engine::TtfLabel* getDialogLabel() const { return m_pDialogLabel; }
    engine::MenuItem* getNextDialogButton() const { return m_pNextDialogButton; }
    Node* getContainerLeft() const { return m_pContainerLeft; }
    Node* getContainerRight() const { return m_pContainerRight; }

private:
    void bind(LayoutBinder& layout) override;
    void replaceTemplate();
    void playVoice(const std::string& sound);

    RefPtr<Node> m_pContainerLeft, m_pContainerRight;
    RefPtr<engine::TtfLabel> m_pDialogLabel;
    RefPtr<engine::MenuItem> m_pNextDialogButton;
    RefPtr<engine::RichLabel> m_pRichDialogLabel;
    // Where the text stands for a speaker on the left, and on the right.
    std::pair<float, float> m_textX;
    bool m_bFirstShow = true;
    std::string m_sSoundFile;
    unsigned m_uSoundId = 0;
};
