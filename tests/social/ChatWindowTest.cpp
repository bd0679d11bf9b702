#include "scenes/game/chat/Chat.h"
#include "tests/social/Social.h"

using test::feedReply;

namespace {

class ChatWindow : public test::Social {
protected:
    ChatWindow() {
        becomePlayer(812);
        feedReply("Guild_get", "{'guild':{'id':5,'lv':1},'guildUser':{'uid':812,'gid':5}}");
    }

    unsigned pulls(const std::string& name) {
        for (const test::SentRequest& sent : server.takeRequests()) ++m_pulls[sent.name];
        return m_pulls[name];
    }

    std::map<std::string, unsigned> m_pulls;
};

}  // namespace

// While the window is open every channel is pulled again a while after each reply, a refused or lost one included.
TEST_F(ChatWindow, EveryChannelIsPulledAgainAfterAFailedPull) {
    server.replyError("Chat_getWorld", "1001");
    server.replyRaw("Chat_getGuild", "", 500);
    server.replyError("Chat_getPrivateChats", "1001");
    Chat* window = stage.add(Chat::create(0, 0));
    ASSERT_TRUE(window);
    test::passTime(0.5);
    for (const char* name : {"Chat_getWorld", "Chat_getGuild", "Chat_getPrivateChats"})
        EXPECT_EQ(pulls(name), 1u) << name;

    server.replyRaw("Chat_getWorld", "", 500);
    server.replyError("Chat_getGuild", "1001");
    server.replyRaw("Chat_getPrivateChats", "", 500);
    test::passTime(6);
    for (const char* name : {"Chat_getWorld", "Chat_getGuild", "Chat_getPrivateChats"})
        EXPECT_EQ(pulls(name), 2u) << name;
    test::passTime(6);
    for (const char* name : {"Chat_getWorld", "Chat_getGuild", "Chat_getPrivateChats"})
        EXPECT_EQ(pulls(name), 3u) << name;

    window->removeFromParent();
    test::passTime(12);
    for (const char* name : {"Chat_getWorld", "Chat_getGuild", "Chat_getPrivateChats"})
        EXPECT_EQ(pulls(name), 3u) << name << ": a closed window pulls nothing";
}
