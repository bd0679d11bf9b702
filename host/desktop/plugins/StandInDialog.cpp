/*
 * Fills a fixed layout with a title, a message and up to three buttons, and puts it in the
 * director's overlay. A button and the back key both end in choose, which closes the dialog and
 * then runs the action. The overlay's children are the only list of open dialogs, and takeBackKey
 * searches it.
 */
#include "host/desktop/plugins/StandInDialog.h"

#include "components/DesignSize.h"
#include "components/TouchPriority.h"
#include "engine/scene/Director.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/TtfLabel.h"
#include "utils/Lang.h"

namespace host {
namespace {

constexpr float kFieldFontSize = 26;
constexpr int kLongestField = 16;

}  // namespace

void showOverGame(engine::Node* node) {
    auto* director = engine::Director::shared();
    // Centres the design area: in a window 100 wider than the design, x becomes 50.
    node->setPosition(director->getWinSize().center() - kDesignSize.center());
    director->getOverlay()->addChild(node, -1);
}

StandInDialog* StandInDialog::show(const std::string& titleKey, const std::string& message,
                                   std::vector<Choice> choices) {
    auto* dialog = engine::make<StandInDialog>(titleKey, message, std::move(choices));
    if (dialog) showOverGame(dialog);
    return dialog;
}

void StandInDialog::bind(LayoutBinder& layout) {
    layout.member("m_pTitle", m_pTitle);
    layout.member("m_pMessage", m_pMessage);
    layout.member("m_pField", m_pField);
    layout.members("m_pChoice{}", m_pChoices);
    layout.members("m_pChoiceLabel{}", m_pChoiceLabels);
}

bool StandInDialog::init(const std::string& titleKey, const std::string& message, std::vector<Choice> choices) {
    if (!DLayerModal::init() || !addLayout("ui/ccb/standin/dialog")) return false;
    // One step ahead of the busy layer, so that the dialog gets its touches even while that layer
    // blocks the game.
    setTouchPriority(kTouchPriorityBusy - 1);
    m_pTitle->setString(localText(titleKey));
    m_pMessage->setString(message);
    // Goes over the buttons, not the choices: with two choices the third button is hidden, and a
    // fourth choice would be ignored.
    for (std::size_t i = 0; i < kMostChoices; ++i) {
        m_pChoices[i]->setVisible(i < choices.size());
        if (i >= choices.size()) continue;
        m_pChoiceLabels[i]->setString(localText(choices[i].textKey));
        m_pChoices[i]->setCallback({this, [this, action = choices[i].action] { choose(action); }});
        // If several choices are marked, the last one takes the key.
        if (choices[i].onBackKey) m_backAction = choices[i].action;
    }
    return true;
}

bool StandInDialog::takeBackKey() {
    engine::Node* overlay = engine::Director::shared()->getOverlay();
    if (!overlay) return false;
    const auto& shown = overlay->getChildren();
    // Runs from the last child, the topmost, down to 0; the test comes before the decrement, so
    // the unsigned index ends the loop without wrapping.
    for (unsigned index = shown.size(); index-- > 0;) {
        // Holds the dialog, since choose removes it from the overlay while its own action is still
        // to run.
        RefPtr<StandInDialog> dialog = dynamic_cast<StandInDialog*>(shown.at(index));
        if (!dialog || !dialog->isVisible()) continue;
        if (dialog->m_backAction) dialog->choose(*dialog->m_backAction);
        // The key is used up even when no choice is marked for it, so it doesn't reach the game
        // behind.
        return true;
    }
    return false;
}

engine::EditBox* StandInDialog::addField(const std::string& text, const std::string& placeholder) {
    auto* box = engine::EditBox::create(m_pField->getContentSize());
    box->setFont("", kFieldFontSize);
    box->setMaxLength(kLongestField);
    box->setPlaceHolder(placeholder);
    box->setText(text);
    box->setAnchorPoint({0, 0});
    m_pField->addChild(box);
    m_pField->setVisible(true);
    return box;
}

void StandInDialog::choose(const Callback<>& action) {
    // Closing comes first, so that the action can open another dialog; LocalAccount::login refuses
    // while the old one has a parent.
    removeFromParent();
    action();
}

}  // namespace host
