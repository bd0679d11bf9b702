/*
 * Builds the campaign's records from table rows and holds the rules for a chapter's prestige boxes
 * and awards. The box tests and setChpterAwardGotten all go through boxBit, so they agree on which
 * bit of awardFlags belongs to a VIP level. Changes made by these methods are announced on the
 * stage or chapter concerned.
 */
#include "model/pve/PveInfo.h"

#include "model/DataManager.h"
#include "model/pve/PveEvents.h"
#include "model/pve/PveModel.h"
#include "model/user/UserModel.h"
#include "utils/Bits.h"

namespace pve {
namespace {

// VIP levels 0 and 1 share a bit.
unsigned boxBit(unsigned vip) { return nthBit(std::max(vip, 1u)); }

unsigned vipLevel() { return player()->getVipLevel(); }

}  // namespace

MapInfo::MapInfo(const TableRow& row, ChapterInfo* chapter)
    : mapId(row.asUInt(0)),
      chapterId(row.asUInt(1)),
      name(row.text(2)),
      maxTimes(row.asUInt(3)),
      suggestLev(row.asUInt(4)),
      desc(row.text(5)),
      power(row.asUInt(6)),
      steps(row.asUInt(7)),
      dropType(row.asUInt(8)),
      dropId(row.asUInt(9)),
      warriorId(row.asUInt(10)),
      mapType(row.asUInt(11)),
      chapter(chapter) {}

void MapInfo::setTodayTimes(unsigned runs) {
    todayTimes = runs;
    postNotification(kPveMapUpdated);
}

void MapInfo::updateRush(JsonView rush) {
    // A stage can lack a chapter; its own counters below are updated all the same.
    if (chapter) {
        unsigned before = chapter->pres;
        rush.read("pres", chapter->pres);
        // Posted only when the sweep really changed the prestige.
        if (chapter->pres != before) chapter->postNotification(kPveChapterPresAdd);
    }
    rush.read("times", times);
    rush.read("todayTimes", todayTimes);
    postNotification(kPveMapUpdated);
    if (chapter) chapter->postNotification(kPveChapterUpdated);
}

unsigned ChapterInfo::getMaxPrestige() const {
    user::VipInfo* vip = models()->getUserModel()->getVipInfoByVipLevel(vipLevel());
    // The product is cut to a whole number: a base of 150 at a ratio of 1.25 gives 187.5, so the
    // cap is 187. Without a VIP record the base is the cap.
    return vip ? static_cast<unsigned>(static_cast<float>(basePrestige) * vip->getPrestigeRatio()) : basePrestige;
}

bool ChapterInfo::isPresAwardIsGotten(unsigned vip) const { return awardFlags & boxBit(vip); }

bool ChapterInfo::isPresAwardCanGet(unsigned vip) const {
    // The cap follows the player's own VIP level, not the box's, so all boxes of a chapter need
    // the same prestige.
    return !isPresAwardIsGotten(vip) && pres >= getMaxPrestige() && vipLevel() >= vip;
}

void ChapterInfo::setChpterAwardGotten(unsigned vip) {
    awardFlags |= boxBit(vip);
    postNotification(kPveChapterUpdated);
}

PrestigeReward* ChapterInfo::getAwardByVipLv(unsigned vip) const {
    return rewards.find([=](PrestigeReward* box) { return box->vipLv == vip; });
}

PrestigeReward* ChapterInfo::firstUncollected() const {
    return rewards.find([this](PrestigeReward* box) { return !isPresAwardIsGotten(box->vipLv); });
}

bool ChapterInfo::canGetAllStarReward() const {
    // In a chapter of 10 stages, all 10 need three stars.
    return !gradeAward && greatNum >= models()->getPveModel()->getMapsCount(cid);
}

PveFailureInfo::PveFailureInfo(const TableRow& row)
    : type(static_cast<PveFailureType>(row.asUInt(0))),
      desc(row.text(1)),
      navType(row.asUInt(2)),
      navArg(row.asUInt(3)),
      icon("ui/pve/failure/" + row.text(4) + ".png"),
      minLevel(row.asUInt(5)),
      priority(row.asUInt(6)) {}

}  // namespace pve
