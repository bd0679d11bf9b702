/*
 * Keeps the player's guild, its members, the player's own standing, applications and cached data
 * of other guilds, and answers questions about rank and succession. Server answers enter through
 * the parse methods, which fill the held objects, derive positions, levels and progress, and post
 * events for observers. The order matters: guild details come before members and the player's own
 * record, because positions are decided by the guild's leader and assistants. The sync methods
 * post the event at once when the data is already held and send a request otherwise. Other methods
 * apply a change such as a promotion or an accepted application locally, without waiting for a
 * full refresh.
 */
#include "model/guild/GuildModel.h"

#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/guild/GuildEvents.h"
#include "model/guildboss/GuildBossModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"
#include "utils/TimerUtil.h"

using namespace guild;

namespace {

unsigned playerId() { return player()->getUserId(); }

// Gives typed access to an untyped engine array. Callers modify the result and never store it
// back, so they rely on it sharing the array passed in.
template <class T>
ArrayOf<T> listOf(engine::Array* array) {
    return ArrayOf<T>(array);
}

}  // namespace

bool GuildModel::init() {
    m_funcs = readRecords<GuildFunc>("data/guild_func");
    m_levels = readRecordsById<GuildLevel>("data/guild_level");
    m_knighthoods = readRecordsById<GuildKnighthoodLevel>("data/guild_knighthood");
    loadActivityTables();
    m_lastLoginDescs = readRecords<GuildLastLoginDesc>("data/guild_lastlogindesc");
    // An interval of 0 turns the periodic refresh off.
    if (float interval = static_cast<float>(configUInt("GUILD_REFRESH_INTERVAL")); interval > 0)
        serverTimers()->schedule({this, &GuildModel::resetGuild}, interval);
    return Model::init();
}

// The timer is bound to this object, so it has to be removed before the object is gone.
GuildModel::~GuildModel() { serverTimers()->unscheduleAllForTarget(this); }

// Drops notices, applications and the lists of other guilds. The guild ID is not cleared here,
// which is why quitGuild and errorNoGuild set it to 0 themselves.
void GuildModel::reset() {
    Model::reset();
    m_notices = nullptr;
    m_guildApplication = nullptr;
    m_selfApplication->removeAllObjects();
    m_guildList->removeAllObjects();
    m_otherGuilds.clear();
    m_otherGuildUsers.clear();
}

void GuildModel::syncFromServer() {
    // Observers get the same event whether the data was held or has just arrived, so they need one
    // handler only.
    if (isSynced()) return postNotification(kGuildGet);
    httpClient()->guildGet();
}

void GuildModel::syncGuildByID(unsigned guildId) {
    // Both the details and the member list must be cached; with one of them missing the guild is
    // requested again.
    if (m_otherGuilds.contains(guildId) && m_otherGuildUsers.contains(guildId)) return postNotification(kGuildDetails);
    httpClient()->guildDetails(guildId);
}

void GuildModel::syncGuildApplyList() { httpClient()->guildApplyList(); }

// The question comes with the player's guild data, hence the full request. It is throttled: asked
// at 1000 with an interval of 60, a call at 1059 does nothing and one at 1060 asks again.
void GuildModel::askForQuestion() {
    const unsigned now = serverTime();
    if (m_questionAskedAt && now - m_questionAskedAt < configUInt("GUILD_QUESTION_INTERVAL")) return;
    // Noted when the request is sent, so a request that fails still counts towards the interval.
    m_questionAskedAt = now;
    httpClient()->guildGet();
}

// The steps depend on each other: the player's position needs the guild's leader and assistants,
// refreshContribution needs that position, and the donation price needs the player's overlord
// count. The -1 says that no remaining contribution comes with the shop.
void GuildModel::parse(JsonView data) {
    parseGuildInfo(data["guild"]);
    parseGuildSelfInfo(data["guildUser"]);
    refreshContribution(data);
    setOverlordTimes(m_selfInfo->getOverlord());
    postNotification(kGuildGet);
    parseGuildMall(data["guildMall"], -1);
    setSynced();
}

