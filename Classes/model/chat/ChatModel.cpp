/*
 * Runs the world, guild and private channels: it pulls new messages, shows them, trims them and
 * sends the player's own. A sync marks its channel in flight and asks from lastId + 1; applyPull
 * takes the reply and shows it at once or, when gradual, one message per timer tick through
 * pending. Both ways pass through settle, which trims and then posts the update event. A
 * successful send starts a gradual pull, which is how the player's own message gets into the list.
 * Apart from that, a one-shot timer asks whether there is anything new, and news of friends and
 * guild prunes the lists.
 */
#include "model/chat/ChatModel.h"

#include "engine/base/FileSaver.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/RequestEvents.h"
#include "model/chat/ChatEvents.h"
#include "model/config/ConfigModel.h"
#include "model/friends/FriendsEvents.h"
#include "model/friends/FriendsModel.h"
#include "model/guild/GuildEvents.h"
#include "model/guild/GuildModel.h"
#include "model/item/ItemModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "network/requests/SocialRequests.h"
#include "utils/FileUtil.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"
#include "utils/TimerUtil.h"

using namespace chat;

namespace {

// These four arrays are indexed by channel, so their order must stay world, guild, private. They
// hold addresses, which are constant, and so do not depend on the event names being constructed
// first.
const EventName* const kUpdateEvents[] = {&kChatWorldUpdate, &kChatGuildUpdate, &kChatPrivateUpdate};
const EventName* const kGotEvents[] = {&kChatWorldGetSuc, &kChatGuildGetSuc, &kChatPrivateGetSuc};
const EventName* const kFailedEvents[] = {&kChatWorldGetFail, &kChatGuildGetFail, &kChatPrivateGetFail};
const EventName* const kSentEvents[] = {&kChatWorldSendSuc, &kChatGuildSendSuc, &kChatPrivateSendSuc};

unsigned selfId() { return player()->getUserId(); }

unsigned peerOf(engine::Object* message) { return static_cast<ChatPrivateInfo*>(message)->getPeer(selfId()); }

// The sound file of a voice message, which goes with it.
void deleteVoiceOf(engine::Object* message) {
    // The two message classes are told apart at run time, since the lists hold plain objects. For
    // a voice message the text is the server path, from which the file name is derived.
    unsigned type = 0;
    std::string path;
    if (auto* shared = dynamic_cast<ChatInfo*>(message)) {
        type = shared->getType();
        path = shared->getMsg();
    } else if (auto* personal = dynamic_cast<ChatPrivateInfo*>(message)) {
        type = personal->getType();
        path = personal->getMsg();
    }
    if (type == kChatMsgVoice) FileUtil::remove(ChatModel::voiceFilePath(path));
}

// The peer of a private message not yet made.
unsigned peerIn(JsonView json) {
    const unsigned sender = json["uid"].asUInt();
    return sender == selfId() ? json["friendid"].asUInt() : sender;
}

// The sound file of a voice message not yet made, which the trim drops.
void deleteVoiceIn(JsonView json) {
    if (json["type"].asUInt() == kChatMsgVoice) FileUtil::remove(ChatModel::voiceFilePath(json["msg"].asString()));
}

}  // namespace

bool ChatModel::init() {
    m_emoticons = readRecords<ChatEmoticonInfo>("data/chat_emoticon");
    m_monthEmoticons = readRecords<ChatEmoticonInfo>("data/chat_emoticon_month");
    const std::string root = engine::FileUtils::shared().getWritablePath();
    engine::FileSaver::shared().finish();  // a save still under way leaves nothing behind
    for (const char* folder : {"record/", "chatmsg/"}) {
        FileUtil::mkdir(root + folder);
        // What a write cut short left of the voices, the recording, the history and the voice list.
        engine::removeTemporaryCopies(root + folder);
    }
    // Runs before the first pull, because it restores the lastId from which private pulls
    // continue.
    loadPrivateLocalInfo();
    loadWorldGuildAudio();
    models()->getFriendsModel()->addObserver(this, &ChatModel::updatePrivateMsgList, kFriendsGet);
    models()->getGuildModel()->addObserver(this, &ChatModel::updateGuildInfo, kGuildGet);
    globalEvents()->addObserver(this, &ChatModel::onRequestDropped, kRequestDropped);
    return Model::init();
}

