/*
 * Runs the chat model against a fake server and real files: pulling and trimming the channels,
 * sending, the saved private history and voice messages. A test usually queues a reply, starts a
 * pull or a send, lets time pass so that the answer arrives, and then looks at the shown ids, the
 * events and the requests sent. Reading the requests or the events also empties their record, so a
 * bare server.sent() discards what came before. Saved files are written on another thread and are
 * read back through a helper that waits for it.
 */
#include "engine/base/FileSaver.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "model/chat/ChatModel.h"
#include "model/config/ConfigModel.h"
#include "network/HttpClient.h"
#include "tests/social/Social.h"
#include "utils/Crypto.h"
#include "utils/FileUtil.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

using test::feedReply;
using test::receive;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The time is a 1 followed by the id, so message 5 has ts 15 and text m5. extra goes in verbatim
// straight after the time and must therefore begin with a comma.
std::string message(unsigned id, unsigned uid = 5, const std::string& extra = "") {
    return fmt::format("{{'id':{},'uid':{},'name':'Moss','msg':'m{}','ts':1{}}}", id, uid, id, extra);
}

// from goes out as uid and to as friendid. The text is put between single quotes as it is, so it
// must not contain one; an empty text becomes p and the id.
std::string privateMessage(unsigned id, unsigned from, unsigned to, const std::string& text = "") {
    return fmt::format("{{'id':{},'uid':{},'friendid':{},'msg':'{}','type':1}}", id, from, to,
                       text.empty() ? "p" + std::to_string(id) : text);
}

// Shared and private channels hold different classes, so each entry is tried as both. The order of
// the list is kept, which lets the tests check order as well as content.
std::vector<unsigned> ids(engine::Array* list) {
    std::vector<unsigned> found;
    for (engine::Object* each : ArrayOf<engine::Object>(list)) {
        if (auto* shared = dynamic_cast<chat::ChatInfo*>(each)) found.push_back(shared->getId());
        if (auto* personal = dynamic_cast<chat::ChatPrivateInfo*>(each)) found.push_back(personal->getId());
    }
    return found;
}

class Chat : public test::Social {
protected:
    // The player's id decides which private messages are their own and is part of the name of the
    // history file.
    Chat() { becomePlayer(812); }

    ChatModel* chat() const { return models()->getChatModel(); }
    static void setConfig(const char* key, const std::string& value) {
        models()->getConfigModel()->setConfigByKey(key, value.c_str());
    }
    std::vector<unsigned> shown(unsigned channel) const { return ids(chat()->getChatInfoByChannel(channel)); }

    // The private channel as the next process finds it.
    void restart() {
        // Dropping the models loses all that was only in memory, so what shows up afterwards came
        // from disk. The player is lost with them and has to be set again. A chat() pointer or a
        // listener from before belongs to the old model.
        DataManager::purgeSharedDataManager();
        becomePlayer(812);
    }

    // What the saver's thread has written there.
    static std::string written(const std::string& path) {
        // Waits for pending writes; without this the file could still be missing or hold the
        // previous state. A file that cannot be read counts as empty.
        engine::FileSaver::shared().finish();
        return engine::readFile(path).value_or("");
    }

    // The short wait lets the reply arrive. Private messages pulled this way show up together, not
    // one after another.
    void pullPrivate(const std::string& messages) {
        server.reply("Chat_getPrivateChats", "{'privateChats':[" + messages + "]}");
        ASSERT_TRUE(chat()->syncPrivate(false));
        test::passTime(0.1);
    }
};

}  // namespace

