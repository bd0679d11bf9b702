/*
 * Turns hero stage rows and the server's card lists into records, and counts how many of a stage's
 * cards are drawn until the set is used up.
 */
#include "model/pvehero/PveHeroInfo.h"

namespace pveHero {

ArrayOf<HeroCardInfo> HeroCardInfo::parseAll(JsonView cards) {
    ArrayOf<HeroCardInfo> parsed;
    for (JsonView json : cards.elements()) {
        auto* card = engine::construct<HeroCardInfo>();
        card->type = json["t"].asUInt();
        card->id = json["id"].asUInt();
        card->count = json["n"].asUInt();
        card->state = json["s"].asUInt();
        parsed.add(card);
    }
    return parsed;
}

PveHeroMap::PveHeroMap(const TableRow& row)
    : mapId(row.asUInt(0)),
      cid(row.asUInt(1)),
      name(row.text(2)),
      dayTimes(row.asUInt(3)),
      power(row.asUInt(5)),
      dropType(row.asUInt(6)),
      dropId(row.asUInt(7)),
      drawMax(row.asUInt(8)),
      achieveId(row.asUInt(9)),
      desc(row.text(10)) {}

void PveHeroMap::parseHeroCard(JsonView json) {
    // A null value keeps the cards and the count already held.
    if (json.isNull()) return;
    cards = HeroCardInfo::parseAll(json);
    rewardNum = cards.filter([](HeroCardInfo* card) { return card->isDrawn(); }).size();
}

void PveHeroMap::rewardItem() {
    // Without cards there is no draw to count.
    if (!cards.empty()) ++rewardNum;
    // With drawMax 3, the third draw empties the set and restarts the count at 0.
    if (rewardNum != drawMax) return;
    cards.clear();
    rewardNum = 0;
}

}  // namespace pveHero