// The timers hold a pointer to this model and would otherwise fire on it after it is gone.
ChatModel::~ChatModel() { serverTimers()->unscheduleAllForTarget(this); }

// The caller gets an array of its own, so later reveals and trims do not change it while it is
// being walked. An index of 3 or more gives null.
engine::Array* ChatModel::getChatInfoByChannel(unsigned index) const {
    return index < 3 ? m_channels[index].shown.get()->copy() : nullptr;
}

ChatEmoticonInfo* ChatModel::getChatEmoticonInfoById(unsigned id) const {
    auto matches = [id](ChatEmoticonInfo* emoticon) { return emoticon->getId() == id; };
    // The common set is searched first and wins when both sets hold the id.
    if (ChatEmoticonInfo* common = m_emoticons.find(matches)) return common;
    return m_monthEmoticons.find(matches);
}

unsigned ChatModel::getPrivateUnreadByUid(unsigned uid) const {
    auto found = m_unread.find(uid);
    return found == m_unread.end() ? 0 : found->second;
}

void ChatModel::sendPull(unsigned index) {
    Channel& pulled = channel(index);
    // While this is set, the sync methods refuse another pull, which would ask from the same id
    // and bring the same messages twice.
    pulled.inFlight = true;
    const unsigned from = pulled.lastId + 1;
    switch (index) {
    case kChatChannelWorld: return httpClient()->chatGetWorld(from, {this, &ChatModel::onChatGetWorld});
    case kChatChannelGuild: return httpClient()->chatGetGuild(m_guildId, from, {this, &ChatModel::onChatGetGuild});
    default: return httpClient()->chatGetPrivate(from, {this, &ChatModel::onChatGetPrivate});
    }
}

bool ChatModel::syncWorld(bool gradual) {
    if (channel(kChatChannelWorld).inFlight) return false;
    channel(kChatChannelWorld).gradual = gradual;
    sendPull(kChatChannelWorld);
    return true;
}

bool ChatModel::syncPrivate(bool gradual) {
    if (channel(kChatChannelPrivate).inFlight) return false;
    channel(kChatChannelPrivate).gradual = gradual;
    sendPull(kChatChannelPrivate);
    return true;
}

bool ChatModel::syncGuild(bool gradual) {
    Channel& guild = channel(kChatChannelGuild);
    if (guild.inFlight) return false;
    const unsigned guildId = models()->getGuildModel()->getSelfInfo()->getGuildID();
    // Message ids counted in the old guild mean nothing in the new one: with lastId at 0 the pull
    // asks from 1. This comes before the test for no guild, so a player who has left sees the list
    // emptied as well as the tip.
    if (guildId != m_guildId) {
        m_guildId = guildId;
        guild.lastId = 0;
        guild.shown.clear();
        postUpdate(kChatChannelGuild);
    }
    if (!guildId) {
        prompts::tip(localText("GuildErrorNoGuild"));
        return false;
    }
    guild.gradual = gradual;
    sendPull(kChatChannelGuild);
    return true;
}

void ChatModel::applyPull(unsigned index, JsonView list) {
    Channel& pulled = channel(index);
    pulled.inFlight = false;
    if (list.empty()) return;
    // A gradual pull makes every message, since each is to be shown in turn. Otherwise the fates
    // are worked out first, so that a long backlog does not create objects that the trim would
    // drop at once.
    const std::vector<JsonView> messages = list.elements();
    const std::vector<Fate> fates =
        pulled.gradual ? std::vector<Fate>(messages.size(), Fate::kKept) : fatesAfterTheTrim(index, messages);
    for (std::size_t at = 0; at < messages.size(); ++at) {
        const JsonView json = messages[at];
        // Counted before the fates are looked at, so messages that are trimmed still count as
        // unread.
        if (index == kChatChannelPrivate) ++m_unread[peerIn(json)];  // the player's own count too
        if (fates[at] == Fate::kTrimmed) deleteVoiceIn(json);
        if (fates[at] != Fate::kKept) continue;
        if (index == kChatChannelPrivate) {
            auto* personal = ChatPrivateInfo::create();
            personal->parse(json);
            pulled.pending.add(personal);
        } else {
            auto* shared = ChatInfo::create();
            shared->parse(json);
            pulled.pending.add(shared);
        }
    }
    // Taken from the last message whatever its fate, so dropped ones are not pulled again. After
    // messages 41 to 43 it is 43, and the next pull asks from 44.
    pulled.lastId = messages.back()["id"].asUInt();
    if (pulled.gradual) {
        // The first message shows now and the timer brings the others. Of three messages, two wait
        // for ticks; a single one leaves pending empty and starts no timer.
        reveal(index);
        if (!pulled.pending.empty()) scheduleReveal(index);
        return;
    }
    // Includes whatever an earlier gradual pull left in pending, ahead of the new messages, so the
    // order holds. A reveal timer still running then finds pending empty and stops itself.
    pulled.shown.addAll(pulled.pending);
    pulled.pending.clear();
    settle(index);
    if (index == kChatChannelPrivate) savePrivateLocalInfo();
}

