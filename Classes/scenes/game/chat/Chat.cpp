/*
 * Runs the chat window: one text field, one recording button and three tabbed pages for the world,
 * guild and private channels. Everything goes through the chat model: sends leave by the selected
 * tab, and the model's notifications clear the field or lead to the next delayed pull. init builds
 * the pages and controls, onEnter subscribes and starts the first pulls a frame later, and onExit
 * cancels whatever pull is still waiting. The selected tab, kept in m_tab, decides where text,
 * emoticons and recordings go. The emoticon picker and the recording animation share one overlay,
 * so starting a recording clears the picker away.
 */
#include "scenes/game/chat/Chat.h"

#include "armature/Armature.h"
#include "components/BaseTips.h"
#include "components/DesignSize.h"
#include "components/MyTextFieldTTF.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/scene/Director.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/chat/ChatEvents.h"
#include "model/chat/ChatModel.h"
#include "model/config/ConfigModel.h"
#include "model/friends/FriendsEvents.h"
#include "model/friends/FriendsModel.h"
#include "model/guild/GuildEvents.h"
#include "model/guild/GuildModel.h"
#include "model/item/ItemEvents.h"
#include "model/item/ItemModel.h"
#include "scenes/game/chat/ChatEmoticon.h"
#include "scenes/game/chat/ChatPrivateView.h"
#include "scenes/game/chat/ChatRecordButton.h"
#include "scenes/game/chat/ChatView.h"
#include "utils/Lang.h"

using namespace chat;

namespace {

// The strip ends this far from the page's right edge: three tabs of 120 then lie centred over the 540 of the page.
constexpr float kTabMargin = 90, kTabRoom = 20, kInputFontSize = 12;
// In the order of the pages array in init, which takes its captions by the same index. Each is a
// picture's file name under ui/common without ".png", so the spelling has to match the file.
constexpr const char* kTabCaptions[] = {"font_sheet_wrold", "font_sheet_guild", "font_sheet_private"};

// Looked up in the configuration at each call; the id of the item whose count the window shows and
// which a recording for the world channel requires.
unsigned chatItem() { return configUInt("ITEM_CHAT"); }

// Cut at a byte limit without splitting a character, of whatever length.
std::string cutToBytes(const std::string& text, std::size_t limit) {
    // With a limit of 10, four characters of three bytes each (12 bytes) come back as three (9
    // bytes); text of exactly 10 bytes is returned whole.
    return text.size() > limit ? engine::utf8CutBytes(text, limit) : text;
}

}  // namespace

