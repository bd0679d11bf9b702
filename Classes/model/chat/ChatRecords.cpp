/*
 * Fills chat records from the server's JSON or, for a private message, also from plain values.
 */
#include "model/chat/ChatRecords.h"

namespace chat {

void ChatInfo::parse(JsonView json) {
    json.read("id", m_id);
    json.read("uid", m_uid);
    json.read("name", m_name);
    json.read("msg", m_msg);
    json.read("ts", m_ts);
    json.read("type", m_type);
    json.read("length", m_delay);
}

// The sender comes as "uid" and the receiver as "friendid"; getPeer later picks whichever of the
// two is not the player. "length" is the voice message's duration, not the size of its text.
void ChatPrivateInfo::parse(JsonView json) {
    json.read("id", m_id);
    json.read("uid", m_sendUid);
    json.read("msg", m_msg);
    json.read("friendid", m_receiveUid);
    json.read("ts", m_ts);
    json.read("type", m_type);
    json.read("length", m_delay);
}

void ChatPrivateInfo::setFields(unsigned id, unsigned sendUid, std::string msg, unsigned ts, unsigned receiveUid,
                                unsigned type, unsigned delay) {
    m_id = id;
    m_sendUid = sendUid;
    m_msg = std::move(msg);
    m_ts = ts;
    m_receiveUid = receiveUid;
    m_type = type;
    m_delay = delay;
}

}  // namespace chat