// What the trim after a pull shown at once (`filterGuildUser`, then `checkNumber`) does to each of its messages: from
// the newest back, it keeps the channel's last `CHAT_BUFFER_NUM`, of each peer in private, of the members in the
// guild. Only those kept are worth making.
std::vector<ChatModel::Fate> ChatModel::fatesAfterTheTrim(unsigned index, const std::vector<JsonView>& messages) const {
    const unsigned limit = configUInt("CHAT_BUFFER_NUM");
    GuildModel* guild = models()->getGuildModel();
    const bool members = index == kChatChannelGuild && guild->getGuildUser();
    std::vector<Fate> fates(messages.size(), Fate::kTrimmed);
    std::map<unsigned, unsigned> later;  // kept, by peer in private; under 0 otherwise
    // With a limit of 2, five world messages end as three trimmed and two kept. Messages already
    // shown are older, so they cannot push out any of these; checkNumber trims them later.
    for (std::size_t at = messages.size(); at-- > 0;) {
        const JsonView json = messages[at];
        if (members && !guild->getGuildUserBasicsByUserId(json["uid"].asUInt())) {
            // Does not use up the limit, as filterGuildUser runs before checkNumber. It is a fate
            // of its own because applyPull deletes the voice of a trimmed message, while
            // filterGuildUser deletes no files.
            fates[at] = Fate::kLeftTheGuild;
            continue;
        }
        unsigned& count = later[index == kChatChannelPrivate ? peerIn(json) : 0];
        if (count < limit) {
            fates[at] = Fate::kKept;
            ++count;
        }
    }
    return fates;
}

void ChatModel::parseWorldInfo(JsonView, JsonView data) { applyPull(kChatChannelWorld, data["chatMsg"]); }
void ChatModel::parseGuildInfo(JsonView, JsonView data) { applyPull(kChatChannelGuild, data["chatMsg"]); }
void ChatModel::parsePrivateInfo(JsonView, JsonView data) { applyPull(kChatChannelPrivate, data["privateChats"]); }

// A pull that failed may be asked again; whoever pulls on hears of either end.
void ChatModel::pullEnded(unsigned index, bool succeeded) {
    // Cleared before the event goes out, so an observer may start the next pull from its handler.
    channel(index).inFlight = false;
    postNotification(succeeded ? *kGotEvents[index] : *kFailedEvents[index]);
}

void ChatModel::onChatGetWorld(JsonView, JsonView reply) { pullEnded(kChatChannelWorld, succeeded(reply)); }
void ChatModel::onChatGetGuild(JsonView, JsonView reply) { pullEnded(kChatChannelGuild, succeeded(reply)); }
void ChatModel::onChatGetPrivate(JsonView, JsonView reply) { pullEnded(kChatChannelPrivate, succeeded(reply)); }

// The record is JSON whose "sm" names the request. A name other than the three pulls changes
// nothing; for those, the channel is freed, as one left in flight would refuse further syncs.
void ChatModel::onRequestDropped(engine::String* record) {
    const std::string name = JsonDocument::parse(record ? record->getValue() : "")["sm"].asString();
    if (name == requests::Chat_getWorld.key()) pullEnded(kChatChannelWorld, false);
    if (name == requests::Chat_getGuild.key()) pullEnded(kChatChannelGuild, false);
    if (name == requests::Chat_getPrivateChats.key()) pullEnded(kChatChannelPrivate, false);
}