void GuildModel::parseGuildInfo(JsonView guild) {
    guild.read("id", m_guildInfo->m_guildID);
    // Cleared before the early return, so a player without a guild does not keep the flag of a
    // former one.
    m_guildInfo->m_isCreatedToday = false;
    if (!m_guildInfo->getGuildID()) return;
    m_guildInfo->m_contributionAdded = 0;
    m_guildInfo->parseDetails(guild);
    guild.read("create_ts", m_guildInfo->m_createTs);
    m_guildInfo->m_isCreatedToday = m_guildInfo->m_createTs > TimeUtil::getStartTimeOfToday(serverTime());
    // Runs only for a guild with an ID; without one the trees keep their last state.
    parseTree(guild);
    // An answer without members leaves the present list in place.
    if (guild.has("arUser")) parseGuildUser(guild["arUser"]);
}

GuildUserBasics* GuildModel::makeMember(JsonView json) const {
    auto* member = GuildUserBasics::create();
    member->parse(json);
    // Level 0 is skipped because it stands for no knighthood; the leader's title is set by the
    // callers.
    if (member->getKnighthoodLevel()) member->setKnighthoodName(GetKnighthoodNameByLevel(member->getKnighthoodLevel()));
    return member;
}

// Works for the player's own guild and for others, as long as the guild's details are already
// parsed. The leader is tested first and has the knighthood name replaced by a title; the others
// keep theirs.
void GuildModel::setOfficerPosition(GuildUserBasics* member, const GuildInfo* guild) const {
    if (member->getUserId() == guild->getLeaderID()) {
        member->setKnighthoodName(localText("GuildLeader"));
        member->setPosition(GuildPositionPresident);
    } else {
        member->setPosition(guild->isAssistant(member->getUserId()) ? GuildPositionAssistant : GuildPositionMember);
    }
}

void GuildModel::parseGuildUser(JsonView list) {
    if (!m_guildUser) m_guildUser = engine::Array::create();
    members().clear();
    for (JsonView json : list.elements()) {
        GuildUserBasics* member = makeMember(json);
        setOfficerPosition(member, m_guildInfo);
        members().add(member);
    }
    sortMembers();
}

void GuildModel::sortMembers() const {
    // Highest contribution first.
    members().sort([](GuildUserBasics* a, GuildUserBasics* b) { return a->getContribution() > b->getContribution(); });
}

void GuildModel::parseGuildSelfInfo(JsonView user) {
    m_selfInfo->parse(user);
    if (playerId() == m_guildInfo->getLeaderID()) {
        m_selfInfo->setKnighthoodName(localText("GuildLeader"));
        // A president has no knighthood to advance in, so there is nothing left to earn.
        m_selfInfo->setNextExp(0);
        m_selfInfo->setPosition(GuildPositionPresident);
    } else {
        m_selfInfo->setPosition(m_guildInfo->isAssistant(playerId()) ? GuildPositionAssistant : GuildPositionMember);
    }
    unsigned question = m_selfInfo->getQuestionID();
    // An ID of 0 also clears a question left from an earlier answer.
    m_guildQuestion = question ? m_questions.at(question) : nullptr;
}

// Takes new levels and contributions from an answer that may carry only some of them; the fields
// tested with has() keep their value when absent. The old values are read first because the gains
// are differences: own contribution going from 120 to 150 records 30.
void GuildModel::refreshContribution(JsonView data) {
    const unsigned oldLevel = m_guildInfo->getLevel();
    const unsigned oldGuildContribution = m_guildInfo->getContribution();
    const unsigned oldOwnContribution = m_selfInfo->getContribution();
    JsonView guild = data["guild"], user = data["guildUser"];
    guild.read("lv", m_guildInfo->m_level);
    guild.read("con_value", m_guildInfo->m_contribution);
    if (user.has("con_lv")) m_selfInfo->setKnighthoodLevel(user["con_lv"].asUInt());
    if (user.has("con_value")) m_selfInfo->setContribution(user["con_value"].asUInt());
    if (user.has("remain_con_value")) m_selfInfo->setRemainContribution(user["remain_con_value"].asUInt());
    m_selfInfo->setContributionAdded(m_selfInfo->getContribution() - oldOwnContribution);
    m_guildInfo->setContributionAdded(m_guildInfo->getContribution() - oldGuildContribution);
    // Level 0 means there is no guild to work out progress for.
    if (!m_guildInfo->getLevel()) return;
    // A higher level triggers a full fetch; once the stored level matches the server's, no further
    // request follows.
    if (m_guildInfo->getLevel() > oldLevel) httpClient()->guildGet();
    refreshContribution();
}

