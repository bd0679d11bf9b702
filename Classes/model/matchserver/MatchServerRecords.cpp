/*
 * Copies server replies into the player's bets and cup record and into the last champion's lineup.
 */
#include "model/matchserver/MatchServerRecords.h"

namespace marchServer {

Bet* Bet::create(JsonView json) {
    auto* bet = engine::construct<Bet>();
    json.read("f", bet->finalNum);
    json.read("mid", bet->mid);
    json.read("w", bet->winner);
    json.read("b", bet->betValue);
    json.read("d", bet->drawn);
    return bet;
}

// Empties three lists but refills just the bets, so collected rewards have to be added after this
// call.
void CrossUser::parse(JsonView json) {
    bets.clear();
    mRewards.clear();
    cRewards.clear();
    json.read("cheerNum", cheerNum);
    json.read("worshipTs", worshipTs);
    for (JsonView bet : json["bets"].elements()) bets.add(Bet::create(bet));
}

void CrossChampion::parse(JsonView json) {
    // A new player for each reply keeps places from an earlier one out of the formation.
    player = match::VSPlayer::create();
    match::parseOppDesp(json["disp"], player->oppDesp);
    for (JsonView place : json["detail"].elements()) player->formation.add(match::FormationInfo::create(place));
    json.read("same", same);
    json.read("server", server);
}

}  // namespace marchServer