void ChatModel::scheduleReveal(unsigned index) {
    const float interval = configFloat("CHAT_SHOW_INTERVAL_TIME");
    switch (index) {
    case kChatChannelWorld: return serverTimers()->schedule({this, &ChatModel::updateWorldMsg}, interval);
    case kChatChannelGuild: return serverTimers()->schedule({this, &ChatModel::updateGuildMsg}, interval);
    default: return serverTimers()->schedule({this, &ChatModel::updatePrivateMsg}, interval);
    }
}

void ChatModel::stopReveal(unsigned index) {
    switch (index) {
    case kChatChannelWorld: return serverTimers()->unschedule(this, &ChatModel::updateWorldMsg);
    case kChatChannelGuild: return serverTimers()->unschedule(this, &ChatModel::updateGuildMsg);
    default: return serverTimers()->unschedule(this, &ChatModel::updatePrivateMsg);
    }
}

// Moves the oldest pending message to the shown list, then stops the timer once none is left.
// Called with nothing pending, it skips the move and the update event and goes straight to
// stopping.
void ChatModel::reveal(unsigned index) {
    Channel& revealed = channel(index);
    if (!revealed.pending.empty()) {
        revealed.shown.add(revealed.pending.front());
        revealed.pending.removeAt(0);
        settle(index);
    }
    if (revealed.pending.empty()) {
        stopReveal(index);
        // Waiting for the last message keeps this save from recording a lastId beyond the messages
        // written with it.
        if (index == kChatChannelPrivate) savePrivateLocalInfo();
    }
}

// Members who left are filtered first, so their messages do not take places within the limit. The
// event comes last, so observers read the trimmed list.
void ChatModel::settle(unsigned index) {
    if (index == kChatChannelGuild) filterGuildUser();
    checkNumber(index);
    postUpdate(index);
}

void ChatModel::postUpdate(unsigned index) { postNotification(*kUpdateEvents[index]); }

// Only a guild sent with its member list tells who has left.
void ChatModel::filterGuildUser() {
    GuildModel* guild = models()->getGuildModel();
    if (!guild->getGuildUser()) return;
    channel(kChatChannelGuild).shown.removeIf([guild](engine::Object* message) {
        return !guild->getGuildUserBasicsByUserId(static_cast<ChatInfo*>(message)->getUid());
    });
}

void ChatModel::checkNumber(unsigned index) {
    const unsigned limit = configUInt("CHAT_BUFFER_NUM");
    ArrayOf<engine::Object>& shown = channel(index).shown;
    if (index != kChatChannelPrivate) {
        while (shown.size() > limit) {
            // The file goes first, while the message that names it is still in the list.
            deleteVoiceOf(shown.front());
            shown.removeAt(0);
        }
        return;
    }
    std::map<unsigned, unsigned> left;  // per peer, of the newest ones kept
    // Counts each peer's messages, then walks from the oldest and drops while the count is above
    // the limit. With a limit of 50 and 52 messages of one peer, the first two go as the count
    // falls to 50, and the rest stay. A busy peer thus does not push out another's messages.
    for (engine::Object* message : shown) ++left[peerOf(message)];
    shown.removeIf([&](engine::Object* message) {
        unsigned& count = left[peerOf(message)];
        if (count <= limit) return false;
        --count;
        deleteVoiceOf(message);
        return true;
    });
}

// A peer is known to be gone only when both lists have arrived.
void ChatModel::updatePrivateMsgList() {
    if (models()->getGuildModel()->isSynced()) forgetGonePeers();
}

// Called once the guild has been read: a guild sent without its member list leaves its mates unknown.
void ChatModel::forgetGonePeers() {
    FriendsModel* friends = models()->getFriendsModel();
    GuildModel* guild = models()->getGuildModel();
    if (!friends->getFriendsSynced()) return;
    if (!guild->getGuildUser() && guild->getGuildInfo()->getGuildID() != 0) return;
    const unsigned before = channel(kChatChannelPrivate).shown.size();
    channel(kChatChannelPrivate).shown.removeIf([&](engine::Object* message) {
        const unsigned peer = peerOf(message);
        return !friends->getFriendInfoById(peer) && !guild->getGuildUserBasicsByUserId(peer);
    });
    // Written only when something was dropped, as this runs on each friends or guild update.
    if (channel(kChatChannelPrivate).shown.size() != before) savePrivateLocalInfo();
}

