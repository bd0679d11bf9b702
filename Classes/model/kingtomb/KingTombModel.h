#pragma once

#include <map>
#include <set>

#include "model/kingtomb/KingTombRecords.h"

namespace guild {
class GuildUserBasics;
}

// The king tomb: the player's tomb slots, the guild mates who assist in its fights, the assist bonuses and the log.
// Posts "kingtomblist_get", "kingtomb get assist bonus list" and "kingtomb get log".
class KingTombModel : public Model {
public:
    bool init() override;

    virtual unsigned getSearchTimes() const { return m_searchTimes; }
    virtual void setSearchTimes(unsigned times) { m_searchTimes = times; }
    // The slot of the last collect request.
    virtual unsigned getRewordPos() const { return m_rewordPos; }
    virtual void setRewordPos(unsigned slot) { m_rewordPos = slot; }
    virtual bool getHaveNewAssistBonus() const { return m_newAssistBonus; }
    virtual void setHaveNewAssistBonus(bool more) { m_newAssistBonus = more; }
    virtual bool getHaveNewLog() const { return m_newLog; }
    virtual void setHaveNewLog(bool more) { m_newLog = more; }
    virtual bool getDragonWin() const { return m_dragonWin; }
    virtual void setDragonWin(bool win) { m_dragonWin = win; }
    virtual bool getDragonEnd() const { return m_dragonEnd; }
    virtual void setDragonEnd(bool end) { m_dragonEnd = end; }
    // The search animation is to stop: the search failed.
    virtual bool getStopAin() const { return m_stopAin; }
    virtual void setStopAin(bool stop) { m_stopAin = stop; }

    // Null for what the tables lack.
    kingTomb::kingTombVipInfo* getTombVipInfo(unsigned slot) const { return m_vipRows.at(slot); }
    kingTomb::kingTombTypeInfo* getTombTypeInfo(unsigned type) const { return m_typeRows.at(type); }
    kingTomb::kingTombItemInfo* getTombItemInfo(unsigned id) const { return m_itemRows.at(id); }
    bool isOpenTombByPos(unsigned slot) const;
    kingTomb::kingTombInfo* getKingTombInfoByPos(unsigned slot) const;
    engine::Array* getKingTombList() const { return m_tombs; }

    unsigned getFreeFindNum() const;
    // The price of the next paid search.
    unsigned getFindYuan() const;

    // `done` hears the reply, whatever its code.
    void search(unsigned slot, Callback<JsonView, JsonView> done = {});
    void speedUp(unsigned slot);
    void getReword(unsigned slot);
    void battleStartDragonValley(unsigned slot, const Json::Value& assist);
    // These ask only when their last list is older than its interval.
    void getModeData();
    void syncAssistBonusList();
    void syncLog();

    void parseOccupyList(const Json::Value& list);
    void changeKingTombInfo(const Json::Value& occupy, bool silent);
    void removeKingTombInfoByPos(unsigned slot, bool dropAssistants);

    void parseAssistUserIds(const Json::Value& ids);
    void addAssistUserId();
    // Guild mates who fought for a tomb that was lost may assist again.
    void removemAssistUser(kingTomb::kingTombInfo* tomb);
    bool isAssistUser(unsigned uid) const { return m_usedAssistants.contains(uid); }

    // The chosen guild mates, at positions 1 and 2. The member is a guild::GuildUserBasics; templates keep the guild's
    // records out of this header.
    template <class Member>
    void addSeleteUse(Member* member, unsigned position) {
        if (member) m_chosen[position] = {member, member->getUserId()};
    }
    void removeSeleteUse() { m_chosen.clear(); }
    template <class Member = guild::GuildUserBasics>
    Member* getSeleteUseByPos(unsigned position) const {
        auto found = m_chosen.find(position);
        return found == m_chosen.end() ? nullptr : dynamic_cast<Member*>(found->second.member.get());
    }
    bool isSeleteUser(unsigned uid) const;

    void parseAssistBonusList(const Json::Value& list);
    void removeAssistBonusById(unsigned id);
    void removeAllAssistBonus();
    void getAssistBonusList(engine::Array* out) const;
    void parseLog(const Json::Value& list);
    void getLogList(engine::Array* out) const;

private:
    struct Chosen {
        RefPtr<engine::Object> member;
        unsigned userId = 0;
    };

    static bool isDue(unsigned lastSync, const char* intervalKey);
    void removeTomb(kingTomb::kingTombInfo* tomb, bool dropAssistants);

    unsigned m_searchTimes = 0, m_rewordPos = 0;
    bool m_newAssistBonus = false, m_newLog = false, m_dragonWin = false, m_dragonEnd = false, m_stopAin = false;
    ArrayOf<kingTomb::kingTombInfo> m_tombs;
    DictionaryOf<kingTomb::kingTombVipInfo> m_vipRows;
    DictionaryOf<kingTomb::kingTombTypeInfo> m_typeRows;
    DictionaryOf<kingTomb::kingTombItemInfo> m_itemRows;
    std::set<unsigned> m_usedAssistants;
    std::map<unsigned, Chosen> m_chosen;
    ArrayOf<kingTomb::AssistBonusInfo> m_assistBonuses;
    ArrayOf<kingTomb::LogInfo> m_log;
    unsigned m_listSync = 0, m_assistBonusSync = 0, m_logSync = 0;
};
