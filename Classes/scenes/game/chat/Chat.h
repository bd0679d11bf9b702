#pragma once

#include "components/DEditBox.h"
#include "components/DPopup.h"
#include "components/DTabView.h"
#include "components/LayoutOwner.h"
#include "scenes/game/chat/ChatDelegate.h"

class ChatEmoticon;
class ChatPrivateView;
class ChatRecordButton;
class ChatView;
class DButton;
class MyTextFieldTTF;
namespace engine {
class BitmapLabel;
class MenuItem;
}  // namespace engine

// The chat window: world, guild and private tabs, an input with emoticons, and a held button for voice. While it is
// open it pulls each channel again a while after each reply, and the chat button's background check rests.
class Chat : public DPopup, public LayoutOwner, public ChatDelegate, public DEditBoxDelegate, public DTabViewDelegate {
public:
    static constexpr unsigned kMaxBytes = 150;
    static constexpr const char* kLayout = "ui/ccb/chat/chat";

    // On tab 0, 1 or 2; on the private tab, with the conversation of that peer, or the list for 0.
    static Chat* create(int tab, unsigned peerUid) { return engine::make<Chat>(tab, peerUid); }
    bool init(int tab, unsigned peerUid);

    void addEmoticonToEditBox(unsigned id) override;
    void sendEmoticon(unsigned id) override;
    void setPrivateBackVisible(bool visible) override;
    void closeChat() override { closePopup(); }
    void SelectTabAtIndex(DTabView* view, unsigned index) override;
    void editBoxReturn(DEditBox* box) override;

    void onEnter() override;
    void onExit() override;
    void update(float) override { updateSend(); }
    std::vector<std::string> layoutsAhead() const override;
    engine::MenuItem* getPrivateBack() const { return m_pPrivateBack; }

private:
    void bind(LayoutBinder& layout) override;
    void menuCallback(engine::Object* sender);
    void menuPrivateBackCallback();
    void playCallBack();
    void emoticonCallBack();
    void send(const std::string& text);
    void updateSend();

    void worldGetSuc() { schedulePull(&Chat::pullWorld); }
    void guildGetSuc() { schedulePull(&Chat::pullGuild); }
    void privateGetSuc() { schedulePull(&Chat::pullPrivate); }
    void sendSuc();
    void startPulls(float = 0);
    void schedulePull(void (Chat::*pull)(float));
    void pullWorld(float = 0);
    void pullGuild(float = 0);
    void pullPrivate(float = 0);
    void updataChatItem();
    void updateGuildInfo();
    void updatePrivateInfo();

    void recordBeforeCallback(int& refusal);
    void recordStartCallback();
    void recordCancelCallback();
    void recordCompleteCallback(unsigned seconds);

    unsigned m_tab = 0;
    bool m_guildStart = false;
    RefPtr<MyTextFieldTTF> m_input;
    RefPtr<DTabView> m_tabs;
    RefPtr<ChatView> m_world, m_guild;
    RefPtr<ChatPrivateView> m_private;
    RefPtr<ChatEmoticon> m_emoticons;
    RefPtr<ChatRecordButton> m_record;
    RefPtr<engine::Node> m_overlay;
    RefPtr<engine::Node> m_pContainer, m_pMsgContainer, m_pChatItem, m_pRecordContainer;
    RefPtr<DButton> m_pSend, m_pClose;
    RefPtr<engine::BitmapLabel> m_pChatItemNum;
    RefPtr<engine::MenuItem> m_pPrivateBack;
};