void ChatModel::updateGuildInfo() {
    const unsigned guildId = models()->getGuildModel()->getSelfInfo()->getGuildID();
    const bool changed = guildId != m_guildId;
    if (changed) {
        m_guildId = guildId;
        channel(kChatChannelGuild).lastId = 0;
    }
    if (m_checkPolling) scheduleCheck();
    if (changed || !guildId) channel(kChatChannelGuild).shown.clear();
    forgetGonePeers();  // the guild's reply is in, members or none
}

// Removing the old timer first keeps a single check pending however often this is called. The
// timer fires once; onChatCheckNew sets the next after a successful reply, so checks do not pile
// up behind a slow server.
void ChatModel::scheduleCheck() {
    serverTimers()->unschedule(this, &ChatModel::checkNew);
    serverTimers()->scheduleOnce({this, &ChatModel::checkNew}, configFloat("CHAT_CHECK_INTERVAL_TIME"));
}

// The flag is set first because both ways lead to updateGuildInfo, which schedules the check when
// it is on: directly here, or through kGuildGet once the sync has brought the guild.
void ChatModel::openCheckNew() {
    m_checkPolling = true;
    GuildModel* guild = models()->getGuildModel();
    if (guild->isSynced()) return updateGuildInfo();
    guild->syncFromServer();
}

// Clearing the flag also keeps a reply still on its way from scheduling another check.
void ChatModel::closeCheckNew() {
    m_checkPolling = false;
    serverTimers()->unschedule(this, &ChatModel::checkNew);
}

void ChatModel::checkNew(float) {
    httpClient()->chatCheckNew(channel(kChatChannelWorld).lastId + 1, channel(kChatChannelGuild).lastId + 1, m_guildId,
                               channel(kChatChannelPrivate).lastId + 1, {this, &ChatModel::onChatCheckNew});
}

void ChatModel::onChatCheckNew(JsonView, JsonView reply) {
    if (!succeeded(reply)) return;
    JsonView data = reply["data"];
    m_checkType = static_cast<ChatCheckType>(data["chatNew"].asUInt());
    m_privateChatNew = std::min(data["privateChatNew"].asUInt(), 99u);
    globalEvents()->postNotification(kChatCheckNew, engine::Integer::create(static_cast<int>(m_checkType)));
    if (m_checkPolling) scheduleCheck();
}

// World chat needs at least one chat item. The item is tested before the text, so without it the
// player gets the missing-item event and no tip about empty words.
bool ChatModel::checkWorldSend(bool text, const char* message) {
    const unsigned itemId = configUInt("ITEM_CHAT");
    item::ItemInfo* chatItem = models()->getItemModel()->getItemInfoByID(itemId);
    if (!chatItem || !models()->getItemModel()->getItemNum(itemId)) {
        globalEvents()->postNotification(kNotEnoughItems, engine::Integer::create(static_cast<int>(itemId)));
        return false;
    }
    return checkMessage(text, message, m_lastSend, "CHAT_PUSH_INTERVAL_TIME");
}

bool ChatModel::checkGuildSend(bool text, const char* message) {
    if (!models()->getGuildModel()->getSelfInfo()->getGuildID()) {
        prompts::tip(localText("GuildErrorNoGuild"));
        return false;
    }
    // World and guild share m_lastSend, so a message in one holds up the other; private messages
    // keep a time of their own.
    return checkMessage(text, message, m_lastSend, "CHAT_PUSH_INTERVAL_TIME");
}

bool ChatModel::checkPrivateSend(bool text, const char* message) {
    return checkMessage(text, message, m_lastPrivateSend, "CHAT_PRIVATE_PUSH_INTERVAL_TIME");
}

// A text message needs words, and any message waits the channel's interval after the last one sent.
bool ChatModel::checkMessage(bool text, const char* message, unsigned lastSend, const char* interval) {
    if (text && (!message || !*message)) {
        prompts::tip(localText("ChatSendEmpty"));
        return false;
    }
    // The difference must exceed the interval: with 10 and a last send at 100, 110 is refused and
    // 111 passes.
    if (serverTime() - lastSend <= configUInt(interval)) {
        prompts::tip(localText("ChatIntervalTime"));
        return false;
    }
    return true;
}

