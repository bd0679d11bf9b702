/*
 * Declares the screen of one hero chapter together with its two kinds of row, the header and the
 * stages. One table holds both kinds, and the screen fills them from the chapter and its array of
 * stages. A stage row sends taps on its top line to the screen, which tracks the opened row, and
 * sends an exploration to the server or to the card popup. Layout work common to stage lists is
 * left to the stageRows helpers, which reach the private fields as friends.
 */
#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/ListView.h"
#include "model/pvehero/PveHeroInfo.h"
#include "scenes/game/pve/PveDelegate.h"
#include "scenes/game/pve/StageRows.h"

class EquipBox;
class MapHeroView;
class PveHeroCondition;
class PveHeroModel;
class RewardItemBox;
namespace pve {
struct ChapterInfo;
}

// One open hero stage: name, runs left, stamina, its award on show and its condition; opened out, the explore button.
class MapHeroViewCell : public ListCell {
public:
    MapHeroView* getMapHeroView() const { return m_view; }
    void setMapHeroView(MapHeroView* view) { m_view = view; }
    PveDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(PveDelegate* delegate) { m_delegate = delegate; }
    bool init();
    void updateCell(bool expanded);
    void setMapInfo(pveHero::PveHeroMap* stage);

private:
    // The helper built by parts() works on this row's private layout fields, so their names and
    // types are part of an agreement with stageRows.
    friend stageRows::Stage;
    stageRows::Stage parts() { return stageRows::Stage::of(*this); }
    void bind(LayoutBinder& layout) override;
    void updateView();
    void onExplore();

    WeakRef<MapHeroView> m_view;
    WeakRef<PveDelegate> m_delegate;
    // Watching the stage lets the row redraw when that stage changes, without a refill of the
    // table.
    Watched<pveHero::PveHeroMap> m_stage{this};
    RefPtr<EquipBox> m_pEquipBox1;
    RefPtr<engine::Node> m_root, m_pItemNone1, m_extNode, m_pNewMapEffectNode, m_NeedMoney, m_pdone, m_pundo, m_bNewMap;
    RefPtr<engine::Label> m_mapName, m_suggestLev, m_haveTimes, m_NeedMoneyNum, m_MapBackDesc;
    RefPtr<PveHeroCondition> m_pCondition;
};

// The header of a hero chapter: a pip for each stage's condition and the next reward of the conditions met.
class pveHeroCondition : public ListCell {
public:
    // The number of pips in the layout; in a chapter with fewer stages, setMaxNum hides the rest.
    static constexpr unsigned kPips = 5;

    bool init();
    void setMaxNum(unsigned stages);
    // Stores the chapter without redrawing; updateView must follow, as it does in fillHeader.
    void setChapterInfo(pve::ChapterInfo* chapter) { m_chapter = chapter; }
    void updateView();

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void onRewardBtnCallBack();

    // A plain reference, not a watch: the header redraws on the model's events, which it observes
    // from onEnter.
    RefPtr<pve::ChapterInfo> m_chapter;
    std::array<RefPtr<PveHeroCondition>, kPips> m_pips;
    RefPtr<engine::Label> m_pRewardTxt;
    RefPtr<engine::Node> m_pCanReward, m_pAnimate;
    RefPtr<engine::MenuItem> m_pReward;
};

// A hero chapter: its header, then one row for each open stage, newest first. Undrawn cards are offered again.
class MapHeroView : public DLayer, public LayoutOwner {
public:
    static MapHeroView* create() { return engine::make<MapHeroView>(); }
    bool init();

    PveDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(PveDelegate* delegate) { m_delegate = delegate; }
    pve::ChapterInfo* getChapterInfo() const { return m_chapter; }
    void setChapterInfo(pve::ChapterInfo* chapter);
    void openRewardPopup(pveHero::PveHeroMap* stage);
    void onTouchCell(MapHeroViewCell* cell);

private:
    void bind(LayoutBinder& layout) override;
    friend stageRows::Header;
    stageRows::Header header() { return stageRows::Header::of(*this); }
    void upDataView();
    void upData();
    unsigned rowCount() const;
    void fillHeader(pveHeroCondition* header, unsigned index);
    void fillStage(MapHeroViewCell* row, unsigned index);

    WeakRef<PveDelegate> m_delegate;
    Watched<pve::ChapterInfo> m_chapter{this};
    // Row 0 is the header, so the initial 1 has the newest open stage opened out at first.
    int m_expandedRow = 1;
    // Typed on the common base ListCell because header and stage rows share the table.
    RefPtr<ListView<ListCell>> m_table;
    // This group of layout nodes serves stageRows::Header; the screen's own methods do not use
    // them directly.
    RefPtr<engine::Node> m_pNodeChild, m_pTitle1, m_pTitle2;
    RefPtr<engine::Label> m_ChapterName, m_pLblPlan;
    RefPtr<RewardItemBox> m_pRewardItemBox;
    PveHeroModel* m_model = nullptr;
    // Holds the loaded stages of the chapter, which can outnumber the open ones; rowCount decides
    // how many are shown.
    ArrayOf<pveHero::PveHeroMap> m_stages;
};
