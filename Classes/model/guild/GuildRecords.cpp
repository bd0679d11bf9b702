/*
 * Fills the guild records from server replies, one JSON key per field. GuildUser::parse runs the
 * inherited member part first and then adds the player's own state, so a single reply object has
 * to carry both sets of keys. Positions, knighthood names and the amounts missing to a next level
 * are not read here and keep whatever was set through the setters.
 */
#include "model/guild/GuildRecords.h"

#include "utils/TimeUtil.h"

namespace guild {

void GuildBasics::parse(JsonView json) {
    json.read("id", m_guildID);
    json.read("name", m_name);
    json.read("lv", m_level);
    json.read("num", m_userCount);
    m_isApplied = false;
}

void GuildInfo::parseDetails(JsonView json) {
    json.read("name", m_name);
    json.read("founder_id", m_founderID);
    json.read("leader_id", m_leaderID);
    json.read("num", m_userCount);
    json.read("lv", m_level);
    json.read("con_value", m_contribution);
    json.read("announcement", m_announcement);
    json.read("assis_1", m_assistants[0]);
    json.read("assis_2", m_assistants[1]);
    json.read("assis_3", m_assistants[2]);
}

// Unfilled slots hold 0, so the id passed in must not be 0.
bool GuildInfo::isAssistant(unsigned userId) const {
    return userId == m_assistants[0] || userId == m_assistants[1] || userId == m_assistants[2];
}

void GuildUserBasics::parse(JsonView json) {
    json.read("uid", m_userId);
    json.read("name", m_name);
    json.read("con_value", m_contribution);
    json.read("remain_con_value", m_remainContribution);
    json.read("con_lv", m_knighthoodLevel);
    json.read("user_lv", m_level);
    json.read("last_login_ts", m_lastLoginTs);
    json.read("lid", m_leaderWarriorId);
    json.read("ldid", m_leaderDressId);
}

unsigned GuildUserBasics::getAbsence() const {
    unsigned now = serverTime();
    // Both times are unsigned, so they are compared before subtracting: now 1000 and a login at
    // 1005 would wrap to over four billion.
    return now > m_lastLoginTs ? now - m_lastLoginTs : 0;
}

void GuildUser::parse(JsonView json) {
    GuildUserBasics::parse(json);
    m_contributionAdded = 0;
    json.read("gid", m_guildID);
    json.read("sign_ts", m_lastSign);
    json.read("ques_ts", m_lastAnswer);
    json.read("ques_id", m_questionID);
    json.read("knight_ts", m_chivalryTime);
    json.read("king_ts", m_overlordTime);
    json.read("knight_times", m_chivalry);
    json.read("king_times", m_overlord);
    // Worked out once per parse; the flag does not clear itself when the day changes.
    m_isSigned = m_lastSign > TimeUtil::getStartTimeOfToday(serverTime());
}

void GuildApplication::parse(JsonView json) {
    json.read("id", m_applicationID);
    json.read("gid", m_guildID);
    json.read("uid", m_userId);
    json.read("name", m_name);
    json.read("lv", m_level);
    json.read("fight", m_fight);
}

}  // namespace guild
