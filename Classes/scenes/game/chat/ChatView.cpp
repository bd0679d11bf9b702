/*
 * Shows the messages of one channel as rows of different heights. updateMsg() takes the channel's
 * array from the model and resets the table, which gets its row sizes from sizeOf(). That method
 * lays a message out in m_measure, a cell that is not added to the page, and remembers the result
 * by message id. Shown cells go through the same setChatInfo(), so the measured and the drawn
 * heights agree.
 */
#include "scenes/game/chat/ChatView.h"

#include "engine/widget/NineSlice.h"
#include "engine/widget/RichText.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/chat/ChatEvents.h"
#include "model/chat/ChatModel.h"
#include "model/guild/GuildModel.h"
#include "model/user/UserInfo.h"
#include "model/user/UserModel.h"
#include "scenes/game/chat/ChatText.h"
#include "utils/TimeUtil.h"

namespace {

constexpr float kRowWidth = 540;
constexpr engine::Size kEmptyRow{kRowWidth, 110};
constexpr float kBubblePadding = 35, kNameRoom = 38;

}  // namespace

bool ChatViewCell::init() {
    if (!ChatVoiceCell::init() || !(m_content = loadLayout(kLayout))) return false;
    addChild(m_content);
    // Moves the layout's colour from the tint to the font fill, where chatText reads it, and makes
    // the tint white so that the colour is not applied twice.
    for (engine::TtfLabel* label : {m_pText.get(), m_pName.get(), m_pName1.get()}) {
        label->setFontFillColor(label->getColor());
        label->setColor(engine::kWhite);
    }
    // The rich text takes over the place of m_pText, which stays hidden as the source of font,
    // colour and position.
    m_richText = engine::RichText::create();
    m_richText->setAnchorPoint(m_pText->getAnchorPoint());
    m_richText->setPosition(m_pText->getPosition());
    m_pText->getParent()->addChild(m_richText);
    m_pText->setVisible(false);
    // The layout's own measures, read before a message changes them. setChatInfo() computes from
    // these and not from the current positions, so a reused cell does not drift.
    m_nameX = m_pName->getPosition().x;
    m_minBubble = m_pSelfBj->getContentSize();
    m_bubbleOrigin = m_pOtherBj->getPosition();
    m_selfOrigin = m_pSelfBj->getPosition();
    return true;
}

void ChatViewCell::bind(LayoutBinder& layout) {
    layout.member("m_pOtherBj", m_pOtherBj);
    layout.member("m_pSelfBj", m_pSelfBj);
    layout.member("m_pGuildName", m_pGuildName);
    layout.member("m_pName", m_pName);
    layout.member("m_pName1", m_pName1);
    layout.member("m_pText", m_pText);
    layout.member("m_pGuild", m_pGuild);
    layout.menu("menuCallBack", &ChatViewCell::menuCallBack);
    layout.menu("playCallBack", &ChatVoiceCell::playCallBack);
}