// Derives the player's knighthood and the guild's progress from the stored contributions. The
// player's position must be set before the call, since a president skips the first part.
void GuildModel::refreshContribution() {
    if (m_selfInfo->getPosition() != GuildPositionPresident) {
        // Climbs one level per pass while the contribution covers the next row. If level 2 needs
        // 100 and level 3 needs 250, a level 1 player with 120 rises to 2 and has 130 left to
        // earn. Running out of rows ends the loop with 0 left.
        while (true) {
            GuildKnighthoodLevel* next = m_knighthoods.at(m_selfInfo->getKnighthoodLevel() + 1);
            if (!next) {
                m_selfInfo->setNextExp(0);
                break;
            }
            const std::int64_t contribution = m_selfInfo->getContribution();
            if (contribution < next->totalExp) {
                m_selfInfo->setNextExp(static_cast<unsigned>(next->totalExp - contribution));
                break;
            }
            m_selfInfo->setKnighthoodLevel(m_selfInfo->getKnighthoodLevel() + 1);
        }
        m_selfInfo->setKnighthoodName(GetKnighthoodNameByLevel(m_selfInfo->getKnighthoodLevel()));
    }
    const unsigned level = m_guildInfo->getLevel();
    // Without a row for the next level the guild is at the top, and both progress numbers become
    // 0.
    if (!m_levels.contains(level + 1)) {
        m_guildInfo->setContributionLevel(0);
        m_guildInfo->setContributionNext(0);
    } else if (GuildLevel* current = m_levels.at(level)) {
        // Progress is counted within the level: a contribution of 320 in a level that starts at
        // 250 shows 70, measured against that level's nextExp.
        m_guildInfo->setContributionLevel(static_cast<unsigned>(m_guildInfo->getContribution() - current->totalExp));
        m_guildInfo->setContributionNext(static_cast<unsigned>(current->nextExp));
    } else {
        logWarning("guild level {} has no row", level);
    }
}

void GuildModel::parseOtherGuildInfo(JsonView guild) {
    const unsigned id = guild["id"].asUInt();
    // ID 0 names no guild and would only create a useless cache entry.
    if (!id) return;
    GuildInfo* info = m_otherGuilds.at(id);
    if (!info) {
        info = GuildInfo::create();
        info->setGuildID(id);
        m_otherGuilds.set(id, info);
    }
    // Details come before members because parseOtherGuildUser reads the leader and assistants from
    // this object.
    info->parseDetails(guild);
    parseOtherGuildUser(guild["arUser"], id);
    postNotification(kGuildDetails);
}

void GuildModel::parseOtherGuildUser(JsonView list, unsigned guildId) {
    engine::Array* cached = m_otherGuildUsers.at(guildId);
    if (!cached) {
        cached = engine::Array::create();
        m_otherGuildUsers.set(guildId, cached);
    }
    auto users = listOf<GuildUserBasics>(cached);
    GuildInfo* officers = m_otherGuilds.at(guildId);
    for (JsonView json : list.elements()) {
        GuildUserBasics* member = makeMember(json);
        // In another guild's list, level 0 marks the leader, so the title is set even when no
        // guild details are cached.
        if (!member->getKnighthoodLevel()) member->setKnighthoodName(localText("GuildLeader"));
        if (officers) setOfficerPosition(member, officers);
        users.add(member);
    }
    users.sort([](GuildUserBasics* a, GuildUserBasics* b) {
        // Puts level 0 first; ordering by descending level alone would place the leader last.
        // Levels 3, 0 and 5 come out as 0, 5, 3, and equal levels are ordered by player level.
        if ((a->getKnighthoodLevel() == 0) != (b->getKnighthoodLevel() == 0)) return a->getKnighthoodLevel() == 0;
        if (a->getKnighthoodLevel() != b->getKnighthoodLevel())
            return a->getKnighthoodLevel() > b->getKnighthoodLevel();
        return a->getLevel() > b->getLevel();
    });
}

