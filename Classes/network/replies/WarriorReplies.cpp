/*
 * Brings the player's heroes, souls, dresses, destinies and titles up to date from replies. Rows
 * in kDataKeys pass a value straight to its model's parser, while rows in kRequests handle the
 * reply to one request. Some of those also work out what was used up, since recruiting, promoting
 * and feeding spend souls or heroes in the local models too. Arguments such as wid and warriors
 * then name what was spent.
 */
#include "model/avatar/AvatarModel.h"
#include "model/destiny/DestinyModel.h"
#include "model/title/TitleModel.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"
#include "network/Replies.h"
#include "network/requests/HeroRequests.h"

// Heroes, their souls and dresses, destinies and titles.
namespace replies {
namespace {

using ::warrior::SoulInfo;
using ::warrior::WarriorCurInfo;

constexpr unsigned kKeepTraining = 2;

WarriorModel* heroes() { return models()->getWarriorModel(); }
WarriorCurInfo* heroOf(JsonView args) { return heroes()->getWarriorCurInfoByWID(args["wid"].asUInt()); }

void warrior(JsonView, JsonView value) { heroes()->parseOneWarrior(value, true); }
void warriors(JsonView, JsonView value) { heroes()->parseWarriors(value); }
void potBuff(JsonView, JsonView value) { heroes()->parseOnePotBuff(value); }
void potBuffs(JsonView, JsonView value) { heroes()->parsePotBuffs(value); }
void soul(JsonView, JsonView value) { heroes()->parseOneSoul(value, true); }
void souls(JsonView, JsonView value) { heroes()->parseSouls(value); }
void dresses(JsonView, JsonView value) { models()->getAvatarModel()->parseDresses(value); }
void destinies(JsonView, JsonView value) { models()->getDestinyModel()->updateDestinys(value); }
void title(JsonView, JsonView value) { models()->getTitleModel()->parseTitle(value); }

void getSouls(JsonView, JsonView data) { heroes()->updateSouls(data["souls"]); }

// One list serves both calls: its heroes are taken in first, and parseRemoveWarrior then goes by
// the same entries.
void inheritWarrior(JsonView, JsonView data) {
    heroes()->parseWarriors(data["warriors"]);
    heroes()->parseRemoveWarrior(data["warriors"]);
}

// The new hero's id is the reply's.
void recruitSoul(JsonView, JsonView data) {
    const unsigned wid = data["wid"].asUInt();
    WarriorCurInfo* hero = WarriorCurInfo::create(wid);
    if (!hero) return logWarning("the recruited hero {} is unknown", wid);
    heroes()->addWarrior(hero);
    // The hero is already added at this point, so a missing growth row costs no souls but does not
    // undo the recruiting; the notification goes out either way.
    if (auto* growth = heroes()->getWarriorGrowInfoByGrade(wid)) {
        heroes()->removeSoul(wid, growth->getRctSoul(), true);
    } else {
        logWarning("the grade of the recruited hero {} has no growth row; no souls are spent", wid);
    }
    heroes()->postNotification(kFinishRecruit, hero);
}

void promoteWarrior(JsonView args, JsonView) {
    RefPtr<WarriorCurInfo> hero = heroOf(args);
    if (!hero) return;
    // The soul cost is read before addUpLevel, so it is the one for the level being left.
    heroes()->removeSoul(hero->getWid(), heroes()->getWarriorUpSoul(hero), true);
    hero->addUpLevel();
}

void confirmDevWarrior(JsonView args, JsonView) {
    // Only an act of 2 passes true to dealWithPotBuff; 0, 1 or a larger number passes false.
    heroes()->dealWithPotBuff(heroOf(args), args["act"].asUInt() == kKeepTraining);
}

void improveDestiny(JsonView args, JsonView data) {
    models()->getDestinyModel()->updateDestiny(data["destiny"]);
    const ArrayOf<WarriorCurInfo> fedHeroes;
    // What was fed is known from the request: heroes as bare ids, souls as stacks that parseSoul
    // turns into objects.
    for (unsigned wid : args["warriors"].asUInts()) fedHeroes.add(heroes()->getWarriorCurInfoByWID(wid));
    heroes()->removeWarriors(fedHeroes);
    const ArrayOf<SoulInfo> fedSouls;
    for (JsonView stack : args["souls"].elements()) fedSouls.add(heroes()->parseSoul(stack));
    heroes()->removeSouls(fedSouls);
    // Fed souls are taken off first and the reply's souls parsed last, so the server's figures are
    // not reduced a second time.
    heroes()->parseSouls(data["souls"]);
    applyDataKey("activeness", args, data["activeness"]);
}

void rewardDestiny(JsonView args, JsonView) {
    models()->getDestinyModel()->rewardDestiny(args["id"].asUInt(), lastResponseTime());
    showDrops(args);
}

void getDailyReward(JsonView args, JsonView) {
    models()->getTitleModel()->getDailyRewardSuccess();
    showDrops(args);
}

void getTitleReward(JsonView args, JsonView) {
    models()->getTitleModel()->getTitleRewardSuccess(args["title"].asUInt());
    showDrops(args);
}

const DataKeyRows kDataKeys{
    {"warrior", warrior}, {"warriors", warriors}, {"potBuff", potBuff},     {"potBuffs", potBuffs}, {"soul", soul},
    {"souls", souls},     {"dresses", dresses},   {"destinies", destinies}, {"title", title},
};

const RequestRows kRequests{
    {requests::Soul_get, getSouls},
    {requests::Soul_recruit, recruitSoul},
    {requests::Warrior_inherit, inheritWarrior},
    {requests::Warrior_up, promoteWarrior},
    {requests::Warrior_confirmDev, confirmDevWarrior},
    {requests::Destiny_improve, improveDestiny},
    {requests::Destiny_getReward, rewardDestiny},
    {requests::Title_drawDailyReward, getDailyReward},
    {requests::Title_drawTitleReward, getTitleReward},
};

}  // namespace
}  // namespace replies