TEST_F(Chat, PulledMessagesAreRevealedOneByOne) {
    auto events = engine::construct<test::Events>();
    events->listen(chat(), {"chat world update", "chat world get suc"});
    // The pull with true spreads out the messages of one reply: the first shows at once, and the
    // next two follow within 0.8 seconds of each other.
    server.reply("Chat_getWorld", "{'chatMsg':[" + message(5) + "," + message(6) + "," + message(7) + "]}");
    EXPECT_TRUE(chat()->syncWorld(true));
    EXPECT_FALSE(chat()->syncWorld(true)) << "one pull at a time";
    test::passTime(0.1);
    EXPECT_THAT(shown(chat::kChatChannelWorld), ElementsAre(5));
    // The first message is in the list before the pull reports success, so a listener to the
    // success finds it there.
    EXPECT_THAT(events->take(), ElementsAre("chat world update", "chat world get suc"));
    test::passTime(0.8);
    EXPECT_THAT(shown(chat::kChatChannelWorld), ElementsAre(5, 6));
    test::passTime(0.8);
    EXPECT_THAT(shown(chat::kChatChannelWorld), ElementsAre(5, 6, 7));
    test::passTime(3);
    // Messages 6 and 7 bring an update each but no second success, and nothing more comes once the
    // queue is empty.
    EXPECT_THAT(events->take(), ElementsAre("chat world update", "chat world update"));

    server.sent();
    server.reply("Chat_getWorld", "{'chatMsg':[]}");
    chat()->syncWorld(true);
    test::passTime(0.1);
    // An empty answer is still a success, but there is no update to announce.
    EXPECT_THAT(events->take(), ElementsAre("chat world get suc"));
    chat()->syncWorld(true);
    test::passTime(0.1);
    // A pull asks from the last known id plus one, 7 + 1 = 8, and an empty answer leaves that
    // where it was.
    EXPECT_THAT(server.sent(), ElementsAre("Chat_getWorld {'id':8}", "Chat_getWorld {'id':8}"));
}

// Only one pull per channel may be under way, so each way of failing has to end it; otherwise the
// channel would refuse every later pull.
TEST_F(Chat, AFailedPullMayBeAskedAgain) {
    server.replyError("Chat_getWorld", "1001");
    server.replyRaw("Chat_getPrivateChats", "", 500);
    ASSERT_TRUE(chat()->syncWorld(true));
    ASSERT_TRUE(chat()->syncPrivate(true));
    test::passTime(0.1);
    EXPECT_TRUE(chat()->syncWorld(true)) << "after an error code";
    EXPECT_TRUE(chat()->syncPrivate(true)) << "after a failed transfer";
}

TEST_F(Chat, TheCheckPollsWhileTheWindowIsClosed) {
    models()->getConfigModel()->setConfigByKey("CHAT_CHECK_INTERVAL_TIME", "20");
    auto events = engine::construct<test::Events>();
    events->listen(globalEvents(), {"ChatCheckNew"});
    // The check also covers the guild channel and needs the guild's id, so the guild is fetched as
    // soon as checking opens.
    server.reply("Guild_get", "{'guild':{'id':5,'lv':1},'guildUser':{'uid':812,'gid':5}}");
    server.reply("Chat_chkNew", "{'chatNew':2,'privateChatNew':250}");
    chat()->openCheckNew();
    test::passTime(19);
    EXPECT_THAT(server.sent(), ElementsAre("Guild_get")) << "the guild comes first";
    test::passTime(2);
    // Nothing has been received on any channel, so each is asked from id 1.
    EXPECT_THAT(server.sent(), ElementsAre("Chat_chkNew {'gLid':1,'gid':5,'pLid':1,'wLid':1}"));
    EXPECT_EQ(chat()->getChatCheckType(), chat::kChatCheckGuild);
    // 250 unread private messages are shown as 99, the upper limit.
    EXPECT_EQ(chat()->getPrivateChatNew(), 99u);
    EXPECT_THAT(events->take(), ElementsAre("ChatCheckNew"));
    server.replyError("Chat_chkNew", "1001");
    test::passTime(21);
    EXPECT_EQ(server.sent().size(), 1u);
    // Twice the interval of 20 seconds, so a timer still running would have sent something.
    test::passTime(40);
    EXPECT_THAT(server.sent(), IsEmpty()) << "a failed check ends the polling";
    chat()->openCheckNew();
    // Closing before the first interval is over must cancel the check that was already due.
    chat()->closeCheckNew();
    test::passTime(40);
    EXPECT_THAT(server.sent(), IsEmpty());
}