// The layout comes first, because the fields that the rest of the method uses are filled from it.
// A false return means that the layout, the input, a page or the recording button could not be
// made.
bool Chat::init(int tab, unsigned peerUid) {
    if (!DPopup::init(true) || !addLayout(kLayout)) return false;
    m_pSend->getButton()->setCallback({this, &Chat::menuCallback});
    m_pClose->getButton()->setCallback({this, &Chat::menuCallback});
    m_pPrivateBack->setCallback({this, &Chat::menuPrivateBackCallback});
    m_pPrivateBack->setVisible(false);

    const engine::Size window = engine::Director::shared()->getWinSize();
    // The font grows with the shorter side of the window, 12 for every 320, rounded down: a side
    // of 640 gives 24, one of 540 gives 20 (from 20.25).
    m_input = MyTextFieldTTF::textFieldWithPlaceHolder(
        localText("ChatPlaceHolder"), m_pMsgContainer->getContentSize(), engine::TextAlignment::kLeft, "Arial",
        std::floor(std::min(window.width, window.height) / 320 * kInputFontSize));
    if (!m_input) return false;
    m_input->setMaxLength(kMaxBytes);
    m_input->setDelegate(this);
    m_input->setFontColor({0, 0, 0});
    m_input->setPlaceholderFontColor({166, 166, 166});
    m_input->setAnchorPoint({});
    m_input->setDEditBoxContainer(m_pMsgContainer);
    m_input->setTouchEnabled(true);
    m_pMsgContainer->addChild(m_input);

    const engine::Size area = m_pContainer->getContentSize();
    // The tab view takes the container's place and width but is 20 higher, which leaves room for
    // the strip: a container of 540 by 700 gives 540 by 720. Its position is in the coordinates of
    // the container's parent, which is why it is added there and not to the container.
    m_tabs = DTabView::create({m_pContainer->getPosition(), {area.width, area.height + kTabRoom}}, kTabMargin);
    m_world = ChatView::create(kChatChannelWorld, area);
    m_guild = ChatView::create(kChatChannelGuild, area);
    m_private = ChatPrivateView::create(peerUid);
    if (!m_tabs || !m_world || !m_guild || !m_private) return false;
    m_tabs->setTopMenuisLeftAlignment(false);
    m_tabs->setDelegate(this);
    m_private->setDelegate(this);
    // The order matters: a page's index here is stored in m_tab and compared with the kChatChannel
    // constants, so it must agree with them as well as with kTabCaptions.
    engine::Node* pages[] = {m_world, m_guild, m_private};
    for (unsigned index = 0; index < 3; ++index) {
        m_tabs->addTab(pages[index], "", "ui/common/sheet_bg.png", "ui/common/sheet_bg_h.png", "",
                       fmt::format("ui/common/{}.png", kTabCaptions[index]));
    }
    m_pContainer->getParent()->addChild(m_tabs);
    // Comes after the pages are added and the delegate is set, so that there is a page to select.
    // A tab out of range is brought to the nearest one: -1 opens the world page, 7 the private
    // one.
    m_tabs->selectedTab(static_cast<unsigned>(std::clamp(tab, 0, 2)));

    m_record = ChatRecordButton::create();
    if (!m_record) return false;
    const engine::Size button = m_record->getContentSize();
    m_record->setPosition(-button.width / 2, -button.height / 2);
    m_record->setBeforeCallBack({this, &Chat::recordBeforeCallback});
    m_record->setStartCallBack({this, &Chat::recordStartCallback});
    m_record->setCancelCallBack({this, &Chat::recordCancelCallback});
    m_record->setCompleteCallBack({this, &Chat::recordCompleteCallback});
    m_pRecordContainer->addChild(m_record);

    // Drawn above the rest of the window by its order of 1; it holds the emoticon picker and the
    // recording animation.
    m_overlay = engine::Node::create();
    m_overlay->setContentSize(kDesignSize);
    addChild(m_overlay, 1, 0);
    return true;
}

// The strings are the names used in the layout, so a rename on one side needs the same on the
// other.
void Chat::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pSend", m_pSend);
    layout.member("m_pClose", m_pClose);
    layout.member("m_pMsgContainer", m_pMsgContainer);
    layout.member("m_pChatItem", m_pChatItem);
    layout.member("m_pChatItemNum", m_pChatItemNum);
    layout.member("m_pRecordContainer", m_pRecordContainer);
    layout.member("m_pPrivateBack", m_pPrivateBack);
    layout.menu("playCallBack", &Chat::playCallBack);
    layout.menu("emoticonCallBack", &Chat::emoticonCallBack);
}

std::vector<std::string> Chat::layoutsAhead() const {
    return {kLayout,
            ChatViewCell::kLayout,
            ChatPrivateListCell::kLayout,
            ChatPrivateCell::kLayout,
            ChatEmoticon::kLayout,
            ChatEmoticonCell::kLayout};
}

void Chat::onEnter() {
    DPopup::onEnter();
    ChatModel* chat = models()->getChatModel();
    observe(chat, kChatGuildGetSuc, &Chat::guildGetSuc);
    observe(chat, kChatGuildSendSuc, &Chat::sendSuc);
    observe(chat, kChatWorldGetSuc, &Chat::worldGetSuc);
    observe(chat, kChatWorldSendSuc, &Chat::sendSuc);
    observe(chat, kChatPrivateGetSuc, &Chat::privateGetSuc);
    observe(chat, kChatPrivateSendSuc, &Chat::sendSuc);
    // A pull that failed is followed by the next all the same, so that no channel falls silent while the window is
    // open.
    observe(chat, kChatGuildGetFail, &Chat::guildGetSuc);
    observe(chat, kChatWorldGetFail, &Chat::worldGetSuc);
    observe(chat, kChatPrivateGetFail, &Chat::privateGetSuc);
    // Both are needed to keep the number right: the first reports changes to this item's own
    // entry, the second changes to the item list.
    observe(models()->getItemModel()->getItemInfoByID(chatItem()), kUpdateItemInfo, &Chat::updataChatItem);
    observe(models()->getItemModel(), kUpdateItemList, &Chat::updataChatItem);
    updataChatItem();
    // Stops the model's own check for new messages while the window pulls for itself; onExit turns
    // it on again, so the two calls must stay paired. The private count is set to 0 and announced,
    // so that listeners drop their mark.
    chat->closeCheckNew();
    chat->setPrivateChatNew(0);
    globalEvents()->postNotification(kChatCheckNew, engine::Integer::create(0));
    // Set before the guild's news can arrive: while it is true, updateGuildInfo fetches the
    // guild's messages instead of telling a player without a guild that there is none.
    m_guildStart = true;
    observe(models()->getGuildModel(), kGuildGet, &Chat::updateGuildInfo);
    observe(models()->getFriendsModel(), kFriendsGet, &Chat::updatePrivateInfo);
    updateSend();
    scheduleUpdate();
    // From the next frame, so that the frame that opens the window does not also take in what the pulls bring.
    scheduleOnce({this, &Chat::startPulls}, 0);
}

