#pragma once

#include "model/Model.h"

namespace chat {

enum ChatChannel : unsigned { kChatChannelWorld = 0, kChatChannelGuild = 1, kChatChannelPrivate = 2 };

// The news that the check reports: 0 none, 2 in the guild channel, anything else opens the world channel.
enum ChatCheckType : unsigned { kChatCheckNone = 0, kChatCheckGuild = 2, kChatCheckUnknown = 3 };

enum ChatMsgType : unsigned { kChatMsgText = 1, kChatMsgVoice = 2 };

// A world or guild message. A voice message's text is the server's path of its sound.
class ChatInfo : public ValueObjcet {
public:
    static ChatInfo* create() { return engine::construct<ChatInfo>(); }
    void parse(JsonView json);

    unsigned getId() const { return m_id; }
    unsigned getUid() const { return m_uid; }
    const std::string& getName() const { return m_name; }
    const std::string& getMsg() const { return m_msg; }
    unsigned getType() const { return m_type; }
    unsigned getTs() const { return m_ts; }
    // Seconds of a voice message.
    unsigned getDelay() const { return m_delay; }

private:
    unsigned m_id = 0, m_uid = 0;
    std::string m_name, m_msg;
    unsigned m_type = 0, m_ts = 0, m_delay = 0;
};

// A private message, the player's own included.
class ChatPrivateInfo : public ValueObjcet {
public:
    static ChatPrivateInfo* create() { return engine::construct<ChatPrivateInfo>(); }
    void parse(JsonView json);

    unsigned getId() const { return m_id; }
    unsigned getSendUid() const { return m_sendUid; }
    const std::string& getMsg() const { return m_msg; }
    unsigned getTs() const { return m_ts; }
    unsigned getReceiveUid() const { return m_receiveUid; }
    unsigned getType() const { return m_type; }
    unsigned getDelay() const { return m_delay; }
    // The other side: the sender, or the receiver of what the player sent.
    unsigned getPeer(unsigned self) const { return m_sendUid == self ? m_receiveUid : m_sendUid; }

    void setFields(unsigned id, unsigned sendUid, std::string msg, unsigned ts, unsigned receiveUid, unsigned type,
                   unsigned delay);

private:
    unsigned m_id = 0, m_sendUid = 0;
    std::string m_msg;
    unsigned m_ts = 0, m_receiveUid = 0, m_type = 0, m_delay = 0;
};

// An emoticon, written "[id]" inside a text.
class ChatEmoticonInfo : public ValueObjcet {
public:
    explicit ChatEmoticonInfo(const TableRow& row)
        : m_id(row.asUInt(0)),
          m_type(row.asUInt(1)),
          m_res(row.text(2)),
          m_isSend(row.asInt(3) > 0),
          m_isMonth(row.asInt(4) > 0),
          m_width(row.asFloat(5)),
          m_height(row.asFloat(6)) {}

    unsigned getId() const { return m_id; }
    // 0 a picture, 1 a UI animation.
    unsigned getType() const { return m_type; }
    const std::string& getRes() const { return m_res; }
    // Picking it sends it at once.
    bool getIsSend() const { return m_isSend; }
    // Only with a month card.
    bool getIsMonth() const { return m_isMonth; }
    float getWidth() const { return m_width; }
    float getHeight() const { return m_height; }

private:
    unsigned m_id, m_type;
    std::string m_res;
    bool m_isSend, m_isMonth;
    float m_width, m_height;
};

}  // namespace chat