TEST_F(Chat, ListsKeepTheNewestAndTheirVoicesOnly) {
    // The limit of two applies to a shared channel as a whole, but to each peer separately in the
    // private one.
    setConfig("CHAT_BUFFER_NUM", "2");
    const std::string voice = ChatModel::voiceFilePath("a.snd");
    ASSERT_TRUE(engine::writeFileAtomically(voice, "sound"));
    server.reply("Chat_getWorld", "{'chatMsg':[{'id':1,'type':2,'msg':'a.snd','length':3}," + message(2) + "," +
                                      message(3) + "," + message(4) + "]}");
    chat()->syncWorld(false);
    test::passTime(0.1);
    EXPECT_THAT(shown(chat::kChatChannelWorld), ElementsAre(3, 4));
    // Message 1 was trimmed, and the sound it named goes with it.
    EXPECT_FALSE(FileUtil::access(voice));

    pullPrivate(privateMessage(1, 7, 812) + "," + privateMessage(2, 812, 7) + "," + privateMessage(3, 9, 812) + "," +
                privateMessage(4, 7, 812) + "," + privateMessage(5, 7, 812) + "," + privateMessage(6, 812, 7));
    // With peer 7 there are messages 1, 2, 4, 5 and 6, of which 5 and 6 stay; the single message
    // of peer 9 is not pushed out by them.
    EXPECT_THAT(shown(chat::kChatChannelPrivate), ElementsAre(3, 5, 6));
    // Trimming does not lower the count: all five messages with peer 7 are unread, though only two
    // are still listed.
    EXPECT_EQ(chat()->getPrivateUnreadByUid(7), 5u) << "the player's own messages count too";
    chat()->readPrivateByUid(7);
    EXPECT_EQ(chat()->getPrivateUnreadByUid(7), 0u);
}

TEST_F(Chat, TheGuildKeepsItsMembersNewestAndPullsOnAfterTheLast) {
    setConfig("CHAT_BUFFER_NUM", "2");
    // The members are 812 and 5, so user 6, who speaks in messages 3, 5 and 6, counts as one who
    // left.
    feedReply("Guild_get",
              "{'guild':{'id':5,'lv':1,'arUser':[{'uid':812},{'uid':5}]},'guildUser':{'uid':812,'gid':5}}");
    const std::string trimmed = ChatModel::voiceFilePath("t.snd"), left = ChatModel::voiceFilePath("l.snd");
    ASSERT_TRUE(engine::writeFileAtomically(trimmed, "sound"));
    ASSERT_TRUE(engine::writeFileAtomically(left, "sound"));
    server.reply("Chat_getGuild", "{'chatMsg':[{'id':1,'uid':5,'type':2,'msg':'t.snd'}," + message(2, 5) +
                                      ",{'id':3,'uid':6,'type':2,'msg':'l.snd'}," + message(4, 5) + "," +
                                      message(5, 6) + "," + message(6, 6) + "]}");
    chat()->syncGuild(false);
    test::passTime(0.1);
    // The members are picked out before the limit is applied. The other way round, 5 and 6 would
    // fill both places and then be hidden, leaving nothing.
    EXPECT_THAT(shown(chat::kChatChannelGuild), ElementsAre(2, 4)) << "newer words of those who left go first";
    EXPECT_FALSE(FileUtil::access(trimmed)) << "a member's voice trimmed away";
    EXPECT_TRUE(FileUtil::access(left)) << "the voice of one who left is not trimmed";
    server.sent();
    chat()->syncGuild(false);
    test::passTime(0.1);
    // The next pull starts after 6, the last message received, although it is not shown; starting
    // after 4 would fetch 5 and 6 again.
    EXPECT_THAT(server.sent(), ElementsAre("Chat_getGuild {'gid':5,'id':7}"));
}

TEST_F(Chat, SendingRules) {
    auto events = engine::construct<test::Events>();
    events->listen(globalEvents(), {"not enough items"});
    // Both the horn and the text are missing here, so the event shows which check speaks first.
    EXPECT_FALSE(chat()->sendWorldMsg(""));
    EXPECT_THAT(events->take(), ElementsAre("not enough items")) << "the horn is checked first";

    // Item 2007 is the horn; with it in the bag the empty text becomes the reason for the refusal.
    receive("'items':[{'itemId':2007,'num':3}]");
    EXPECT_FALSE(chat()->sendWorldMsg(""));
    EXPECT_TRUE(tipShown(localText("ChatSendEmpty")));
    EXPECT_FALSE(chat()->sendGuildMsg(""));
    EXPECT_TRUE(tipShown(localText("GuildErrorNoGuild"))) << "the guild is checked before the text";

    server.reply("Chat_sendWorld");
    server.reply("Chat_getWorld", "{'chatMsg':[]}");
    ASSERT_TRUE(chat()->sendWorldMsg("hello"));
    test::passTime(0.1);
    // A world message that was accepted is followed at once by a pull, which brings it into the
    // channel.
    EXPECT_THAT(server.sent(), ElementsAre("Chat_sendWorld {'msg':'hello'}", "Chat_getWorld {'id':1}"));

    // The guild has to be known by now, or the guild message below would be refused for lack of
    // one and not for the spacing.
    feedReply("Guild_get", "{'guild':{'id':5,'lv':1,'arUser':[{'uid':812}]},'guildUser':{'uid':812,'gid':5}}");
    const unsigned sentAt = serverTime();
    test::setServerTime(sentAt + 10);
    // Ten seconds after the last message are too few and eleven are enough. Private messages do
    // not wait, nor does the one sent here delay the guild message after it.
    EXPECT_FALSE(chat()->sendWorldMsg("again"));
    EXPECT_FALSE(chat()->sendGuildMsg("again")) << "world and guild share one spacing";
    EXPECT_TRUE(chat()->sendPrivateMsg("psst", 7));
    test::setServerTime(sentAt + 11);
    EXPECT_TRUE(chat()->sendGuildMsg("again"));
    // The refused messages left no request behind.
    EXPECT_THAT(server.sent(),
                ElementsAre("Chat_sendPrivateChat {'id':7,'msg':'psst'}", "Chat_sendGuild {'msg':'again'}"));
}

