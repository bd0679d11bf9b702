/*
 * Runs the feedback form: a text field, a send button that looks ready from ten characters on, and
 * a reset. Changes of the text arrive through editBoxTextChanged, which the code also calls itself
 * after setting the text. The text is cleared by the reset button, by a successful reply and by
 * leaving the page.
 */
#include "scenes/game/settings/UserFeedback.h"

#include "components/BaseTips.h"
#include "components/DesignSize.h"
#include "components/MyTextFieldTTF.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/platform/PlatformModel.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"

namespace {

constexpr float kFontSize = 11;
constexpr unsigned kShortest = 10;

// Every byte that does not continue a character begins one.
unsigned characters(const std::string& text) {
    // Counts UTF-8 characters, not bytes: é is C3 A9, where C3 masks to C0 and counts, while A9
    // masks to 80 and does not. Ten accented letters thus pass the minimum just as ten plain ones
    // do.
    return unsigned(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

bool UserFeedback::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/settings/feedback")) return false;
    m_pSend->getButton()->setCallback({this, &UserFeedback::sendCallBack});
    m_pReset->getButton()->setCallback({this, &UserFeedback::reset});
    m_text = MyTextFieldTTF::textFieldWithPlaceHolder(localText("write"), m_pContainer->getContentSize(),
                                                      engine::TextAlignment::kLeft, "Arial", scaledFontSize(kFontSize));
    if (!m_text) return false;
    m_text->setFontColor(engine::kBlack);
    m_text->setAnchorPoint({0, 0});
    m_pContainer->addChild(m_text);
    m_text->setDEditBoxContainer(m_pContainer);
    m_text->setDelegate(this);
    // Puts the send button into its shut look, as no change of text has been reported yet.
    editBoxTextChanged(m_text, "");
    m_pNodeService->setVisible(!models()->getPlatformModel()->getConfig()->getIsHideService());
    return true;
}

void UserFeedback::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pSend", m_pSend);
    layout.member("m_pReset", m_pReset);
    layout.member("m_pNodeService", m_pNodeService);
    layout.menu("inputCallBack", &UserFeedback::inputCallBack);
}

void UserFeedback::onExit() {
    DLayer::onExit();
    // Clears the draft on leaving, so the page is empty when it is opened again.
    reset();
}

void UserFeedback::reset() {
    m_text->setString("");
    editBoxTextChanged(m_text, "");
}

void UserFeedback::editBoxTextChanged(DEditBox*, const std::string& text) {
    m_pSend->getButton()->setReady(characters(text) >= kShortest);
}

void UserFeedback::inputCallBack() { m_text->attachWithIME(); }

void UserFeedback::sendCallBack() {
    // The length is tested again because setReady changes the button's look but does not stop the
    // tap; a short text gets a tip and the keyboard back.
    if (characters(m_text->getString()) < kShortest) {
        tips()->alert(localText("shortWrite"));
        return inputCallBack();
    }
    httpClient()->addFeedBack(m_text->getString(), {this, &UserFeedback::onSent});
}

void UserFeedback::onSent(JsonView, JsonView reply) {
    // The reply may come after the page was left; then there is no tip, and onExit has already
    // cleared the text. A failed reply keeps the text for another try.
    if (!succeeded(reply) || !isRunning()) return;
    tips()->alert(localText("send"));
    reset();
}