void Chat::startPulls(float) {
    models()->getChatModel()->syncWorld(false);
    GuildModel* guild = models()->getGuildModel();
    // A guild already known is used at once; otherwise kGuildGet brings the control to
    // updateGuildInfo when the answer arrives. The friends' answer leads to updatePrivateInfo in
    // the same way.
    if (guild->isSynced()) {
        updateGuildInfo();
    } else {
        guild->syncFromServer();
    }
    models()->getFriendsModel()->syncFriends();
}

void Chat::onExit() {
    unschedule(engine::MethodId(&Chat::startPulls));
    unschedule(engine::MethodId(&Chat::pullWorld));
    unschedule(engine::MethodId(&Chat::pullGuild));
    unschedule(engine::MethodId(&Chat::pullPrivate));
    models()->getChatModel()->openCheckNew();
    DPopup::onExit();
}

// Cancels a pull of the same channel that is still waiting before it plans the new one, so a
// channel has at most one waiting and the interval counts from the latest call. The channels do
// not disturb each other, as each has its own method.
void Chat::schedulePull(void (Chat::*pull)(float)) {
    unschedule(engine::MethodId(pull));
    scheduleOnce({this, pull}, configFloat("CHAT_PULL_INTERVAL_TIME"));
}

void Chat::pullWorld(float) { models()->getChatModel()->syncWorld(true); }
void Chat::pullGuild(float) { models()->getChatModel()->syncGuild(true); }
void Chat::pullPrivate(float) { models()->getChatModel()->syncPrivate(true); }

// Serves the success events of all three channels.
void Chat::sendSuc() { m_input->setString(""); }

void Chat::updataChatItem() {
    m_pChatItemNum->setString(std::to_string(models()->getItemModel()->getItemNum(chatItem())));
}

// Reached both from the guild's news and from the friends' news, since either can show that there
// is someone to talk to. Without a guild and with no friends, no private messages are fetched.
void Chat::updatePrivateInfo() {
    if (models()->getGuildModel()->getSelfInfo()->getGuildID() || models()->getFriendsModel()->getFriendsCount()) {
        models()->getChatModel()->syncPrivate(false);
    }
}

void Chat::updateGuildInfo() {
    updatePrivateInfo();
    guild::GuildUser* self = models()->getGuildModel()->getSelfInfo();
    if (!self) return;
    if (self->getGuildID() && m_guildStart) models()->getChatModel()->syncGuild(false);
    // Tells what the guild tab holds; the guild's news can come during any tap, a link to the guild pages' included.
    if (!self->getGuildID() && !m_guildStart) tips()->inform(localText("GuildErrorNoGuild"));
}

// Choosing the guild tab ends the starting phase and asks for the guild anew, so the answer
// reaches updateGuildInfo with m_guildStart false and a player without a guild gets the tip.
void Chat::SelectTabAtIndex(DTabView*, unsigned index) {
    m_tab = index;
    m_pChatItem->setVisible(index == kChatChannelWorld);
    if (index != kChatChannelPrivate) m_pPrivateBack->setVisible(false);
    if (index == kChatChannelGuild) {
        m_guildStart = false;
        models()->getGuildModel()->syncFromServer();
    }
}

// A request to show the button while another channel is selected leaves it hidden.
void Chat::setPrivateBackVisible(bool visible) { m_pPrivateBack->setVisible(visible && m_tab == kChatChannelPrivate); }