TEST_F(Chat, AGuildSentWithoutItsMembersHearsEveryone) {
    // The reply has no arUser. Unknown members are not the same as none: filtering by an empty
    // list would hide everyone's words.
    feedReply("Guild_get", "{'guild':{'id':5,'lv':1},'guildUser':{'uid':812,'gid':5}}");
    server.reply("Chat_getGuild", "{'chatMsg':[" + message(3, 5) + "," + message(4, 6) + "]}");
    chat()->syncGuild(false);
    test::passTime(0.1);
    EXPECT_THAT(shown(chat::kChatChannelGuild), ElementsAre(3, 4));
}

TEST_F(Chat, ANewGuildEmptiesTheGuildChannel) {
    auto members = "'arUser':[{'uid':812},{'uid':5}]";
    // The doubled braces are how fmt writes a single one.
    feedReply("Guild_get", fmt::format("{{'guild':{{'id':5,'lv':1,{}}},'guildUser':{{'uid':812,'gid':5}}}}", members));
    server.reply("Chat_getGuild", "{'chatMsg':[" + message(3, 5) + "," + message(4, 6) + "]}");
    chat()->syncGuild(false);
    test::passTime(0.1);
    EXPECT_THAT(shown(chat::kChatChannelGuild), ElementsAre(3)) << "only members speak";

    feedReply("Guild_get", fmt::format("{{'guild':{{'id':6,'lv':1,{}}},'guildUser':{{'uid':812,'gid':6}}}}", members));
    // The new guild's id alone empties the channel; message 3 goes although its sender, user 5, is
    // a member here too.
    EXPECT_THAT(shown(chat::kChatChannelGuild), IsEmpty());
    server.sent();
    chat()->syncGuild(false);
    test::passTime(0.1);
    // The count starts over with the guild: going on from id 5 would miss the first messages of
    // guild 6.
    EXPECT_THAT(server.sent(), ElementsAre("Chat_getGuild {'gid':6,'id':1}"));
}

TEST_F(Chat, PeersAreForgottenOnlyWhenBothListsAreKnown) {
    pullPrivate(privateMessage(1, 7, 812) + "," + privateMessage(2, 8, 812) + "," + privateMessage(3, 9, 812));
    // Only 7 is a friend, but 8 and 9 may still turn out to be guild mates, so forgetting them now
    // could lose messages for good.
    feedReply("Friend_getFriends", "{'friends':[{'fid':7}]}");
    EXPECT_THAT(shown(chat::kChatChannelPrivate), ElementsAre(1, 2, 3)) << "guild mates are not known yet";
    feedReply("Guild_get", "{'guild':{'id':5,'lv':1},'guildUser':{'uid':812,'gid':5}}");
    EXPECT_THAT(shown(chat::kChatChannelPrivate), ElementsAre(1, 2, 3)) << "a guild sent without its members";
    // Shows that nothing was removed from the saved history either. The friends are forgotten by
    // this, so both lists have to be sent again.
    restart();
    EXPECT_THAT(shown(chat::kChatChannelPrivate), ElementsAre(1, 2, 3));

    feedReply("Friend_getFriends", "{'friends':[{'fid':7}]}");
    // Now both lists are complete: 7 is a friend, 8 a guild mate and 9 neither, so message 3 goes,
    // and the next restart shows that it is gone from disk too.
    feedReply("Guild_get", "{'guild':{'id':5,'lv':1,'arUser':[{'uid':8}]},'guildUser':{'uid':812,'gid':5}}");
    EXPECT_THAT(shown(chat::kChatChannelPrivate), ElementsAre(1, 2));
    restart();
    EXPECT_THAT(shown(chat::kChatChannelPrivate), ElementsAre(1, 2));

    feedReply("Friend_getFriends", "{'friends':[{'fid':7}]}");
    // Guild id 0 is a full answer even without a member list, so 8 is no longer kept as a guild
    // mate.
    feedReply("Guild_get", "{'guild':{'id':0},'guildUser':{'uid':812,'gid':0}}");
    EXPECT_THAT(shown(chat::kChatChannelPrivate), ElementsAre(1)) << "a player without a guild has no guild mates";
}

