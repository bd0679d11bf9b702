/*
 * Takes a short text, limits and filters it, and sends it by the request that fits the message
 * type. The owner sets the name, user id and type after creation; the input field reports finished
 * edits through editBoxReturn, which rewrites the text and updates the send button. A tap on send
 * checks the text again and passes it on, and a successful reply closes the popup. Closing goes
 * through the delegate if there is one.
 */
#include "scenes/game/friends/FriendsMessageView.h"

#include "components/BaseTips.h"
#include "components/MyTextFieldTTF.h"
#include "components/gui/DButton.h"
#include "engine/base/Text.h"
#include "engine/scene/Director.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/config/FilterModel.h"
#include "model/friends/FriendsModel.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"

namespace {

constexpr float kFontSize = 12;

std::string filtered(const std::string& text) { return models()->getFilterModel()->filter(text); }

}  // namespace

bool FriendsMessageView::init() {
    // The layout comes first because the field takes its size from m_pContainer, which bind fills.
    if (!DPopup::init(true) || !addLayout(kLayout)) return false;
    const engine::Size window = engine::Director::shared()->getWinSize();
    m_input = MyTextFieldTTF::textFieldWithPlaceHolder(localText("FriendMsgCount"), m_pContainer->getContentSize(),
                                                       engine::TextAlignment::kLeft, "Arial",
                                                       kFontSize * std::min(window.width, window.height) / 320);
    if (!m_input) return false;
    m_input->setMaxLength(kMaxBytes);
    m_input->setDelegate(this);
    m_input->setFontColor({56, 40, 24});
    m_input->setAnchorPoint({});
    m_input->setTouchEnabled(true);
    m_pContainer->addChild(m_input);
    // Needs both the bound button and the field, so it runs last.
    showSendReady();
    return true;
}

void FriendsMessageView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pTTFName", m_pTTFName);
    layout.member("m_pSend", m_pSend);
    layout.menu("callBackClose", &FriendsMessageView::callBackClose);
    layout.menu("callBackSend", &FriendsMessageView::callBackSend);
}

void FriendsMessageView::setName(const std::string& name) { m_pTTFName->setString(name); }

// Whole characters only, however many bytes each takes.
void FriendsMessageView::editBoxReturn(DEditBox* box) {
    const std::string& text = box->getText();
    // The text is cut before it is filtered. With 89 one-byte letters and a three-byte character,
    // 92 bytes, the limit of 90 falls inside the last character, so 89 bytes remain.
    box->setText(filtered(text.size() > kMaxBytes ? engine::utf8CutBytes(text, kMaxBytes) : text));
    showSendReady();
}

// With nothing written, sending takes its tap to say so.
void FriendsMessageView::showSendReady() {
    // Judged on the filtered text, as in callBackSend, so button and tap agree. Only spaces count
    // as blank.
    m_pSend->getButton()->setReady(filtered(m_input->getString()).find_first_not_of(' ') != std::string::npos);
}

void FriendsMessageView::callBackSend() {
    const std::string text = filtered(m_input->getString());
    if (text.find_first_not_of(' ') == std::string::npos) return tips()->alert(localText("MessageError"));
    // Without an addressee the tap ends silently.
    if (!m_userID) return;
    if (m_type == mail::kMailTypeFriend) {
        // The wait applies to friend mail alone. A nonzero one is shown to the player, and the
        // text stays in the field for a later try.
        if (unsigned wait = models()->getFriendsModel()->getMsgCD()) {
            return tips()->alert(localText("FriendMessageCD%u", wait));
        }
        httpClient()->friendSendMail(m_userID, text, {this, &FriendsMessageView::onSent});
    } else if (m_type == mail::kMailTypeMessage) {
        httpClient()->guildMsg(m_userID, text, {this, &FriendsMessageView::onSent});
    }
}

void FriendsMessageView::onSent(JsonView, JsonView reply) {
    // After a failure the popup stays open with its text, and a late reply does not close a popup
    // that has already left the screen.
    if (succeeded(reply) && isRunning()) callBackClose();
}

void FriendsMessageView::callBackClose() {
    // The delegate closes the popup by its own navigation, so its state stays right. With none, or
    // one already gone, the popup closes itself.
    if (m_delegate) return m_delegate->FriendsNavigateTo(kFriendsNavClosePopup);
    closePopup();
}
