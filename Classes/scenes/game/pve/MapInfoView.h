/*
 * Declares the view of a single stage, which doubles as the place where a story is told. It holds
 * its stage and chapter through watchers, the delegate weakly, and the last drawn track values to
 * tell real changes from repeated events. The owner gives it a delegate and a stage, and may then
 * feed it story lines.
 */
#pragma once

#include "components/DLayer.h"
#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "components/Observing.h"

class MapProgress;
#include "scenes/game/pve/PveDelegate.h"
class RewardItemBox;
class StoryTalk;
namespace pve {
struct ChapterInfo;
struct MapDialogInfo;
struct MapInfo;
}  // namespace pve
namespace sp {
class Armature;
}

// One stage: the chapter's picture, the stage's name and featured drop, the track of its runs and the explore
// button. In dialogue mode it is the stage on which the chapter's closing story is told.
class MapInfoView : public DLayer, public LayoutOwner, public DPopupDelegate {
public:
    static MapInfoView* create() { return engine::make<MapInfoView>(); }
    bool init();

    void setDelegate(PveDelegate* delegate) { m_delegate = delegate; }
    // Takes a stage that is not null; calling it again moves the same view to another stage.
    void setMapInfo(pve::MapInfo* stage);
    pve::MapInfo* getMapInfo() const { return m_stage; }
    pve::ChapterInfo* getChapterInfo() const { return m_chapter; }
    bool getisShowingDialog() const { return m_isShowingDialog; }
    // A plain flag that redraws nothing. While it is set, a stage with no runs left stays on
    // screen.
    void setisShowingDialog(bool showing) { m_isShowingDialog = showing; }

    void playDialog(pve::MapDialogInfo* line);
    void playNextDialog();

    // Going back moves the story on by one line, just as a tap does, instead of breaking it off.
    void onPopupBack(DPopup*) override { playNextDialog(); }
    void onPopupClose(DPopup* popup) override;

private:
    void bind(LayoutBinder& layout) override;
    void onMapInfoUpdated();
    void updateView();
    void AdjustExplorePoint(unsigned step, unsigned total, unsigned boss);
    void onTouchItem1();
    void onTouchExplore();
    void displayExploreAnimation();
    void showPresAdd();
    bool makeDialogPopup();

    // Held weakly, so it may be gone by the time a touch or an event arrives.
    WeakRef<PveDelegate> m_delegate;
    Watched<pve::MapInfo> m_stage{this};
    Watched<pve::ChapterInfo> m_chapter{this};
    bool m_isShowingDialog = false;
    RefPtr<engine::Label> m_ChapterName, m_pLblPlan, m_mapName, m_pItemName;
    RefPtr<RewardItemBox> m_pRewardItemBox;
    RefPtr<engine::Sprite> m_pBackground;
    RefPtr<engine::Node> m_pItemAward, m_pEquipBox1, m_pEquipFrame1, m_pPresEffectNode, m_pExplorerEffect,
        m_pEffectNode, m_pTitle1, m_pTitle2;
    RefPtr<MapProgress> m_pProgress;
    RefPtr<sp::Armature> m_presAnimation;
    engine::Point m_backgroundBase;
    float m_backgroundScale = 1;
    // The step, length and type last given to the track; ~0u stands for nothing drawn yet.
    unsigned m_lastStep = ~0u, m_lastTotal = ~0u, m_lastBoss = ~0u;

    // Both stay null until the first story line is played.
    RefPtr<DPopup> m_dialogPopup;
    RefPtr<StoryTalk> m_talk;
};
