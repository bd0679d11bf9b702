/*
 * Declares the private chat tab and the two kinds of row it shows. One list holds the people to
 * talk to and the other the messages exchanged with the selected one, each with its own cell type
 * and fill method. Message rows differ in height, so the view also keeps a spare message cell and
 * a table of sizes beside the lists.
 */
#pragma once

#include <map>

#include "components/DLayer.h"
#include "scenes/game/chat/ChatPrivateTarget.h"
#include "scenes/game/chat/ChatVoiceCell.h"

class ChatDelegate;
class DButton;
namespace chat {
class ChatPrivateInfo;
}
namespace engine {
class BitmapLabel;
class NineSlice;
class RichText;
class TtfLabel;
}  // namespace engine

// Someone to talk to: his head, level, name, unread count and whether he is only a guild mate.
class ChatPrivateListCell : public ListCell {
public:
    static constexpr const char* kLayout = "ui/ccb/chat/chatPrivateListCell";
    void setData(chat::ChatPrivateTarget* target);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Node> m_pContainer, m_pPrompt, m_pGuild;
    RefPtr<engine::BitmapLabel> m_pLevel, m_pNum;
    RefPtr<engine::TtfLabel> m_pName;
};

// A message of the conversation, in the bubble of its side.
class ChatPrivateCell : public ChatVoiceCell {
public:
    static constexpr const char* kLayout = "ui/ccb/chat/chatPrivateCell";

    bool init();
    void setData(chat::ChatPrivateInfo* info);
    float getHeight() const { return m_height; }

private:
    // The parts of one side's bubble. The cell keeps two of them, so prepare() can serve either
    // side without knowing which it was given.
    struct Side {
        RefPtr<engine::Node> group;
        RefPtr<engine::NineSlice> bubble;
        RefPtr<engine::TtfLabel> look;
        RefPtr<engine::RichText> text;
        engine::Size minimum;
        engine::Point origin;
    };

    void bind(LayoutBinder& layout) override;
    static void prepare(Side& side);

    Side m_other, m_self;
    RefPtr<engine::Node> m_pOtherRichText, m_pSelfRichText, m_content;
    RefPtr<chat::ChatPrivateInfo> m_info;
    // Starts at 0, so getHeight() tells nothing useful before a message has been set.
    float m_height = 0;
};

// The private tab: the people the player can talk to, or the conversation with one of them.
class ChatPrivateView : public DLayer, public LayoutOwner {
public:
    static ChatPrivateView* create(unsigned peerUid) { return engine::make<ChatPrivateView>(peerUid); }
    bool init(unsigned peerUid);

    unsigned getPrivateUid() const { return m_selected; }
    void setDelegate(ChatDelegate* delegate) { m_delegate = delegate; }
    void backToList() { showPrivateList(true); }
    void updateMsg();
    chat::ChatPrivateTarget* getChatPrivateTargetByUid(unsigned uid) const;

    void onEnter() override;
    std::vector<std::string> layoutsAhead() const override;

private:
    void bind(LayoutBinder& layout) override;
    void updatePrivateInfo();
    void showPrivateList(bool toList);
    void fillTarget(ChatPrivateListCell* cell, unsigned index);
    void fillMessage(ChatPrivateCell* cell, unsigned index);
    chat::ChatPrivateInfo* messageAt(unsigned row) const;
    // Takes a row, while m_sizes is keyed by message id, so the row has to be resolved to its
    // message first.
    engine::Size messageSize(unsigned row);
    void onTargetTapped(ChatPrivateListCell* cell, unsigned index);
    void onAddFriendCallBack();
    void onJoinGuildCallBack();
    chat::ChatPrivateTarget* targetFor(unsigned uid, const std::string& name, unsigned level, unsigned avatar);

    unsigned m_selected = 0;
    ArrayOf<chat::ChatPrivateTarget> m_targets;
    RefPtr<chat::ChatPrivateTarget> m_peer;
    RefPtr<ListView<ChatPrivateListCell>> m_list;
    RefPtr<ListView<ChatPrivateCell>> m_messages;
    // Has the type of the rows in m_messages, so a height read from it is one that such a row
    // would have.
    RefPtr<ChatPrivateCell> m_measure;
    // An id stays with its message when rows shift, which a row number would not.
    std::map<unsigned, engine::Size> m_sizes;  // by message id
    // Weak, so the tab does not keep its delegate alive.
    WeakRef<ChatDelegate> m_delegate;
    RefPtr<engine::Node> m_pContainer, m_pContainer1, m_pNameGroup, m_pNoFriends, m_pAddFriendNode, m_pJoinGuildNode;
    RefPtr<engine::TtfLabel> m_pName;
    RefPtr<DButton> m_pAddFriend, m_pJoinGuild;
};
