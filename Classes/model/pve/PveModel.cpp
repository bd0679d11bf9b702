/*
 * Loads the campaign's tables, merges the server's progress into them and decides which stage or
 * chapter opens next. Replies enter through updateChapters, updateMaps, updateMap and
 * addChapterPres, which write into the shared ChapterInfo and MapInfo objects and post events on
 * them. Completing a stage runs through unlockNewMap and, at a chapter's end, unlockNewChapter.
 * Both leave the m_lastShow ids and the m_show flags for the screen to read. updateMap and
 * addChapterPres take their target from ids stored beforehand, so those must be set before the
 * reply is handled.
 */
#include "model/pve/PveModel.h"

#include "components/BaseTips.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/pve/PveEvents.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"

using namespace pve;
using engine::construct;

namespace {

// A win shows on the map only after the battle has taken over the screen.
constexpr float kWinDelay = 4;

}  // namespace

bool PveModel::init() {
    // Chapters come first because each stage looks up its chapter while it is built;
    // updateChapterMap in turn needs the stages.
    loadChapters();
    loadMaps();
    m_failures = readRecordsById<PveFailureInfo>("data/pve_failure");
    parseMapDialog(readTable("data/map_dialogue"));
    updateChapterMap();
    return Model::init();
}

void PveModel::reset() {
    for (ChapterInfo* chapter : m_chapters) chapter->reset();
}

void PveModel::loadChapters() {
    for (const TableRow& row : readTable("data/chapter")) {
        unsigned cid = row.asUInt(0);
        if (cid == 0) continue;
        // The table has one row per prestige box and may repeat a chapter: three rows with the
        // same id give one chapter with three rewards, in row order.
        if (!m_chapters.contains(cid)) m_chapters.set(cid, construct<ChapterInfo>(row));
        m_chapters.at(cid)->rewards.add(construct<PrestigeReward>(row));
    }
}

void PveModel::loadMaps() {
    for (const TableRow& row : readTable("data/map")) {
        if (unsigned id = row.asUInt(0)) m_maps.set(id, construct<MapInfo>(row, getChapterInfo(row.asUInt(1))));
    }
}

void PveModel::updateChapterMap() {
    for (MapInfo* map : m_maps) {
        if (!map->chapter) continue;
        // Zero can stand for "not set yet" because loadMaps skips stage id 0.
        if (map->chapter->firstMapId == 0) map->chapter->firstMapId = map->mapId;
        map->chapter->lastMapId = std::max(map->chapter->lastMapId, map->mapId);
    }
}

void PveModel::parseMapDialog(const Table& rows) {
    unsigned previous = 0, line = 0;
    for (const TableRow& row : rows) {
        unsigned cid = row.asUInt(0);
        // The count restarts whenever the chapter id changes: rows of chapters 1, 1, 2 get the
        // voices 1-1, 1-2 and 2-1. A chapter's rows must therefore be adjacent.
        line = cid == std::exchange(previous, cid) ? line + 1 : 1;
        std::string voice = fmt::format("mapDialog/{}-{}.mp3", cid, line);
        battle::createDialog(m_dialogs, cid)->addObject(construct<MapDialogInfo>(row, voice));
    }
}

void PveModel::getChapters() {
    if (isSynced()) return;
    httpClient()->getChapters();
    showFurthestMap();
}

void PveModel::showFurthestMap() {
    if (!player()) return BaseTips::sharedTips()->error("pve::init getUserInfo");
    MapInfo* map = getMapInfo(std::max(player()->getMid(), configUInt("PVE_DEFAULT_MAP_ID")));
    if (!map) return BaseTips::sharedTips()->error("pve::init pMapInfo");
    if (!map->chapter) return BaseTips::sharedTips()->error("pve::init chapterInfo");

    map->opened = true;
    unsigned cid = map->chapterId, mapId = map->mapId;
    if (mapId == map->chapter->lastMapId) {
        unlockNewChapter(cid + 1);
        // unlockNewChapter may have raised the flag, but here the chapter is only caught up with,
        // not newly won.
        m_showChapter = false;
        // After the last stage the screen moves on to the next chapter's first stage; with no next
        // chapter it stays on this one.
        if (ChapterInfo* next = getChapterInfo(cid + 1)) {
            cid = next->cid;
            mapId = next->firstMapId;
        }
    }
    m_showMap = true;
    m_lastShowMapId = static_cast<int>(mapId);
    m_lastShowChapterId = static_cast<int>(cid);
}

