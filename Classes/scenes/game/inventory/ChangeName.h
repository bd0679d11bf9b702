#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "engine/widget/EditBox.h"
#include "utils/JsonView.h"

class DButton;

// The new player name, chosen with the rename item; it starts with a name that the server proposes.
class ChangeName : public DLayer, public LayoutOwner, public engine::EditBoxDelegate {
public:
    static ChangeName* create() { return engine::make<ChangeName>(); }
    bool init();

    void editBoxReturn(engine::EditBox* box) override;

private:
    void bind(LayoutBinder& layout) override;
    void randNameCallBack();
    void onRandName(JsonView args, JsonView reply);
    void submitCallBack();
    void finishStep(JsonView args, JsonView reply);
    void cancelCallBack();

    RefPtr<DButton> m_pSubmitButton;
    RefPtr<engine::Node> m_pContainer;
    RefPtr<engine::MenuItem> m_cancel;
    RefPtr<engine::EditBox> m_editBox;
};

// At most that many characters of UTF-8, cut at whole characters.
std::string cutToCharacters(std::string text, std::size_t most);
