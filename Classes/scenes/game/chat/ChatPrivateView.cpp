/*
 * Shows the private tab as either a list of people or one conversation. ChatPrivateView rebuilds
 * its targets from the chat, friends and guild models on an update, then showPrivateList picks
 * what to show by m_selected, a uid that is 0 for the list. Messages pass from the target's list
 * through messageAt to the ChatPrivateCell that draws them, and a spare cell, m_measure, works out
 * the row heights. The targets must be rebuilt before anything is shown, since both lists read
 * from them.
 */
#include "scenes/game/chat/ChatPrivateView.h"

#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/RichText.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/chat/ChatEvents.h"
#include "model/chat/ChatModel.h"
#include "model/friends/FriendsEvents.h"
#include "model/friends/FriendsModel.h"
#include "model/guild/GuildModel.h"
#include "model/user/UserInfo.h"
#include "model/user/UserModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/chat/ChatDelegate.h"
#include "scenes/game/chat/ChatText.h"

namespace {

constexpr const char* kLayout = "ui/ccb/chat/chatPrivate";
constexpr float kRowWidth = 540;
constexpr engine::Size kTargetRow{kRowWidth, 110};
// Added once to the width and once to the height of a text, so it covers both sides together.
constexpr float kBubblePadding = 45;

bool inGuild() { return models()->getGuildModel()->getSelfInfo()->getGuildID() != 0; }

}  // namespace

void ChatPrivateListCell::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pName", m_pName);
    layout.member("m_pPrompt", m_pPrompt);
    layout.member("m_pNum", m_pNum);
    layout.member("m_pGuild", m_pGuild);
}

void ChatPrivateListCell::setData(chat::ChatPrivateTarget* target) {
    m_pContainer->removeAllChildren();
    if (engine::Sprite* head = resources()->getWarriorIcon50PForList(target->getAvatarId())) {
        m_pContainer->addChild(head);
    }
    m_pLevel->setString(std::to_string(target->getLevel()));
    m_pName->setString(target->getName());
    const unsigned unread = models()->getChatModel()->getPrivateUnreadByUid(target->getUid());
    m_pPrompt->setVisible(unread > 0);
    m_pNum->setString(std::to_string(unread));
    const unsigned uid = target->getUid();
    // Marks someone known only through the guild; a guild mate who is also a friend goes without
    // the mark.
    m_pGuild->setVisible(!models()->getFriendsModel()->isFriend(uid) &&
                         models()->getGuildModel()->getGuildUserBasicsByUserId(uid));
}

bool ChatPrivateCell::init() {
    if (!ChatVoiceCell::init() || !(m_content = loadLayout(kLayout))) return false;
    addChild(m_content);
    prepare(m_other);
    prepare(m_self);
    m_pOtherRichText->removeFromParent();
    m_pSelfRichText->removeFromParent();
    return true;
}

void ChatPrivateCell::prepare(Side& side) {
    // The layout's label becomes a hidden sample of the text's look. Its colour moves into the
    // font fill first, as the next line resets it to white and it would be lost.
    side.look->setFontFillColor(side.look->getColor());
    side.look->setColor(engine::kWhite);
    side.look->setVisible(false);
    side.text = engine::RichText::create();
    side.text->setAnchorPoint(side.look->getAnchorPoint());
    side.text->setPosition(side.look->getPosition());
    side.look->getParent()->addChild(side.text);
    // The bubble's size and place as designed. setData works from these, not from the current
    // ones, so a reused cell does not keep growing from message to message.
    side.minimum = side.bubble->getContentSize();
    side.origin = side.bubble->getPosition();
}

void ChatPrivateCell::bind(LayoutBinder& layout) {
    layout.member("m_pOther", m_other.group);
    layout.member("m_pSelf", m_self.group);
    layout.member("m_pOtherBj", m_other.bubble);
    layout.member("m_pSelfBj", m_self.bubble);
    layout.member("m_pOtherContent", m_other.look);
    layout.member("m_pSelfContent", m_self.look);
    layout.member("m_pOtherRichText", m_pOtherRichText);
    layout.member("m_pSelfRichText", m_pSelfRichText);
    layout.menu("playCallBack", &ChatVoiceCell::playCallBack);
}

