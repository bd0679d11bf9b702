#pragma once

#include "engine/widget/EditBox.h"
#include "scenes/game/tutorials/steps/StepEnForce.h"
#include "utils/JsonView.h"

class DButton;

// The player names himself, starting from a name that the server proposes; the server keeps the name with the step.
class InputName : public StepEnForce, public engine::EditBoxDelegate {
public:
    void editBoxReturn(engine::EditBox* box) override;

protected:
    void loadUI() override;
    void finishStep() override;
    bool dTouchBegan(engine::Touch* touch, bool* stop = nullptr) override;

private:
    void bind(LayoutBinder& layout) override;
    void randNameCallBack();
    void onRandName(JsonView args, JsonView reply);
    void takeName(const std::string& typed);
    void submitCallBack() { finishStep(); }

    RefPtr<engine::EditBox> m_editBox;
    RefPtr<DButton> m_pSubmitButton;
    RefPtr<engine::Node> m_pContainer;
    // The name was cut in the frame given, and the player has not touched the screen since.
    bool m_cutUnseen = false;
    unsigned m_cutFrame = 0;
};
