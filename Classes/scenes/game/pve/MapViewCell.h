#pragma once

#include <array>

#include "components/ListView.h"
#include "scenes/game/pve/StageRows.h"

class CountdownLabel;
class MapView;
#include "scenes/game/pve/PveDelegate.h"
namespace pve {
struct ChapterInfo;
struct MapInfo;
}  // namespace pve

// Base of the rows of a chapter's stage list.
class MapRow : public ListCell {
public:
    void setDelegate(PveDelegate* delegate) { m_delegate = delegate; }
    virtual void setChapterInfo(pve::ChapterInfo* chapter);

protected:
    virtual void updateView() {}

    WeakRef<PveDelegate> m_delegate;
    Watched<pve::ChapterInfo> m_chapter{this};
};

// One opened stage: name, stars, runs left or the price of more, its featured drop, and explore and sweep.
class MapViewCell : public MapRow {
public:
    pve::MapInfo* getMapInfo() const { return m_stage; }
    void setMapView(MapView* view) { m_mapView = view; }
    void updateCell(pve::MapInfo* stage, bool expanded);
    // Marks the stage that a lost battle sends the player back to.
    void setNew(bool marked);

    void onEnter() override;

private:
    friend stageRows::Stage;
    stageRows::Stage parts() { return stageRows::Stage::of(*this); }
    void bind(LayoutBinder& layout) override;
    void updateView() override;
    void updateRushStatus();
    void onRushUpdated();
    void onRush();
    void onExplore();
    void onTouchNode();

    Watched<pve::MapInfo> m_stage{this};
    WeakRef<MapView> m_mapView;
    RefPtr<CountdownLabel> m_rushCountdown;
    RefPtr<engine::Node> m_pContent, m_RushBtnInfo, m_pHaveTimesNode, m_extNode, m_pEquipBox1, m_pEquipFrame1;
    RefPtr<engine::Node> m_pItemNone1, m_pRushTimeBack, m_bNewMap, m_NeedMoney, m_limitFight;
    RefPtr<engine::Node> m_bossBack, m_lbBack, m_normalBack, m_BossIcon, m_pEliteMark, m_pNewMapEffectNode, m_go;
    RefPtr<engine::Label> m_MapBackDesc, m_RushTime, m_haveTimes, m_mapName, m_NeedMoneyNum, m_suggestLev;
    std::array<RefPtr<engine::Sprite>, 3> m_stars;
};

// The first row: the all-star reward, and the replay of the chapter's closing story.
class AllStarAwardCell : public MapRow {
private:
    void bind(LayoutBinder& layout) override;
    void updateView() override;

    RefPtr<engine::MenuItem> m_pReward, m_pReplay;
    RefPtr<engine::Node> m_pGet, m_pGotten, m_pAnimate;
};

// The second row of a cleared chapter: its movies.
class PveMovieCell : public MapRow {
private:
    void bind(LayoutBinder& layout) override;
    void updateView() override;

    RefPtr<engine::Node> m_pIsReceived;
};
