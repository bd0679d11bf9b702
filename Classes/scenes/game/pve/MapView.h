/*
 * Declares the list of one chapter's stages. The owner sets the delegate, the chapter and the last
 * and forced stage ids before the view enters, as entering reads them. Rows are built from
 * m_stages and the movie flag together, so a change to either calls for a new count in the table.
 */
#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "engine/render/Texture.h"
#include "scenes/game/pve/MapViewCell.h"
#include "scenes/game/pve/StageRows.h"

class PveModel;
class RewardItemBox;
namespace pve {
struct ChapterInfo;
struct MapInfo;
}  // namespace pve

// One chapter: a header with its prestige, and a table of the all-star row, the movie row of a cleared chapter and
// the opened stages, newest first. Touching a stage opens it out.
class MapView : public DLayer, public LayoutOwner {
public:
    static MapView* create() { return engine::make<MapView>(); }
    bool init();

    void setDelegate(PveDelegate* delegate) { m_delegate = delegate; }
    pve::ChapterInfo* getChapterInfo() const { return m_chapter; }
    // Needed before the view enters.
    void setChapterInfo(pve::ChapterInfo* chapter);
    virtual unsigned getLastMapID() const { return m_lastMapId; }
    virtual void setLastMapID(unsigned id) { m_lastMapId = id; }
    virtual unsigned getForceMapID() const { return m_forceMapId; }
    // The stage to open out and scroll to; 0 asks for none.
    virtual void setForceMapID(unsigned id) { m_forceMapId = id; }
    bool MovieIsShow() const { return m_movieShown; }
    // The two pictures are loaded once here and shared by the stage rows.
    engine::Texture* starFrame(bool lit) const { return lit ? m_starLit : m_starNormal; }
    void onTouchCell(MapViewCell* cell);

    void onEnter() override;
    void onExit() override;

private:
    // The order is that in which init adds the kinds to the table.
    enum RowKind : unsigned { kAllStarRow, kMovieRow, kStageRow };

    void bind(LayoutBinder& layout) override;
    // Lets the shared header reach the private labels and nodes below.
    friend stageRows::Header;
    stageRows::Header header() { return stageRows::Header::of(*this); }
    void onMapsUpdated();
    void updateView();
    // The number of rows above the stages, and so the difference between a table row and its index
    // in m_stages.
    unsigned firstStageRow() const { return m_movieShown ? 2 : 1; }
    unsigned rowCount() const { return unsigned(m_stages.size()) + firstStageRow(); }
    engine::Size sizeOfRow(unsigned row) const;
    RowKind kindOfRow(unsigned row) const;
    void fillRow(MapRow* row, unsigned index);
    void fillStage(MapViewCell* cell, unsigned index);

    WeakRef<PveDelegate> m_delegate;
    PveModel* m_pveModel = nullptr;
    Watched<pve::ChapterInfo> m_chapter{this};
    // Newest first; filled by showStages and emptied when the view leaves.
    std::vector<RefPtr<pve::MapInfo>> m_stages;
    RefPtr<ListView<MapRow>> m_table;
    unsigned m_lastMapId = 0, m_forceMapId = 0;
    // A table row, not an index in m_stages, so it already counts the rows above the stages.
    int m_expandedRow = 1;
    bool m_movieShown = false;
    RefPtr<engine::Node> m_pNodeChild, m_pTitle1, m_pTitle2;
    RefPtr<engine::Label> m_ChapterName, m_pLblPlan;
    RefPtr<RewardItemBox> m_pRewardItemBox;
    RefPtr<engine::Texture> m_starNormal, m_starLit;
};
