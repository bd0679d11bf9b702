#pragma once

#include <map>

#include "components/DLayer.h"
#include "scenes/game/chat/ChatVoiceCell.h"

namespace chat {
class ChatInfo;
}
namespace engine {
class NineSlice;
class RichText;
class TtfLabel;
}  // namespace engine

// A world or guild message: the sender's name and time, and a bubble on the player's side or the other side.
class ChatViewCell : public ChatVoiceCell {
public:
    static constexpr const char* kLayout = "ui/ccb/chat/chatCell";

    bool init();
    void setChatInfo(unsigned channel, chat::ChatInfo* info);
    float getHeight() const { return m_height; }

private:
    void bind(LayoutBinder& layout) override;
    bool keepsDownloads() const override { return true; }
    void menuCallBack() {}

    RefPtr<engine::NineSlice> m_pOtherBj, m_pSelfBj;
    RefPtr<engine::TtfLabel> m_pGuildName, m_pName, m_pName1, m_pText;
    RefPtr<engine::Node> m_pGuild, m_content;
    RefPtr<engine::RichText> m_richText;
    RefPtr<chat::ChatInfo> m_info;
    engine::Size m_minBubble;
    engine::Point m_bubbleOrigin, m_selfOrigin;
    float m_nameX = 0, m_height = 0;
};

// The page of the world or the guild channel, oldest message at the top, kept at the newest.
class ChatView : public DLayer {
public:
    static ChatView* create(unsigned channel, engine::Size size) { return engine::make<ChatView>(channel, size); }
    bool init(unsigned channel, engine::Size size);

    void onEnter() override;
    void updateMsg();

private:
    void fillCell(ChatViewCell* cell, unsigned index);
    engine::Size sizeOf(unsigned index);

    unsigned m_channel = 0;
    RefPtr<ListView<ChatViewCell>> m_table;
    RefPtr<ChatViewCell> m_measure;
    RefPtr<engine::Array> m_messages;
    std::map<unsigned, engine::Size> m_sizes;  // by message id
};