// Asks the same conditions as the check methods but shows no tip and posts no event, so it can be
// called often, for instance to enable a button. Changes to those checks belong here too.
bool ChatModel::canSend(unsigned index, const std::string& text) const {
    if (text.empty()) return false;
    if (index == kChatChannelWorld && !models()->getItemModel()->getItemNum(configUInt("ITEM_CHAT"))) return false;
    const guild::GuildUser* self = models()->getGuildModel()->getSelfInfo();
    if (index == kChatChannelGuild && (!self || !self->getGuildID())) return false;
    const bool peer = index == kChatChannelPrivate;
    return serverTime() - (peer ? m_lastPrivateSend : m_lastSend) >
           configUInt(peer ? "CHAT_PRIVATE_PUSH_INTERVAL_TIME" : "CHAT_PUSH_INTERVAL_TIME");
}

// True means that the request went out, not that the server took it; the interval starts later,
// when afterSend notes the time.
bool ChatModel::sendWorldMsg(const char* text) {
    if (!checkWorldSend(true, text)) return false;
    httpClient()->chatSendWorld(text);
    return true;
}

bool ChatModel::sendGuildMsg(const char* text) {
    if (!checkGuildSend(true, text)) return false;
    httpClient()->chatSendGuild(text);
    return true;
}

bool ChatModel::sendPrivateMsg(const char* text, unsigned peerUid) {
    if (!checkPrivateSend(true, text)) return false;
    httpClient()->chatSendPrivate(text, peerUid);
    return true;
}

// The size is passed on because sound data may contain zero bytes, at which a plain C string would
// end. The null text is fine, since a voice skips the test for words.
bool ChatModel::sendWorldMsg(const char* data, unsigned size, unsigned length) {
    if (!checkWorldSend(false, nullptr)) return false;
    httpClient()->chatSendWorldSound(std::string(data, size), length, {this, &ChatModel::onSendWorldSound});
    return true;
}

bool ChatModel::sendGuildMsg(const char* data, unsigned size, unsigned length) {
    if (!checkGuildSend(false, nullptr)) return false;
    httpClient()->chatSendGuildSound(std::string(data, size), length, {this, &ChatModel::onSendGuildSound});
    return true;
}

bool ChatModel::sendPrivateMsg(const char* data, unsigned size, unsigned peerUid, unsigned length) {
    if (!checkPrivateSend(false, nullptr)) return false;
    httpClient()->chatSendPrivateSound(peerUid, std::string(data, size), length,
                                       {this, &ChatModel::onSendPrivateSound});
    return true;
}

// Notes the time before anything else, as the next send is measured against it. The pull is
// gradual, so the shown list grows message by message. If one is already in flight, the sync does
// nothing, and the sent event is posted all the same.
void ChatModel::afterSend(unsigned index) {
    (index == kChatChannelPrivate ? m_lastPrivateSend : m_lastSend) = serverTime();
    switch (index) {
    case kChatChannelWorld: syncWorld(true); break;
    case kChatChannelGuild: syncGuild(true); break;
    default: syncPrivate(true); break;
    }
    postNotification(*kSentEvents[index]);
}

void ChatModel::parseSendWorld(JsonView, JsonView) { afterSend(kChatChannelWorld); }
void ChatModel::parseSendGuild(JsonView, JsonView) { afterSend(kChatChannelGuild); }
void ChatModel::parseSendPrivate(JsonView, JsonView) { afterSend(kChatChannelPrivate); }

void ChatModel::onSendWorldSound(JsonView, JsonView reply) {
    if (!succeeded(reply)) return;
    // Comes before afterSend, so the file already bears its server name when the pull brings the
    // message.
    storeUploadedVoice(reply, true);
    afterSend(kChatChannelWorld);
}

void ChatModel::onSendGuildSound(JsonView, JsonView reply) {
    if (!succeeded(reply)) return;
    storeUploadedVoice(reply, true);
    afterSend(kChatChannelGuild);
}

void ChatModel::onSendPrivateSound(JsonView, JsonView reply) {
    if (!succeeded(reply)) return;
    // False keeps the file off the list of voices that the next start deletes, as the saved
    // private history still needs it.
    storeUploadedVoice(reply, false);
    afterSend(kChatChannelPrivate);
}
