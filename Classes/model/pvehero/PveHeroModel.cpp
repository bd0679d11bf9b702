/*
 * Builds the hero campaign's chapters and stages from two data tables, then lays the server's
 * progress over them. Stages are loaded before chapters, because a chapter object comes into being
 * when a stage names it. Requests go out through the HTTP client; the reply handlers write into
 * the same objects and post events for the screens. Several replies are matched to a chapter or
 * stage through the ids that the screens have set (current chapter, current stage, last shown
 * chapter), so those must still be right when the reply arrives.
 */
#include "model/pvehero/PveHeroModel.h"

#include "model/DataManager.h"
#include "model/drop/DropModel.h"
#include "model/pvehero/PveHeroEvents.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"

using namespace pveHero;

namespace {

unsigned furthestStage() { return player()->getMid(); }

void readProgress(PveHeroMap& stage, JsonView json) {
    json.read("todayTimes", stage.todayTimes);
    json.read("score", stage.score);
}

}  // namespace

bool PveHeroModel::init() {
    loadStages();
    loadChapters();
    return Model::init();
}

void PveHeroModel::loadStages() {
    for (PveHeroMap* stage : readRecords<PveHeroMap>("data/hero_map")) {
        // The first stage that names a chapter creates it; later stages with the same cid are
        // added behind it, in the order in which they are read.
        if (!m_chapters.contains(stage->cid)) m_chapters.set(stage->cid, engine::construct<PveHeroChapterInfo>());
        m_chapters.at(stage->cid)->cid = stage->cid;
        m_chapters.at(stage->cid)->maps.add(stage);
    }
}

void PveHeroModel::loadChapters() {
    Table rows = readTable("data/hero_chapter");
    // The first row decides where the whole campaign opens, so the row order of the table matters.
    // An empty table sets nothing here, which keeps isOpenHeroPve() false until a value is set.
    if (!rows.empty()) m_openMapId = rows.front().asUInt(1);
    for (const TableRow& row : rows) {
        PveHeroChapterInfo* chapter = m_chapters.at(row.asUInt(0));
        if (!chapter) {
            logError("hero chapter {} has no stages", row.text(0));
            continue;
        }
        chapter->unlockMapId = row.asUInt(1);
        for (unsigned i = 0; i < chapter->maps.size(); ++i) {
            // A row holds one award per stage of the chapter, three columns apart: with 3 stages
            // they start at columns 2, 5 and 8. The count comes from the stages, which therefore
            // have to be loaded by now.
            chapter->achieveRewards.add(engine::construct<PveHeroAchieveReward>(row, 2 + 3 * i));
        }
    }
}

void PveHeroModel::reset() {
    for (PveHeroChapterInfo* chapter : m_chapters) {
        // Makes the next getHeroChapter() ask the server instead of answering from memory. The run
        // counts are zeroed at once, so yesterday's numbers don't show until the reply comes.
        chapter->needUpdate = true;
        for (PveHeroMap* stage : chapter->maps) stage->todayTimes = 0;
    }
    // A result that was on its way went with the old login; its cards come back with the chapter.
    m_battleReward = 0;
    Model::reset();
}

engine::Array* PveHeroModel::findHeroMapsByCid(unsigned cid) const {
    PveHeroChapterInfo* chapter = m_chapters.at(cid);
    return chapter ? chapter->maps.get() : nullptr;
}

PveHeroMap* PveHeroModel::findHeroMapByMapId(unsigned cid, unsigned mapId) const {
    return ArrayOf<PveHeroMap>(findHeroMapsByCid(cid)).find([=](PveHeroMap* stage) { return stage->mapId == mapId; });
}

bool PveHeroModel::findAchievesByMapId(unsigned cid, unsigned achieveId) const {
    PveHeroChapterInfo* chapter = m_chapters.at(cid);
    return chapter && std::ranges::count(chapter->achieves, achieveId) > 0;
}

unsigned PveHeroModel::getUnLockChapterNum() const {
    // A chapter that has stages but no row in the chapter table keeps unlockMapId 0 and is counted
    // as well.
    return m_chapters.values().filter([](auto* chapter) { return chapter->unlockMapId <= furthestStage(); }).size();
}