void PveModel::getMaps(unsigned cid) {
    ChapterInfo* chapter = getChapterInfo(cid);
    if (!chapter) return logWarning("no chapter {}", cid);
    if (!chapter->isSynced()) httpClient()->getMaps(cid);
}

ArrayOf<MapInfo> PveModel::getMapsByChapterId(unsigned cid) const {
    return m_maps.values().filter([=](MapInfo* map) { return map->chapterId == cid; });
}

ArrayOf<MapInfo> PveModel::getUnlockedMapsByChapterId(unsigned cid) const {
    return getMapsByChapterId(cid).filter([](MapInfo* map) { return map->opened; });
}

bool PveModel::isChapterCleared(unsigned cid) const {
    ChapterInfo* chapter = getChapterInfo(cid);
    MapInfo* last = chapter ? getMapInfo(chapter->lastMapId) : nullptr;
    return last && last->score > 0;
}

bool PveModel::isMapReachable(unsigned mapId) const {
    const MapInfo* target = getMapInfo(mapId);
    const MapInfo* current = getMapInfo(player()->getMid());
    if (!target || !current) return false;
    // Once the chapter's stages have been fetched, their opened flags decide alone.
    if (target->chapter && target->chapter->isSynced()) return target->opened;
    unsigned next = current->mapId + 1;
    if (const ChapterInfo* chapter = current->chapter; chapter && chapter->lastMapId == current->mapId) {
        const ChapterInfo* following = getChapterInfo(chapter->cid + 1);
        // With stage 12 current, 13 is the limit; if 12 ends its chapter, the limit is the
        // following chapter's first stage, or 12 itself when no chapter follows.
        next = following ? following->firstMapId : current->mapId;
    }
    return mapId <= next;
}

void PveModel::updateChapters(JsonView chapters) {
    // Still -1 if showFurthestMap gave up early; the highest chapter in the reply is then shown
    // instead.
    bool showLatest = m_lastShowChapterId == -1;
    for (JsonView chapter : chapters.elements()) {
        if (showLatest) m_lastShowChapterId = std::max(m_lastShowChapterId, chapter["cid"].asInt(-1));
        updateChapter(chapter);
    }
    // Runs after the loop, since it collects the chapters by the opened flags that updateChapter
    // has just set.
    resetUnlockChapters();
    setSynced();
    postNotification(kPveChaptersUpdated);
}

void PveModel::updateChapter(JsonView json) {
    ChapterInfo* chapter = getChapterInfo(json["cid"].asUInt());
    if (!chapter) return;
    json.read("pres", chapter->pres);
    json.read("af", chapter->awardFlags);
    json.read("grade_award", chapter->gradeAward);
    json.read("video_award", chapter->videoAward);
    json.read("great_num", chapter->greatNum);
    chapter->opened = true;
    chapter->postNotification(kPveChapterUpdated);
}

void PveModel::updateMaps(unsigned cid, JsonView maps) {
    if (maps.empty()) {
        // unlockNewChapter ignores a chapter that is already open, so the flag is cleared to let
        // it go through. The chapter isn't marked synced, and getMaps will ask for it again.
        if (ChapterInfo* chapter = getChapterInfo(cid)) chapter->opened = false;
        unlockNewChapter(cid);
        m_showChapter = false;
        return;
    }
    MapInfo* highest = nullptr;
    for (JsonView json : maps.elements()) {
        MapInfo* map = getMapInfo(json["mid"].asUInt());
        if (!map) continue;
        json.read("score", map->score);
        json.read("times", map->times);
        json.read("todayTimes", map->todayTimes);
        json.read("lastBattleTs", map->lastBattleTs);
        map->opened = true;
        map->postNotification(kPveMapUpdated);
        if (!highest || map->mapId > highest->mapId) highest = map;
    }
    if (!highest || !highest->chapter) return logWarning("no known stage among those of chapter {}", cid);
    highest->chapter->opened = true;
    // The listed stages are all open already, so only the highest can lead to a new one.
    unlockNewMap(highest);
    highest->chapter->setSynced();
    highest->chapter->postNotification(kPveChapterUpdated);
}

