/*
 * Opens a chat window on a test stage against a scripted server. The first test lets simulated
 * time pass and counts the requests per channel in a tally the fixture keeps for the whole test.
 * Replies have to be scripted before the time step in which the window asks for them. The second
 * test walks the node tree in drawing order to find whatever covers the back button.
 */
#include "engine/widget/MenuItem.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/Sprite.h"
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

    // Taking the requests empties the server's record, so the counts are added up in m_pulls.
    // Without that, asking for the first name would lose the requests of the others.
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

    // The kinds of failure change places, so after two pulls each channel has met both a refusal
    // and a lost reply.
    server.replyRaw("Chat_getWorld", "", 500);
    server.replyError("Chat_getGuild", "1001");
    server.replyRaw("Chat_getPrivateChats", "", 500);
    test::passTime(6);
    for (const char* name : {"Chat_getWorld", "Chat_getGuild", "Chat_getPrivateChats"})
        EXPECT_EQ(pulls(name), 2u) << name;
    test::passTime(6);
    for (const char* name : {"Chat_getWorld", "Chat_getGuild", "Chat_getPrivateChats"})
        EXPECT_EQ(pulls(name), 3u) << name;

    // At the pace above, 12 more seconds would bring two further pulls per channel.
    window->removeFromParent();
    test::passTime(12);
    for (const char* name : {"Chat_getWorld", "Chat_getGuild", "Chat_getPrivateChats"})
        EXPECT_EQ(pulls(name), 3u) << name << ": a closed window pulls nothing";
}

namespace {

// The nodes that paint over that point after `node` does, in the order of drawing.
void paintedAfter(engine::Node* root, engine::Node* node, engine::Point point, bool& seen,
                  std::vector<engine::Node*>& over) {
    if (!root->isVisible()) return;
    root->sortAllChildren();
    auto visit = [&](bool behind) {
        for (engine::Node* child : root->getChildren())
            if ((child->getZOrder() < 0) == behind) paintedAfter(child, node, point, seen, over);
    };
    // Children with a negative z-order are drawn before their parent, the rest after it, so `seen`
    // turns true between the two visits.
    visit(true);
    if (root == node) seen = true;
    const engine::Rect box = root->worldBoundingBox();
    const bool paints = dynamic_cast<engine::Sprite*>(root) || dynamic_cast<engine::NineSlice*>(root);
    if (seen && paints && root != node && box.containsPoint(point)) over.push_back(root);
    visit(false);
}

}  // namespace

// In a conversation the way back to the list lies over the conversation's name bar, not under it.
TEST_F(ChatWindow, TheWayBackFromAConversationShows) {
    feedReply("Friend_getFriends", "{'friends':[{'fid':7,'name':'Ann','level':5}]}");
    Chat* window = stage.add(Chat::create(2, 7));
    ASSERT_TRUE(window);
    test::passTime(0.2);
    engine::MenuItem* back = window->getPrivateBack();
    ASSERT_TRUE(back->isVisibleInTree()) << "a conversation is open";
    const engine::Point centre = back->worldBoundingBox().center();
    bool seen = false;
    std::vector<engine::Node*> over;
    paintedAfter(window, back, centre, seen, over);
    std::erase_if(over, [&](engine::Node* node) { return node->getParent() == back; });  // its own pictures
    // The message is built only when the check fails, so front() is never called on an empty
    // vector.
    EXPECT_TRUE(over.empty()) << over.size() << " nodes paint over it, the first " << over.front()->getName();
}