// Without a hero chapter, or a chapter table to say where they open, there is nothing to open.
bool PveHeroModel::isOpenHeroPve() const {
    return m_openMapId && !m_chapters.empty() && furthestStage() >= *m_openMapId;
}

bool PveHeroModel::isFriestOpenHeroPve() const {
    // Holds just while the furthest stage equals the opening one: if stage 305 opens the campaign,
    // 305 gives true and 306 false.
    return m_openMapId && !m_chapters.empty() && furthestStage() == *m_openMapId;
}

void PveHeroModel::getHeroChapters() {
    // The flag is cleared by the reply and not by the request, so a second call made before the
    // reply arrives sends another request.
    if (!m_needChapters) return postNotification(kHeropveGetChapters);
    httpClient()->heroChapters();
}

void PveHeroModel::getHeroChapter(unsigned cid) {
    PveHeroChapterInfo* chapter = m_chapters.at(cid);
    if (!chapter) return logWarning("no hero chapter {}", cid);
    if (!chapter->needUpdate) return postNotification(kHeropveChaptersUpdated);
    httpClient()->heroChapter(cid);
}

void PveHeroModel::heroAchieveReward(unsigned cid, unsigned number) { httpClient()->heroachieveReward(cid, number); }

void PveHeroModel::onHeroChapters(JsonView chapters) {
    m_needChapters = false;
    for (JsonView json : chapters.elements()) {
        PveHeroChapterInfo* chapter = m_chapters.at(json["cid"].asUInt());
        if (!chapter) continue;
        chapter->achieves = json["achieves"].asUInts();
        // The number of claimed rewards is enough, because they are claimed in the order of
        // achieveRewards.
        chapter->rewardNum = json["rewards"].size();
    }
    postNotification(kHeropveGetChapters);
}

void PveHeroModel::onHeroChapter(JsonView data) {
    PveHeroChapterInfo* chapter = m_chapters.at(m_lastShowChapterId);
    if (!chapter) return logWarning("no hero chapter {}", m_lastShowChapterId);
    chapter->needUpdate = false;
    // The listed stages are the ones already won, and the next one is open too: 4 won stages open
    // 5. setOpenNum() caps this at the chapter's size, so a finished chapter opens nothing beyond
    // its last stage.
    chapter->setOpenNum(data["heroes"].size() + 1);
    for (JsonView json : data["heroes"].elements()) {
        PveHeroMap* stage = findHeroMapByMapId(json["mapId"].asUInt());
        if (!stage) continue;
        stage->cleared = true;
        stage->parseHeroCard(json["cards"]);
        readProgress(*stage, json);
    }
    postNotification(kHeropveChaptersUpdated);
}

void PveHeroModel::onHeroOnceMore(JsonView hero, bool notify, bool firstWin) {
    PveHeroMap* stage = findHeroMapByMapId(hero["mapId"].asUInt());
    if (!stage) return logWarning("no hero stage {}", hero["mapId"].asUInt());
    // The exchange sets the flag and returns its old value, so a first win reported twice for a
    // stage opens the next one just once.
    if (firstWin && !std::exchange(stage->cleared, true)) {
        if (auto* chapter = m_chapters.at(m_lastShowChapterId)) chapter->setOpenNum(chapter->openNum + 1);
    }
    readProgress(*stage, hero);
    if (notify) stage->postNotification(kHeropveMapUpdated);
}

void PveHeroModel::onHeroAchieveReward(JsonView) {
    if (PveHeroChapterInfo* chapter = m_chapters.at(m_nowCid)) ++chapter->rewardNum;
    postNotification(kHeropveRewardChange);
}

void PveHeroModel::DrawComplete(JsonView data, unsigned uuid) {
    DropModel* drops = models()->getDropModel();
    RefPtr<drop::Drop> award = drops->parseDrop(data["drop"]);
    // 0 marks the start of a series: the uuid of this draw is kept as the list into which later
    // draws are merged. Setting the id back to 0 begins the next series.
    if (m_dropId == 0) {
        m_dropId = uuid;
    } else if (award) {
        // The rewards show each thing once, with all that the picks drew of it.
        drops->mergeDrop(award, m_dropId);
    }
    // Counted before the event goes out, so observers already see the new number of drawn cards.
    if (PveHeroMap* stage = findHeroMapByMapId(m_nowMapId)) stage->rewardItem();
    postNotification(kDrawComplete, award);
}