void PveModel::updateMap(JsonView run) {
    // The pointer is fetched up front because unlockNewMap below may move m_lastShowMapId on to
    // the next stage.
    MapInfo* map = getMapInfo(static_cast<unsigned>(m_lastShowMapId));
    if (!map) return logWarning("a run's result came for the unknown stage {}", m_lastShowMapId);
    ChapterInfo* chapter = map->chapter;
    if (chapter) {
        // At the cap the reported prestige is not read and no gain is announced.
        if (chapter->pres < chapter->getMaxPrestige()) {
            run.read("pres", chapter->pres);
            chapter->postNotification(kPveChapterPresAdd);
        }
        run.read("great_num", chapter->greatNum);
    }
    run.read("times", map->times);
    run.read("todayTimes", map->todayTimes);

    // A lost battle counts as grade 0. The cast keeps the low 16 bits, so 65539 becomes 3.
    const unsigned grade = run["battle"].asBool() ? std::uint16_t(run["grade"].asUInt()) : 0;
    if (grade != 0) {
        // A weaker rerun can't lower the stars: 3 followed by 1 stays 3.
        map->score = std::max(map->score, grade);
        // Must follow the reading of times, which unlockNewMap compares with steps.
        unlockNewMap(map);
        if (map->mapId > player()->getMid()) player()->setMid(map->mapId);
    }
    // Only these two events wait; the data has already changed, and a chapter opened above was
    // announced at once.
    float delay = grade != 0 ? kWinDelay : 0;
    map->postNotification(kPveMapUpdated, delay);
    if (chapter) chapter->postNotification(kPveChapterUpdated, delay);
}

void PveModel::addChapterPres(JsonView json) {
    ChapterInfo* chapter = getChapterInfo(static_cast<unsigned>(m_addChapterId));
    if (!chapter) return logWarning("prestige came for the unknown chapter {}", m_addChapterId);
    json.read("pres", chapter->pres);
    chapter->postNotification(kPveChapterUpdated);
}

void PveModel::unlockNewMap(MapInfo* map) {
    // A stage with 3 steps opens nothing until its third run.
    if (map->times < map->steps) return;
    if (MapInfo* next = getMapInfo(map->mapId + 1)) {
        // Only a stage that was neither open nor run draws the screen to it, so replaying an old
        // stage leaves the view where it is.
        if (!next->opened && next->times == 0) {
            m_showMap = true;
            m_lastShowMapId = static_cast<int>(next->mapId);
        }
        next->opened = true;
    }
    if (map->chapter && map->mapId == map->chapter->lastMapId) unlockNewChapter(map->chapterId + 1);
}

void PveModel::unlockNewChapter(unsigned cid) {
    ChapterInfo* chapter = getChapterInfo(cid);
    // Also clears an earlier request when the chapter is unknown or already open.
    m_showChapter = chapter && !chapter->opened;
    if (!m_showChapter) return;
    m_lastShowChapterId = static_cast<int>(cid);
    chapter->opened = true;
    addChapterObject(chapter);
    postNotification(kPveChaptersUpdated);
}

void PveModel::resetUnlockChapters() {
    m_openChapters.clear();
    for (ChapterInfo* chapter : m_chapters) {
        if (chapter->opened) addChapterObject(chapter);
    }
}

void PveModel::addChapterObject(ChapterInfo* chapter) {
    // A chapter that updateMaps closed and opened again is still in the list and must not be added
    // twice.
    if (!m_openChapters.contains(chapter)) m_openChapters.add(chapter);
}
