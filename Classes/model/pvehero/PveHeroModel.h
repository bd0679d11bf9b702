#pragma once

#include <optional>

#include "model/pvehero/PveHeroInfo.h"

// The hero campaign: a second line of chapters, each beside the normal chapter of the same id.
class PveHeroModel : public Model {
public:
    bool init() override;
    // A new day brings new free runs, so each chapter's stages are fetched again, with their undrawn cards.
    void reset() override;

    // Null when there is none.
    pveHero::PveHeroChapterInfo* findHeroChapterInfoByCid(unsigned cid) const { return m_chapters.at(cid); }
    engine::Array* findHeroMapsByCid(unsigned cid) const;
    pveHero::PveHeroMap* findHeroMapByMapId(unsigned cid, unsigned mapId) const;
    pveHero::PveHeroMap* findHeroMapByMapId(unsigned mapId) const { return findHeroMapByMapId(m_nowCid, mapId); }
    bool findAchievesByMapId(unsigned cid, unsigned achieveId) const;

    unsigned getUnLockChapterNum() const;
    bool isOpenHeroPve() const;
    // The player has only just come far enough.
    bool isFriestOpenHeroPve() const;

    // These post their event at once when the data is there already.
    void getHeroChapters();
    void getHeroChapter(unsigned cid);
    // Rewards count from 1.
    void heroAchieveReward(unsigned cid, unsigned number);

    void onHeroChapters(JsonView chapters);
    void onHeroChapter(JsonView data);
    void onHeroOnceMore(JsonView hero, bool notify, bool firstWin);
    void onHeroAchieveReward(JsonView data);
    void DrawComplete(JsonView data, unsigned uuid);

    // The award list that collects the current series of draws; 0 before the first.
    unsigned getDropId() const { return m_dropId; }
    void setDropId(unsigned id) { m_dropId = id; }
    // The stage of the normal campaign that opens this one.
    unsigned getOpenMapId() const { return m_openMapId.value_or(0); }
    void setOpenMapId(unsigned id) { m_openMapId = id; }
    // 1 while a battle's result is on its way to the player.
    unsigned getisBattleReward() const { return m_battleReward; }
    void setisBattleReward(unsigned flag) { m_battleReward = flag; }

    // Where the screens are.
    unsigned getNowCid() const { return m_nowCid; }
    void setNowCid(unsigned cid) { m_nowCid = cid; }
    unsigned getNowMapID() const { return m_nowMapId; }
    void setNowMapID(unsigned id) { m_nowMapId = id; }
    int getLastShowChapterID() const { return m_lastShowChapterId; }
    void setLastShowChapterID(int cid) { m_lastShowChapterId = cid; }
    bool getShowChapter() const { return m_showChapter; }
    void setShowChapter(bool show) { m_showChapter = show; }
    bool getShowMap() const { return m_showMap; }
    void setShowMap(bool show) { m_showMap = show; }

private:
    void loadStages();
    void loadChapters();

    DictionaryOf<pveHero::PveHeroChapterInfo> m_chapters;
    bool m_needChapters = true;
    unsigned m_dropId = 0, m_battleReward = 0;
    std::optional<unsigned> m_openMapId;  // none without a chapter table
    unsigned m_nowCid = 0, m_nowMapId = 0;
    int m_lastShowChapterId = 0;
    bool m_showChapter = false, m_showMap = false;
};
