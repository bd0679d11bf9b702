/*
 * Fills a cup's records from JSON and decides how much of each may be shown. Plain members missing
 * from a reply keep their current value, so a partial reply can update an existing record. Rounds
 * are numbered by the players left, so a larger finalNum is an earlier round, and both
 * refreshWithFinalCat methods compare it with the stage on that basis. Records post their own
 * events when something becomes visible or a bet is parsed.
 */
#include "model/match/MatchRecords.h"
#include "model/match/MatchEvents.h"

namespace match {

OppDesp* parseOppDesp(JsonView json, OppDesp* record) {
    if (!record) record = OppDesp::create();
    json.read("lid", record->lid);
    json.read("ldid", record->ldid);
    record->lv = static_cast<std::uint16_t>(json["lv"].asUInt(record->lv));
    json.read("name", record->name);
    return record;
}

FormationInfo* FormationInfo::create(JsonView json) {
    auto* place = engine::construct<FormationInfo>();
    place->lv = static_cast<std::uint16_t>(json["lv"].asUInt(place->lv));
    place->pid = static_cast<std::uint8_t>(json["pid"].asUInt(place->pid));
    json.read("sid", place->sid);
    return place;
}

VSPlayer* VSPlayer::create() {
    auto* side = engine::construct<VSPlayer>();
    side->oppDesp = OppDesp::create();
    return side;
}

// Replaces the whole line-up; a list without elements leaves it empty.
void VSPlayer::parseFormation(JsonView list) {
    formation.clear();
    for (JsonView json : list.elements()) formation.add(FormationInfo::create(json));
    formation.sort([](FormationInfo* a, FormationInfo* b) { return a->pid < b->pid; });
}

// Both sides are made here because parse, markResult and showPlayers dereference them without a
// check.
VSInfo* VSInfo::create() {
    auto* pairing = engine::construct<VSInfo>();
    pairing->player1 = VSPlayer::create();
    pairing->player2 = VSPlayer::create();
    return pairing;
}

void VSInfo::parse(JsonView json) {
    json.read("finalNum", finalNum);
    json.read("mid", mid);
    json.read("winner", winUser);
    json.read("same1", same1);
    json.read("server1", server1);
    json.read("same2", same2);
    json.read("server2", server2);
    odds1 = json["odds1"].asDouble(odds1);
    odds2 = json["odds2"].asDouble(odds2);
    json.read("self1", self1);
    json.read("self2", self2);
    json.read("odds1", player1->rate);
    json.read("odds2", player2->rate);
    parseOppDesp(json["disp1"], player1->oppDesp);
    parseOppDesp(json["disp2"], player2->oppDesp);
    // Sets the win and lose flags straight from the winUser read above; watched stays as it was
    // and nothing is posted.
    markResult(true);
    for (auto [side, name] : {std::pair{player1.get(), "detail1"}, {player2.get(), "detail2"}})
        for (JsonView place : json[name].elements()) side->formation.add(FormationInfo::create(place));
}

// With winUser 2, player1 gets isLose and player2 isWin. With winUser 0, or with shown false, all
// four flags are false.
void VSInfo::markResult(bool shown) {
    player1->isWin = shown && winUser == 1;
    player1->isLose = shown && winUser == 2;
    player2->isWin = shown && winUser == 2;
    player2->isLose = shown && winUser == 1;
}

// The flags are rewritten on each call, so a winUser parsed later is picked up, but kMatchReplay
// is posted just on the step from hidden to shown. Hiding posts nothing.
void VSInfo::setWatched(bool shown) {
    markResult(shown);
    if (!shown) {
        watched = false;
    } else if (!watched) {
        watched = true;
        postNotification(kMatchReplay);
    }
}

void VSInfo::showPlayers(bool shown) {
    player1->isShown = shown;
    player2->isShown = shown;
}

// At stage 4, a pairing of round 8 shows its result, one of round 4 shows its players without the
// result, and one of round 2 shows neither. A pairing already watched stays revealed whatever the
// stage.
void VSInfo::refreshWithFinalCat(MatchFinalCat stage) {
    if (watched || finalNum > stage) {
        showPlayers(true);
        setWatched(true);
    } else if (finalNum == stage) {
        // Must be read before showPlayers, which sets both flags; it limits the post to the moment
        // when the players first appear.
        const bool bothShown = player1->isShown && player2->isShown;
        showPlayers(true);
        setWatched(false);
        if (!bothShown) postNotification(kMatchReplay);
    } else {
        showPlayers(false);
        setWatched(false);
    }
}

MatchInfo* MatchInfo::create() {
    auto* own = engine::construct<MatchInfo>();
    own->oppDesp = OppDesp::create();
    return own;
}

void MatchInfo::parse(JsonView json) {
    json.read("finalNum", finalNum);
    json.read("mid", mid);
    json.read("win", win);
    json.read("status", status);
    parseOppDesp(json["oppDisp"], oppDesp);
}

// Turns watched on and never off: at stage 4 a match of round 8 is marked, while one of round 4 is
// left alone.
void MatchInfo::refreshWithFinalCat(MatchFinalCat stage) {
    if (watched || stage >= finalNum) return;
    watched = true;
    postNotification(kUpdateMatchAwardStatus);
}

// Posts even when no member changed, and also for a record just created.
BetInfo* parseBetResult(JsonView json, BetInfo* record) {
    if (!record) record = engine::construct<BetInfo>();
    json.read("id", record->id);
    json.read("finalNum", record->finalNum);
    json.read("mid", record->mid);
    record->betUser = static_cast<std::uint8_t>(json["betUser"].asUInt(record->betUser));
    record->result = static_cast<std::uint8_t>(json["result"].asUInt(record->result));
    json.read("status", record->status);
    record->postNotification(kUpdateBetInfo);
    return record;
}

void sortVS(const ArrayOf<VSInfo>& pairings) {
    pairings.sort([](VSInfo* a, VSInfo* b) { return a->mid < b->mid; });
}

void MatchRankInfo::parse(JsonView json) {
    json.read("uid", uid);
    json.read("lv", lv);
    json.read("name", name);
    json.read("lid", lid);
    json.read("ldid", ldid);
    json.read("score", score);
}

}  // namespace match