TEST_F(Chat, PrivateHistorySurvivesARestart) {
    // The text is full of markup characters, so it comes back whole only if it is escaped on
    // saving and unescaped on loading.
    pullPrivate(privateMessage(1, 7, 812, "<b>& x</b>") + "," + privateMessage(2, 812, 7));
    const std::string path = chat()->privateHistoryPath();
    EXPECT_THAT(path, testing::EndsWith("chatmsg/ChatPrivate0-812.xml"));
    std::string text = written(path);
    // The player's part of the file carries the last received id, from which the next process goes
    // on pulling.
    EXPECT_THAT(text, testing::StartsWith("<?1.0?>\n<chatInfo>\n    <812 lastId=\"2\">"));

    restart();
    auto* kept =
        static_cast<chat::ChatPrivateInfo*>(chat()->getChatInfoByChannel(chat::kChatChannelPrivate)->objectAtIndex(0));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getMsg(), "<b>& x</b>");
    // The peer is the other side of the conversation as seen from the given player: 7 wrote this
    // one to 812.
    EXPECT_EQ(kept->getPeer(812), 7u);
    EXPECT_EQ(chat()->getPrivateUnreadByUid(7), 0u) << "what was read before is not new";
    chat()->syncPrivate(false);
    test::passTime(0.1);
    // The first request is that of pullPrivate before the restart; the second asks from the saved
    // 2 plus one. Without lastId it would begin at 1 again and bring back old messages.
    EXPECT_THAT(server.sent(), ElementsAre("Chat_getPrivateChats {'id':1}", "Chat_getPrivateChats {'id':3}"));
}

TEST_F(Chat, ADamagedHistoryStartsAfresh) {
    const std::string path = chat()->privateHistoryPath();
    // A file that ends after its head, one cut off inside the player's element, and one that is no
    // markup at all.
    for (const char* damaged : {"<?1.0?>\n", "<chatInfo><812 lastId=\"4\">", "\x01\x02 not xml"}) {
        SCOPED_TRACE(damaged);
        ASSERT_TRUE(engine::writeFileAtomically(path, damaged));
        restart();
        EXPECT_THAT(shown(chat::kChatChannelPrivate), IsEmpty());
        pullPrivate(privateMessage(4, 7, 812));
        // The second restart proves that the pulled message was saved over the damaged file, so
        // one bad file does not stop later saves.
        restart();
        EXPECT_THAT(shown(chat::kChatChannelPrivate), ElementsAre(4));
    }

    ASSERT_TRUE(engine::writeFileAtomically(path, "<?1.0?>\n<chatInfo>\n<9 lastId=\"3\"/>\n</chatInfo>\n"));
    restart();
    EXPECT_THAT(shown(chat::kChatChannelPrivate), IsEmpty()) << "another player's history";
    pullPrivate(privateMessage(5, 7, 812));
    // Saving for 812 keeps the part of player 9 in the same file instead of writing the file anew
    // with 812 alone.
    EXPECT_THAT(written(path), HasSubstr("<9 lastId=\"3\"/>"));
}

