#pragma once

#include "model/pve/PveInfo.h"

// The campaign: its chapters and stages, the player's progress, and what opens next. Posts "pve chapters updated".
class PveModel : public Model {
public:
    bool init() override;
    // Each chapter's stages are fetched again; the chapter list stays.
    void reset() override;

    // Fetches the chapter list once, and points the screen at the player's furthest stage.
    void getChapters();
    void getMaps(unsigned cid);

    // Null when there is none.
    pve::MapInfo* getMapInfo(unsigned mapId) const { return m_maps.at(mapId); }
    pve::ChapterInfo* getChapterInfo(unsigned cid) const { return m_chapters.at(cid); }
    // The pve::MapDialogInfo lines that close a chapter, or null.
    engine::Array* getDialog(unsigned cid) const { return m_dialogs.at(cid); }

    ArrayOf<pve::ChapterInfo> getAllChapters() const { return m_chapters.values(); }
    const ArrayOf<pve::ChapterInfo>& getOpenChapters() const { return m_openChapters; }
    ArrayOf<pve::MapInfo> getMapsByChapterId(unsigned cid) const;
    ArrayOf<pve::MapInfo> getUnlockedMapsByChapterId(unsigned cid) const;
    unsigned getMapsCount(unsigned cid) const { return getMapsByChapterId(cid).size(); }
    unsigned getUnlockMapsCountByChapterId(unsigned cid) const { return getUnlockedMapsByChapterId(cid).size(); }
    bool isChapterCleared(unsigned cid) const;
    // Whether the player may open the stage: as the server reported it once its chapter has been fetched, else when
    // it lies no further than the stage after the player's current one.
    bool isMapReachable(unsigned mapId) const;

    void updateChapters(JsonView chapters);
    void updateChapter(JsonView chapter);
    void updateMaps(unsigned cid, JsonView maps);
    // One run on the stage last shown.
    void updateMap(JsonView run);
    // Prestige items were used on the chapter `getAddChapterID`.
    void addChapterPres(JsonView chapter);

    // Opens what follows a stage, once it has had all its runs.
    void unlockNewMap(pve::MapInfo* map);
    void unlockNewChapter(unsigned cid);

    bool isFailureReason(pve::PveFailureType type) const;
    pve::PveFailureType getFailureReason() const;
    // The most pressing advice that applies; null only when the table lacks the default.
    pve::PveFailureInfo* getFailureInfo() const;
    // Random advice for a player who has done the obvious; may be null.
    pve::PveFailureInfo* getFailureInfoHigher() const;

    // Where the campaign screen opens or returns to; -1 for nowhere yet.
    int getLastShowMapID() const { return m_lastShowMapId; }
    void setLastShowMapID(int id) { m_lastShowMapId = id; }
    int getLastShowChapterID() const { return m_lastShowChapterId; }
    void setLastShowChapterID(int cid) { m_lastShowChapterId = cid; }
    bool getShowChapter() const { return m_showChapter; }
    void setShowChapter(bool show) { m_showChapter = show; }
    bool getShowMap() const { return m_showMap; }
    void setShowMap(bool show) { m_showMap = show; }
    int getAddChapterID() const { return m_addChapterId; }
    void setAddChapterID(int cid) { m_addChapterId = cid; }

private:
    void loadChapters();
    void loadMaps();
    void updateChapterMap();
    void parseMapDialog(const Table& rows);
    void showFurthestMap();
    void resetUnlockChapters();
    void addChapterObject(pve::ChapterInfo* chapter);

    DictionaryOf<pve::ChapterInfo> m_chapters;
    ArrayOf<pve::ChapterInfo> m_openChapters;
    DictionaryOf<pve::MapInfo> m_maps;
    DictionaryOf<pve::PveFailureInfo> m_failures;
    battle::Dialogs m_dialogs;
    int m_lastShowMapId = -1, m_lastShowChapterId = -1, m_addChapterId = 0;
    bool m_showChapter = false, m_showMap = false;
};