void Chat::menuCallback(engine::Object* sender) {
    if (sender == m_pClose->getButton()) return closePopup();
    if (sender == m_pSend->getButton()) send(m_input->getString());
}

void Chat::menuPrivateBackCallback() { m_private->backToList(); }

// The text stays in the input until the channel confirms it.
void Chat::send(const std::string& text) {
    ChatModel* chat = models()->getChatModel();
    switch (m_tab) {
    case kChatChannelWorld: chat->sendWorldMsg(text.c_str()); break;
    case kChatChannelGuild: chat->sendGuildMsg(text.c_str()); break;
    default:
        if (!m_private->getPrivateUid()) return prompts::tip(localText("ChatPrivateNoTarget"));
        chat->sendPrivateMsg(text.c_str(), m_private->getPrivateUid());
    }
}

// "Send" looks ready while the text, as it is typed, the channel, the guild and the wait since the last message let
// it send.
void Chat::updateSend() {
    // Only the private channel needs a partner; on the other two this is true whatever the private
    // page holds.
    const bool peer = m_tab != kChatChannelPrivate || m_private->getPrivateUid();
    m_pSend->getButton()->setReady(peer && models()->getChatModel()->canSend(m_tab, m_input->typedText()));
}

// Limits the text by its size in bytes, not by its number of characters.
void Chat::editBoxReturn(DEditBox* box) {
    if (box->getText().size() > kMaxBytes) box->setText(cutToBytes(box->getText(), kMaxBytes));
}

// The picker is made at the first tap and used again after that. It opens inside the overlay,
// where recordStartCallback finds and closes it.
void Chat::emoticonCallBack() {
    if (!m_emoticons) {
        m_emoticons = ChatEmoticon::create();
        if (!m_emoticons) return;
        m_emoticons->setDelegate(this);
    }
    openChild(m_emoticons, {.parent = m_overlay});
}

// Adds the emoticon to the text as its id in brackets: "hi" and 12 become "hi[12]". sendEmoticon
// uses the same form but sends it at once, leaving the field's text out.
void Chat::addEmoticonToEditBox(unsigned id) {
    m_input->setString(cutToBytes(fmt::format("{}[{}]", m_input->getString(), id), kMaxBytes));
}

void Chat::sendEmoticon(unsigned id) { send(fmt::format("[{}]", id)); }

void Chat::playCallBack() { engine::Audio::shared()->playEffect(ChatModel::recordingPath()); }

// Only the world channel asks for the item. With none left there, the shortage is announced and
// refusal becomes 1; in every other case refusal keeps the value the caller gave it.
void Chat::recordBeforeCallback(int& refusal) {
    if (m_tab != kChatChannelWorld || models()->getItemModel()->getItemNum(chatItem()) > 0) return;
    globalEvents()->postNotification(kNotEnoughItems, engine::Integer::create(static_cast<int>(chatItem())));
    refusal = 1;
}

void Chat::recordStartCallback() {
    sp::Armature* recording = resources()->getUIAnimate("luyin");
    // Open popups are closed properly before the overlay is emptied. Both steps come before the
    // check of the animation, so the overlay is cleared even when there is none to show.
    closeChildrenIn(m_overlay);
    m_overlay->removeAllChildren();
    if (!recording) return;
    recording->setPosition(kDesignSize.center());
    m_overlay->addChild(recording);
}

void Chat::recordCancelCallback() { m_overlay->removeAllChildren(); }

void Chat::recordCompleteCallback(unsigned seconds) {
    m_overlay->removeAllChildren();
    // The recording is read back from the file that playCallBack plays. If it cannot be read or is
    // empty, nothing is sent.
    const auto bytes = engine::readFile(ChatModel::recordingPath());
    if (!bytes || bytes->empty()) return;
    ChatModel* chat = models()->getChatModel();
    const auto size = static_cast<unsigned>(bytes->size());
    switch (m_tab) {
    case kChatChannelWorld: chat->sendWorldMsg(bytes->data(), size, seconds); break;
    case kChatChannelGuild: chat->sendGuildMsg(bytes->data(), size, seconds); break;
    default:
        if (!m_private->getPrivateUid()) return prompts::tip(localText("ChatPrivateNoTarget"));
        chat->sendPrivateMsg(bytes->data(), size, m_private->getPrivateUid(), seconds);
    }
}
