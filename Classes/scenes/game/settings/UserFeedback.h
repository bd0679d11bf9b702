#pragma once

#include "components/DEditBox.h"
#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "utils/JsonView.h"

class DButton;
class MyTextFieldTTF;

// What the player writes to the game's keepers: at least ten characters, sent, or cleared.
class UserFeedback : public DLayer, public LayoutOwner, public DEditBoxDelegate {
public:
    static UserFeedback* create() { return engine::make<UserFeedback>(); }
    bool init();
    void reset();

    void onExit() override;
    // Until the text is long enough, sending takes its tap to say so.
    void editBoxTextChanged(DEditBox* box, const std::string& text) override;
    void editBoxReturn(DEditBox*) override {}

private:
    void bind(LayoutBinder& layout) override;
    void inputCallBack();
    void sendCallBack();
    void onSent(JsonView args, JsonView reply);

    RefPtr<DButton> m_pSend, m_pReset;
    RefPtr<engine::Node> m_pContainer, m_pNodeService;
    RefPtr<MyTextFieldTTF> m_text;
};