void ChatViewCell::setChatInfo(unsigned channel, chat::ChatInfo* info) {
    m_info = info;
    // Without a message the cell keeps its former look and height.
    if (!info) return;
    const std::string nameLine = info->getName() + "  " + TimeUtil::formatTime(info->getTs(), "%H:%M:%S");
    m_pGuild->setVisible(channel == chat::kChatChannelGuild);
    m_pName->setVisible(channel == chat::kChatChannelWorld);
    if (channel == chat::kChatChannelWorld) m_pName->setString(nameLine);
    if (channel == chat::kChatChannelGuild) {
        m_pName1->setString(nameLine);
        const guild::GuildUserBasics* member = models()->getGuildModel()->getGuildUserBasicsByUserId(info->getUid());
        // A sender who is not found among the guild's members gets an empty title, not the one of
        // the row's previous sender.
        m_pGuildName->setString(member ? member->getKnighthoodName() : "");
    }

    m_richText->removeAllElements();
    sp::Armature* icon = nullptr;
    if (info->getType() == chat::kChatMsgText) chatText::addMessage(m_richText, info->getMsg(), *m_pText);
    if (info->getType() == chat::kChatMsgVoice) icon = chatText::addVoice(m_richText, info->getDelay(), *m_pText);
    // Called for texts too, so a reused row forgets its former voice and stops it if it still
    // plays.
    setVoice(icon, info->getType() == chat::kChatMsgVoice ? info->getMsg() : std::string(), info->getDelay());
    // Has to come before the size is read, since wrapping changes both width and height.
    chatText::wrap(m_richText);

    const engine::Size text = m_richText->getContentSize();
    // With a minimum of 80 x 50, a text of 200 x 40 gives a bubble of 235 x 75, which has grown by
    // 25.
    const engine::Size bubble{std::max(text.width + kBubblePadding, m_minBubble.width),
                              std::max(text.height + kBubblePadding, m_minBubble.height)};
    const float grown = bubble.height - m_minBubble.height;
    const bool mine = info->getUid() == player()->getUserId();
    m_pSelfBj->setVisible(mine);
    m_pOtherBj->setVisible(!mine);
    // The name line stands over its bubble, on the player's side for his own words.
    for (engine::Node* line : {static_cast<engine::Node*>(m_pName.get()), m_pGuild.get()}) {
        line->setAnchorPoint({mine ? 1.0f : 0.0f, 0.5f});
        // Mirrors the name's inset: with the other bubble at 50, the name at 60 and the player's
        // bubble at 490, his name line ends at 480.
        line->setPositionX(mine ? m_selfOrigin.x - m_nameX + m_bubbleOrigin.x : m_nameX);
    }
    engine::NineSlice* shown = mine ? m_pSelfBj : m_pOtherBj;
    const engine::Point origin = mine ? m_selfOrigin : m_bubbleOrigin;
    shown->setContentSize(bubble);
    // Lowered by the growth, which the shift of m_content at the end makes up for.
    shown->setPosition(origin.x, origin.y - grown);
    // The text starts inside whichever bubble shows; the player's grows leftwards from the right edge.
    const float textX =
        mine ? origin.x - bubble.width + (m_pText->getPosition().x - m_bubbleOrigin.x) : m_pText->getPosition().x;
    m_richText->setPosition(textX, m_pText->getPosition().y);
    m_height = bubble.height + kNameRoom;
    // Cancels the drop of the bubble: the other side's ends up at height 0 of the cell, however
    // tall it is.
    m_content->setPositionY(grown - m_bubbleOrigin.y);
}

bool ChatView::init(unsigned channel, engine::Size size) {
    if (!DLayer::init()) return false;
    m_channel = channel;
    setContentSize(size);
    // Made before the table, whose size callback lays messages out in it.
    m_measure = engine::make<ChatViewCell>();
    if (!m_measure) return false;
    m_table = ListView<ChatViewCell>::create(size, [this](unsigned row) { return sizeOf(row); }, {});
    m_table->addKind<ChatViewCell>("", {this, &ChatView::fillCell});
    addChild(m_table);
    return true;
}

void ChatView::onEnter() {
    DLayer::onEnter();
    // A page follows the event of its own channel; whatever is not the guild channel counts as
    // world.
    const EventName& update = m_channel == chat::kChatChannelGuild ? kChatGuildUpdate : kChatWorldUpdate;
    observe(models()->getChatModel(), update, &ChatView::updateMsg, Refresh::now);
}

void ChatView::updateMsg() {
    m_sizes.clear();
    // Replaced before setCount(), because the table's callbacks read m_messages.
    m_messages = models()->getChatModel()->getChatInfoByChannel(m_channel);
    m_table->setCount(m_messages ? m_messages->count() : 0);
    // Comes after setCount(), since the furthest offset depends on the rows there are.
    m_table->setContentOffset(m_table->maxContainerOffset());
}

engine::Size ChatView::sizeOf(unsigned index) {
    auto* info = m_messages ? dynamic_cast<chat::ChatInfo*>(m_messages->objectAtIndex(index)) : nullptr;
    if (!info) return kEmptyRow;
    // Inserts an empty size when the id is new, and only then measures; a repeated question costs
    // one lookup.
    auto [found, isNew] = m_sizes.try_emplace(info->getId());
    if (isNew) {
        m_measure->setChatInfo(m_channel, info);
        found->second = {kRowWidth, m_measure->getHeight()};
    }
    return found->second;
}

void ChatView::fillCell(ChatViewCell* cell, unsigned index) {
    // Rows exist only while m_messages does, as updateMsg() sets the count to 0 without it.
    cell->setChatInfo(m_channel, static_cast<chat::ChatInfo*>(m_messages->objectAtIndex(index)));
}