void GuildModel::parseGuildList(JsonView list, unsigned offset) {
    auto guilds = listOf<GuildBasics>(m_guildList);
    // Offset 0 starts the list afresh.
    if (offset == 0) guilds.clear();
    // A page that starts inside the held rows is dropped as already present: with 20 rows held,
    // offset 10 is ignored and offset 20 is appended. No event is posted for a dropped page.
    if (offset < guilds.size()) return;
    auto applications = listOf<GuildApplication>(m_selfApplication);
    for (JsonView json : list.elements()) {
        auto* row = GuildBasics::create();
        row->parse(json);
        unsigned id = row->getGuildID();
        // Compared with the applications known now, so parseSelfApplication should have run before
        // the list is parsed.
        row->setIsApplied(applications.find([id](GuildApplication* a) { return a->getGuildID() == id; }) != nullptr);
        guilds.add(row);
    }
    postNotification(kGuildGetList);
}

void GuildModel::parseSelfApplication(JsonView list) {
    m_selfApplication->removeAllObjects();
    for (JsonView json : list.elements()) {
        auto* application = GuildApplication::create();
        application->parse(json);
        m_selfApplication->addObject(application);
    }
}

// Act 1 records an application and any other value withdraws it. The listed row and the separate
// application list are both changed, because parseGuildList takes the mark for later rows from the
// latter. No event is posted here.
void GuildModel::changeSelfApplication(unsigned guildId, unsigned act) {
    auto guilds = listOf<GuildBasics>(m_guildList);
    if (GuildBasics* row = guilds.find([guildId](GuildBasics* g) { return g->getGuildID() == guildId; })) {
        row->setIsApplied(act == 1);
        row->setFlag(true);
    }
    auto applications = listOf<GuildApplication>(m_selfApplication);
    if (act == 1) {
        auto* application = GuildApplication::create();
        application->setGuildID(guildId);
        applications.add(application);
    } else if (auto* held = applications.find([guildId](GuildApplication* a) { return a->getGuildID() == guildId; })) {
        applications.remove(held);
    }
}

void GuildModel::parseGuildApplication(JsonView list) {
    // A new array replaces the old one, so whoever still holds the former list does not see this
    // change.
    m_guildApplication = engine::Array::create();
    auto applications = listOf<GuildApplication>(m_guildApplication);
    for (JsonView json : list.elements()) {
        auto* application = GuildApplication::create();
        application->parse(json);
        applications.add(application);
    }
    applications.sort([](GuildApplication* a, GuildApplication* b) { return a->getFight() > b->getFight(); });
    postNotification(kGuildApplyList);
}

// Act 1 accepts; any other value only removes the application. An unknown ID changes nothing and
// posts nothing.
void GuildModel::dealGuildApplication(unsigned applicationId, unsigned act) {
    auto applications = listOf<GuildApplication>(m_guildApplication);
    // Holds a reference so that the application stays valid while it is taken out of the list.
    RefPtr<GuildApplication> application =
        applications.find([applicationId](GuildApplication* a) { return a->getApplicationID() == applicationId; });
    if (!application) return;
    if (act == 1) {
        // A provisional member built from what the application knows. It shows the name of
        // knighthood level 1, while the level itself is not set until the server's list is parsed.
        auto* member = GuildUserBasics::create();
        member->setUserId(application->getUserId());
        member->setName(application->getName());
        member->setLevel(application->getLevel());
        member->setKnighthoodName(GetKnighthoodNameByLevel(1));
        if (!m_guildUser) m_guildUser = engine::Array::create();
        members().add(member);
        postNotification(kGuildGet);
    }
    applications.remove(application);
    postNotification(kGuildApplyList);
}

