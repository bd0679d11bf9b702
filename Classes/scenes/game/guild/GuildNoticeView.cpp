/*
 * Edits the guild's announcement in a popup. init puts a text field into the layout's container
 * and fills it from the model; Enter sends the text, and the popup closes when the server accepts
 * it. A failed request leaves it open with the text still in place.
 */
#include "scenes/game/guild/GuildNoticeView.h"

#include <cmath>

#include "components/BaseTips.h"
#include "components/DesignSize.h"
#include "components/gui/DButton.h"
#include "engine/base/Text.h"
#include "engine/widget/Label.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/guild/GuildModel.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"

namespace {

constexpr float kFontSize = 12;

}  // namespace

bool GuildNoticeView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/guild/guildNotice")) return false;
    // The layout's own message is hidden, as the text field takes over the showing of the text.
    m_pMessage->setVisible(false);
    m_text = MyTextFieldTTF::textFieldWithPlaceHolder("", m_pContainer->getContentSize(), engine::TextAlignment::kLeft,
                                                      "Arial", std::trunc(scaledFontSize(kFontSize)));
    if (!m_text) return false;
    m_text->setMaxLength(int(kLongestText));
    m_text->setDelegate(this);
    m_text->setString(models()->getGuildModel()->getGuildInfo()->getAnnouncement());
    m_text->setFontColor(engine::kBlack);
    m_text->setAnchorPoint({0, 0});
    m_text->setDEditBoxContainer(m_pContainer);
    m_pContainer->addChild(m_text);
    m_pEnter->getButton()->setCallback({this, &GuildNoticeView::callBackEnter});
    m_pCancel->getButton()->setCallback({this, &GuildNoticeView::callBackClose});
    return true;
}

void GuildNoticeView::bind(LayoutBinder& layout) {
    layout.member("guild_edit_enter", m_pEnter);
    layout.member("guild_edit_cancel", m_pCancel);
    layout.member("m_pContainer", m_pContainer);
    layout.member("guild_message", m_pMessage);
    layout.menu("guild_edit_close", &GuildNoticeView::callBackClose);
}

void GuildNoticeView::onEnter() {
    DLayer::onEnter();
    // Read on each entry rather than in init, so a position changed since creation counts. Other
    // members can read but not send.
    const unsigned position = models()->getGuildModel()->getSelfInfo()->getPosition();
    m_pEnter->getButton()->setEnabled(position == guild::GuildPositionAssistant ||
                                      position == guild::GuildPositionPresident);
}

// Whole characters only, where a byte cut would split one.
void GuildNoticeView::editBoxReturn(DEditBox* box) { box->setText(engine::utf8CutBytes(box->getText(), kLongestText)); }

void GuildNoticeView::callBackEnter() {
    const std::string text = m_text->getString();
    // An empty announcement is refused here and no request is sent.
    if (text.empty()) return BaseTips::sharedTips()->alert(localText("GuildAnnouncementError"));
    httpClient()->guildUpdate(text, {this, &GuildNoticeView::sendCallBack});
}

void GuildNoticeView::sendCallBack(JsonView, JsonView reply) {
    // The player may have closed the popup before the reply came; it is then no longer running and
    // must not be removed again.
    if (succeeded(reply) && isRunning()) removeFromParent();
}