TEST_F(Chat, TheNextStartClearsWhatASaveCutShortLeft) {
    pullPrivate(privateMessage(4, 7, 812));
    const std::string history = chat()->privateHistoryPath(), saved = written(history);
    const std::string voice = ChatModel::voiceFilePath("abc");
    ASSERT_TRUE(engine::writeFileAtomically(voice, "sound"));
    // An unfinished save carries the name of its target, a number and .tmp. There is one here for
    // each kind of file the chat writes: history, voice list, voice and recording.
    const std::vector<std::string> leftovers{history + ".4242.tmp", ChatModel::voiceListPath() + ".77.tmp",
                                             voice + ".31.tmp", ChatModel::recordingPath() + ".5.tmp"};
    for (const std::string& leftover : leftovers) ASSERT_TRUE(engine::writeFileAtomically(leftover, "<cut"));
    restart();
    EXPECT_THAT(shown(chat::kChatChannelPrivate), ElementsAre(4));
    for (const std::string& leftover : leftovers) EXPECT_FALSE(FileUtil::access(leftover)) << leftover;
    // The sweep must take the leftovers only: the finished files beside them keep their content.
    // The voice stays because no voice list names it.
    EXPECT_EQ(engine::readFile(history), saved);
    EXPECT_EQ(engine::readFile(voice), "sound");
}

TEST_F(Chat, VoiceMessagesTravelAsFiles) {
    receive("'items':[{'itemId':2007,'num':3}]");
    // Stands in for the recorder: sending takes the sound from this path.
    ASSERT_TRUE(engine::writeFileAtomically(ChatModel::recordingPath(), "recorded"));
    server.reply("Chat_sendWorldSound", "{'soundPath':'abc'}");
    server.reply("Chat_getWorld", "{'chatMsg':[]}");
    ASSERT_TRUE(chat()->sendWorldMsg("recorded", 8, 2));
    test::passTime(0.1);
    // The name is a hash of the sound path that the server returned, so the text of that path does
    // not become part of a file name.
    const std::string stored = engine::FileUtils::shared().getWritablePath() + "record/" + md5("abc") + ".mp3";
    // After sending, the recording has moved to its final name, and the voice list records it for
    // the next start to delete.
    EXPECT_FALSE(FileUtil::access(ChatModel::recordingPath()));
    EXPECT_EQ(engine::readFile(stored).value_or(""), "recorded");
    EXPECT_THAT(written(ChatModel::voiceListPath()), HasSubstr(stored));

    // A list that names a file elsewhere, as a damaged or altered one might.
    const std::string elsewhere = engine::FileUtils::shared().getWritablePath() + "keep.txt";
    ASSERT_TRUE(engine::writeFileAtomically(elsewhere, "kept"));
    std::string list = written(ChatModel::voiceListPath());
    // Goes in before the closing tag, so the list stays well formed and the entry is read like any
    // other.
    list.insert(list.find("</info>"), "<content name=\"" + elsewhere + "\"/>");
    ASSERT_TRUE(engine::writeFileAtomically(ChatModel::voiceListPath(), list));

    auto events = engine::construct<test::Events>();
    restart();
    // Listens only after the restart, because chat() is a new object from then on.
    events->listen(chat(), {"chat stop audio"});
    EXPECT_FALSE(FileUtil::access(stored)) << "the next start deletes the world's voices";
    EXPECT_TRUE(FileUtil::access(elsewhere)) << "and nothing outside their folder";
    EXPECT_EQ(chat()->playAudio("abc"), 0u) << "a voice that is not on the device";

    int calls = 0;
    // A real sound is needed, since it is played further down.
    const std::string voice =
        engine::readFile(engine::FileUtils::shared().fullPathForFilename("sounds/sfx/click.mp3")).value_or("");
    ASSERT_FALSE(voice.empty());
    server.replyRaw("x.snd", voice);
    httpClient()->chatGetSoundFile("x.snd", {chat(), [&] { ++calls; }});
    test::passTime(0.1);
    EXPECT_EQ(calls, 1);
    // The callback reports success only after the voice is stored under the path that playAudio
    // looks in.
    EXPECT_EQ(engine::readFile(ChatModel::voiceFilePath("x.snd")).value_or(""), voice);
    chat()->playAudio("x.snd");
    // Playing the voice that is already running stops it, hence the single event. The missing
    // voice above caused none.
    chat()->playAudio("x.snd");
    EXPECT_THAT(events->take(), ElementsAre("chat stop audio"));

    // A folder in the place of the file makes storing fail although the download itself succeeds.
    ASSERT_TRUE(FileUtil::mkdir(ChatModel::voiceFilePath("y.snd") + "/"));
    server.replyRaw("y.snd", "voice");
    httpClient()->chatGetSoundFile("y.snd", {chat(), [&] { ++calls; }});
    test::passTime(0.1);
    EXPECT_EQ(calls, 1) << "a voice that could not be stored is no success";
    EXPECT_TRUE(tipShown(localText("ChatAudioError")));
}