// Applies a change of position to the guild's three assistant slots, to the member's row and, when
// the presidency passes on, to the player's own record.
void GuildModel::changePosition(JsonView args, JsonView data) {
    const unsigned user = args["user"].asUInt();
    const auto position = static_cast<GuildPosition>(args["pid"].asUInt());
    if (position == GuildPositionAssistant) {
        for (unsigned slot = 0; slot < 3; ++slot) {
            if (m_guildInfo->assistantSlot(slot) == 0) {
                m_guildInfo->assistantSlot(slot) = user;
                break;
            }
        }
    } else {
        // Any position other than assistant frees the member's slot, so a new president or a
        // removed member is no longer counted as an assistant.
        for (unsigned slot = 0; slot < 3; ++slot) {
            if (m_guildInfo->assistantSlot(slot) == user) m_guildInfo->assistantSlot(slot) = 0;
        }
    }
    if (GuildUserBasics* member = getGuildUserBasicsByUserId(user)) {
        member->setPosition(position);
        member->setFlag(true);
        if (position == GuildPositionPresident) {
            member->setKnighthoodName(localText("GuildLeader"));
            // The player gives up the presidency. This has to come before refreshContribution,
            // which skips the knighthood of a president, and the level falls back to 1 when the
            // answer has none.
            m_selfInfo->setPosition(GuildPositionMember);
            m_selfInfo->setKnighthoodLevel(data["guildUser"]["con_lv"].asUInt(1));
            refreshContribution();
            m_guildInfo->setLeaderID(user);
            if (GuildUserBasics* own = getGuildUserBasicsByUserId(playerId())) {
                own->setPosition(GuildPositionMember);
                own->setFlag(true);
                // Uses the name that refreshContribution has just worked out.
                own->setKnighthoodName(m_selfInfo->getKnighthoodName());
            }
        } else if (position == GuildPositionRemoved) {
            members().remove(member);
        }
    }
    postNotification(kGuildGet);
}

// Makes the player president and gives the old president the player's former position. Both rows
// and the former position are looked up before anything is overwritten.
void GuildModel::selfReplaceBoss(unsigned oldPresidentLevel) {
    GuildUserBasics *own = nullptr, *president = nullptr;
    for (GuildUserBasics* member : members()) {
        if (member->getUserId() == playerId()) own = member;
        if (member->getPosition() == GuildPositionPresident) president = member;
    }
    // The fallbacks cover a member list in which the player or the president is not found.
    const GuildPosition former = own ? own->getPosition() : m_selfInfo->getPosition();
    const unsigned oldPresidentId = president ? president->getUserId() : m_guildInfo->getLeaderID();
    m_guildInfo->setLeaderID(playerId());
    for (unsigned slot = 0; slot < 3; ++slot) {
        if (m_guildInfo->assistantSlot(slot) == playerId()) {
            // The slot is handed over rather than emptied, so an assistant who takes the lead
            // leaves the old president as assistant.
            m_guildInfo->assistantSlot(slot) = oldPresidentId;
            break;
        }
    }
    // The player exists twice, as the own record and as a row in the member list, and both must
    // agree. The row may be missing.
    for (GuildUserBasics* leader : {static_cast<GuildUserBasics*>(m_selfInfo.get()), own}) {
        if (!leader) continue;
        leader->setPosition(GuildPositionPresident);
        leader->setKnighthoodLevel(0);
        leader->setKnighthoodName(localText("GuildLeader"));
    }
    if (own) own->setFlag(true);
    // If the player already was president, both pointers are the same row, and going on would undo
    // the promotion.
    if (president && president != own) {
        president->setFlag(true);
        president->setPosition(former);
        president->setKnighthoodLevel(oldPresidentLevel);
        if (GuildKnighthoodLevel* row = m_knighthoods.at(oldPresidentLevel)) president->setKnighthoodName(row->name);
    }
    postNotification(kGuildGet);
}