void ChatPrivateCell::setData(chat::ChatPrivateInfo* info) {
    m_info = info;
    if (!info) return;
    const bool mine = info->getSendUid() == player()->getUserId();
    m_self.group->setVisible(mine);
    m_other.group->setVisible(!mine);
    Side& side = mine ? m_self : m_other;
    side.text->removeAllElements();
    sp::Armature* icon = nullptr;
    if (info->getType() == chat::kChatMsgText) chatText::addMessage(side.text, info->getMsg(), *side.look);
    if (info->getType() == chat::kChatMsgVoice) icon = chatText::addVoice(side.text, info->getDelay(), *side.look);
    // Called for texts as well, with no icon and an empty string, so that a reused cell does not
    // keep the voice of an earlier message.
    setVoice(icon, info->getType() == chat::kChatMsgVoice ? info->getMsg() : std::string(), info->getDelay());
    chatText::wrap(side.text);

    const engine::Size text = side.text->getContentSize();
    const engine::Size bubble{std::max(text.width + kBubblePadding, side.minimum.width),
                              std::max(text.height + kBubblePadding, side.minimum.height)};
    // A bubble designed 60 high with a text 80 high becomes 80 + 45 = 125, so `grown` is 65. With
    // an origin.y of 10 the bubble goes to 10 - 65 = -55 and the content to 65 - 10 = 55: the two
    // add up to 0 whatever the text, which keeps the bubble in place in the taller row.
    const float grown = bubble.height - side.minimum.height;
    side.bubble->setContentSize(bubble);
    side.bubble->setPosition(side.origin.x, side.origin.y - grown);
    m_height = bubble.height;
    m_content->setPositionY(grown - side.origin.y);
}

bool ChatPrivateView::init(unsigned peerUid) {
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    m_selected = peerUid;
    m_pAddFriend->getButton()->setCallback({this, &ChatPrivateView::onAddFriendCallBack});
    m_pJoinGuild->getButton()->setCallback({this, &ChatPrivateView::onJoinGuildCallBack});
    // A cell that is filled only to learn how high a message will be. It is made before the
    // messages list, whose size callback uses it.
    m_measure = engine::make<ChatPrivateCell>();
    if (!m_measure) return false;
    m_list = ListView<ChatPrivateListCell>::addTo(m_pContainer, kTargetRow, ChatPrivateListCell::kLayout,
                                                  {this, &ChatPrivateView::fillTarget});
    m_list->setOnTap({this, &ChatPrivateView::onTargetTapped});
    m_messages = ListView<ChatPrivateCell>::addTo(m_pContainer1, [this](unsigned row) { return messageSize(row); }, {});
    m_messages->addKind<ChatPrivateCell>("", {this, &ChatPrivateView::fillMessage});
    m_pContainer1->setVisible(false);
    return true;
}

void ChatPrivateView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pContainer1", m_pContainer1);
    layout.member("m_pNameGroup", m_pNameGroup);
    layout.member("m_pName", m_pName);
    layout.member("m_pNoFriends", m_pNoFriends);
    layout.member("m_pAddFriendNode", m_pAddFriendNode);
    layout.member("m_pAddFriend", m_pAddFriend);
    layout.member("m_pJoinGuildNode", m_pJoinGuildNode);
    layout.member("m_pJoinGuild", m_pJoinGuild);
}

std::vector<std::string> ChatPrivateView::layoutsAhead() const {
    return {kLayout, ChatPrivateListCell::kLayout, ChatPrivateCell::kLayout};
}

void ChatPrivateView::onEnter() {
    DLayer::onEnter();
    observe(models()->getChatModel(), kChatPrivateUpdate, &ChatPrivateView::updateMsg, Refresh::now);
    // The friends are talked to too: the list follows them as they arrive, shown or not.
    observe(models()->getFriendsModel(), kFriendsGet, &ChatPrivateView::updateMsg, Refresh::now);
}

// A rebuild makes new target objects, so showPrivateList looks the open one up again by its uid.
void ChatPrivateView::updateMsg() {
    updatePrivateInfo();
    showPrivateList(m_selected == 0);
}

chat::ChatPrivateTarget* ChatPrivateView::getChatPrivateTargetByUid(unsigned uid) const {
    return m_targets.find([uid](chat::ChatPrivateTarget* target) { return target->getUid() == uid; });
}

chat::ChatPrivateTarget* ChatPrivateView::targetFor(unsigned uid, const std::string& name, unsigned level,
                                                    unsigned avatar) {
    // The first call for a uid fixes its place in the list and its details; a later call for the
    // same uid returns that target, so nobody is listed twice.
    if (chat::ChatPrivateTarget* known = getChatPrivateTargetByUid(uid)) return known;
    auto* target = chat::ChatPrivateTarget::create();
    target->setUid(uid);
    target->setName(name);
    target->setLevel(level);
    target->setAvatarId(avatar);
    m_targets.add(target);
    return target;
}

