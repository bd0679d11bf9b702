/*
 * Holds one conversation partner as plain data: the private view fills in the details and adds
 * messages to the list it gets from here.
 */
#pragma once

#include "model/Model.h"

namespace chat {

// Someone the player can talk to in private, with his messages, newest first.
class ChatPrivateTarget : public ValueObjcet {
public:
    static ChatPrivateTarget* create() { return engine::construct<ChatPrivateTarget>(); }

    unsigned getUid() const { return m_uid; }
    void setUid(unsigned uid) { m_uid = uid; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    unsigned getLevel() const { return m_level; }
    void setLevel(unsigned level) { m_level = level; }
    unsigned getAvatarId() const { return m_avatarId; }
    void setAvatarId(unsigned id) { m_avatarId = id; }
    engine::Array* getMsgList() const { return m_msgList; }
    void setMsgList(engine::Array* list) { m_msgList = list; }

private:
    unsigned m_uid = 0;
    std::string m_name;
    unsigned m_level = 0, m_avatarId = 0;
    // Starts as an empty list rather than null, so messages can be added and counted at once;
    // someone without messages has a count of 0.
    RefPtr<engine::Array> m_msgList = engine::Array::create();
};

}  // namespace chat