void GuildModel::quitGuild() {
    // With the ID at 0, getGuildNoticeByType stops asking for notices; the request at the end
    // brings the state that now holds.
    m_guildInfo->setGuildID(0);
    reset();
    models()->getGuildBossModel()->reset();
    postNotification(kGuildQuit);
    httpClient()->guildGet();
}

// Clears the same state as quitGuild but posts a different event, so observers can tell this from
// the player leaving.
void GuildModel::errorNoGuild() {
    m_guildInfo->setGuildID(0);
    reset();
    models()->getGuildBossModel()->reset();
    httpClient()->guildGet();
    postNotification(kGuildErrorNoGuild);
}

// Null when no member list is held or when the user is not in it.
GuildUserBasics* GuildModel::getGuildUserBasicsByUserId(unsigned userId) const {
    if (!m_guildUser) return nullptr;
    return members().find([userId](GuildUserBasics* member) { return member->getUserId() == userId; });
}

bool GuildModel::canReplaceBoss() const {
    const float leaveTime = configFloat("GUILD_LEAVE_TIME");
    return members().find([leaveTime](GuildUserBasics* member) {
        // The absence must exceed the limit; a president absent for exactly that time stays.
        return member->getPosition() == GuildPositionPresident && static_cast<float>(member->getAbsence()) > leaveTime;
    }) != nullptr;
}

// Returns 1 if the player may take over, 2 if an active assistant goes first and 3 if another
// contribution is in the way.
int GuildModel::guildUserCanReplace() const {
    if (m_guildInfo->isAssistant(playerId()) || members().empty()) return 1;
    const float leaveTime = configFloat("GUILD_LEAVE_TIME");
    bool activeAssistant = false;
    unsigned own = 0, best = 0;
    for (GuildUserBasics* member : members()) {
        const bool active = static_cast<float>(member->getAbsence()) < leaveTime;
        if (m_guildInfo->isAssistant(member->getUserId())) {
            activeAssistant = activeAssistant || active;
            continue;
        }
        // The leader is left out, so the leader's own contribution never blocks a successor.
        if (member->getUserId() == m_guildInfo->getLeaderID()) continue;
        if (member->getUserId() == playerId()) own = member->getContribution();
        if (active) best = std::max(best, member->getContribution());
    }
    if (activeAssistant) return 2;
    // A tie with the best active member is enough. With 300 against an active member's 500 the
    // result is 3; if that member is absent too long and the player's 300 is the best, it is 1.
    return own != best ? 3 : 1;
}

std::string GuildModel::GetKnighthoodNameByLevel(unsigned level) const {
    if (GuildKnighthoodLevel* row = m_knighthoods.at(level)) return row->name;
    // A missing row yields an empty name and a log line, so callers need no check of their own.
    logWarning("knighthood level {} has no row", level);
    return {};
}

std::string GuildModel::getPositionByType(unsigned position) const {
    switch (position) {
    case GuildPositionAssistant: return localText("GuildAssistant");
    case GuildPositionPresident: return localText("GuildLeader");
    default: return localText("GuildMember");
    }
}

std::string GuildModel::getLastLoginDescByInveter(const GuildUserBasics* member) const {
    if (!member) return {};
    // The player is asking right now, so any stored absence is ignored and counts as 0.
    const unsigned absent = member->getUserId() == playerId() ? 0 : member->getAbsence();
    // Takes the first row that fits, so the table must run from the longest absence to the
    // shortest. With rows at 86400, 3600 and 0, an absence of 7200 gets the text of 3600.
    GuildLastLoginDesc* row =
        m_lastLoginDescs.find([absent](GuildLastLoginDesc* r) { return r->absentSeconds <= absent; });
    return row ? row->text : std::string();
}