// Those with the newest messages first, then every friend, then every guild mate.
void ChatPrivateView::updatePrivateInfo() {
    m_targets.clear();
    FriendsModel* friends = models()->getFriendsModel();
    GuildModel* guild = models()->getGuildModel();
    const unsigned self = player()->getUserId();
    RefPtr<engine::Array> messages = models()->getChatModel()->getChatInfoByChannel(chat::kChatChannelPrivate);
    // From the last message to the first. With messages of A, B and A again, A is made first and B
    // second, and A's list holds two. The test comes before the decrement, so the unsigned index
    // ends at 0 inside the loop instead of wrapping.
    for (unsigned i = messages->count(); i-- > 0;) {
        auto* message = static_cast<chat::ChatPrivateInfo*>(messages->objectAtIndex(i));
        const unsigned peer = message->getPeer(self);
        chat::ChatPrivateTarget* target = nullptr;
        if (const friends::FriendInfo* found = friends->getFriendInfoById(peer)) {
            target = targetFor(peer, found->getName(), found->getLevel(), found->getAvatarID());
        } else if (const guild::GuildUserBasics* mate = guild->getGuildUserBasicsByUserId(peer)) {
            target = targetFor(peer, mate->getName(), mate->getLevel(), mate->getAvatarId());
        }
        // A message whose peer is neither a friend nor a guild mate is left out.
        if (target) target->getMsgList()->addObject(message);
    }
    if (RefPtr<engine::Array> all = friends->getAllFriends()) {
        for (auto* found : ArrayOf<friends::FriendInfo>(all.get())) {
            targetFor(found->getFriendID(), found->getName(), found->getLevel(), found->getAvatarID());
        }
    }
    if (engine::Array* mates = guild->getGuildUser()) {
        for (auto* mate : ArrayOf<guild::GuildUserBasics>(mates)) {
            if (mate->getUserId() != self)
                targetFor(mate->getUserId(), mate->getName(), mate->getLevel(), mate->getAvatarId());
        }
    }
}

void ChatPrivateView::showPrivateList(bool toList) {
    const bool nobody = m_targets.empty();
    m_pNoFriends->setVisible(nobody);
    m_pAddFriendNode->setVisible(nobody);
    m_pJoinGuildNode->setVisible(nobody && !inGuild());
    // m_selected is kept here, so a conversation that was asked for can still open once its peer
    // arrives.
    if (nobody) {
        m_pContainer->setVisible(false);
        m_pContainer1->setVisible(false);
        m_pNameGroup->setVisible(false);
        if (m_delegate) m_delegate->setPrivateBackVisible(false);
        return;
    }
    m_peer = toList ? nullptr : getChatPrivateTargetByUid(m_selected);
    // Either the list was asked for, or the selected uid is not among the targets; that uid is
    // then forgotten.
    if (!m_peer) {
        m_selected = 0;
        m_pContainer1->setVisible(false);
        m_pContainer->setVisible(true);
        m_list->setCount(m_targets.size());
        m_list->setContentOffset(m_list->minContainerOffset());
        m_pNameGroup->setVisible(false);
        if (m_delegate) m_delegate->setPrivateBackVisible(false);
        return;
    }
    // Runs on an update too while the conversation is open, so messages that come in meanwhile are
    // marked read.
    models()->getChatModel()->readPrivateByUid(m_selected);
    m_pContainer1->setVisible(true);
    m_pContainer->setVisible(false);
    // Cleared before setCount, so that no size measured earlier is used for the new rows.
    m_sizes.clear();
    m_messages->setCount(m_peer->getMsgList()->count());
    m_messages->setContentOffset(m_messages->maxContainerOffset());
    m_pName->setString(m_peer->getName());
    m_pNameGroup->setVisible(true);
    if (m_delegate) m_delegate->setPrivateBackVisible(true);
}

void ChatPrivateView::fillTarget(ChatPrivateListCell* cell, unsigned index) { cell->setData(m_targets.at(index)); }

chat::ChatPrivateInfo* ChatPrivateView::messageAt(unsigned row) const {
    engine::Array* newestFirst = m_peer ? m_peer->getMsgList() : nullptr;
    if (!newestFirst || row >= newestFirst->count()) return nullptr;
    // Turns the list round so that the oldest message is row 0: of 5 messages, row 0 is index 4
    // and row 4 is index 0. The check above keeps the unsigned subtraction from wrapping.
    return static_cast<chat::ChatPrivateInfo*>(newestFirst->objectAtIndex(newestFirst->count() - 1 - row));
}

void ChatPrivateView::fillMessage(ChatPrivateCell* cell, unsigned index) { cell->setData(messageAt(index)); }

engine::Size ChatPrivateView::messageSize(unsigned row) {
    chat::ChatPrivateInfo* message = messageAt(row);
    if (!message) return kTargetRow;
    // A message is measured once: try_emplace adds an entry only for an id not seen since the last
    // clear, and later calls return the stored size.
    auto [found, isNew] = m_sizes.try_emplace(message->getId());
    if (isNew) {
        m_measure->setData(message);
        found->second = {kRowWidth, m_measure->getHeight()};
    }
    return found->second;
}

void ChatPrivateView::onTargetTapped(ChatPrivateListCell*, unsigned index) {
    // Keeps the uid rather than the index, because an update may change the order of the targets.
    m_selected = m_targets.at(index)->getUid();
    showPrivateList(false);
}

void ChatPrivateView::onJoinGuildCallBack() {
    game()->NavigateTo(navigation::kNavGuild);
    // Closing comes last, and nothing of the view is used after it.
    if (m_delegate) m_delegate->closeChat();
}

void ChatPrivateView::onAddFriendCallBack() {
    game()->NavigateTo(navigation::kNavFriends);
    if (m_delegate) m_delegate->closeChat();
}
