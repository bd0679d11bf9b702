#pragma once

#include <array>

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/DMessageBox.h"
#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "scenes/game/pve/PveDelegate.h"
#include "utils/JsonView.h"

class DEffectNode;
class MapInfoView;
class PveHeroModel;
class PveModel;
class RecoverPower;
class RushSettle;
class UserModel;
namespace pve {
struct MapInfo;
}

// The campaign: one of its views at a time, its small popups, and the whole road of a run, from the request through
// the effects and the battle to the story that closes a chapter.
class Pve : public DLayer,
            public PveDelegate,
            public PveRewardDelegate,
            public PveMovieDelegate,
            public LayoutOwner,
            public DPopupDelegate,
            public BackKeyInterface {
public:
    static Pve* create() { return engine::make<Pve>(); }
    bool init();

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;
    // Its own, and those of the views and rows that it shows; the game starts decoding them at the login.
    static constexpr std::array<const char*, 9> kLayouts{
        "ui/ccb/pve/Pve",         "ui/ccb/pve/PveMap",        "ui/ccb/pve/PveMapNode",
        "ui/ccb/pve/pveMovie",    "ui/ccb/pve/PveChapter",    "ui/ccb/pve/PveChapterNode",
        "ui/ccb/pve/mapProgress", "ui/ccb/pve/rewardItemBox", "ui/ccb/pve/pvePowerRewardNode"};
    std::vector<std::string> layoutsAhead() const override { return {kLayouts.begin(), kLayouts.end()}; }

    // Views
    void showChapterView(bool hero) override;
    void showChapterView(unsigned cid, bool hero) override;
    void showMapView(unsigned cid) override;
    void showMapHeroView(unsigned cid) override;
    void showMapInfoView(unsigned mapId) override;
    void hideMapInfoView() override;

    // Runs (PveRuns.cpp)
    void playOnceMore(unsigned mapId) override;
    void startExploreRequest(unsigned mapId) override;
    void rushMap(unsigned mapId) override;
    void clearRushCD() override;
    void getGradeAward(unsigned cid) override;

    // Popups
    void showTouchItem(unsigned cid) override;
    void showPowerNotEnough() override;
    void showMovieListPanel(unsigned cid) override;
    void closePopup() override;
    void onTouchPveRewardOk(unsigned cid, std::uint8_t vip) override;
    void onTouchPveRewardCancel(unsigned) override { closePopup(); }
    void onTouchMovieListPanelCancelBtn(unsigned) override { closePopup(); }
    void getMovieAward(unsigned cid) override;
    void onPopupOpen(DPopup* popup) override;
    void onPopupClose(DPopup* popup) override;

    // Story (PveDialogs.cpp)
    void playNextDialog() override;
    bool isLastDialog() const override;
    void replayDialog(pve::ChapterInfo* chapter) override;
    void endDialog() override;

private:
    void updateView();
    void setContent(engine::Node* view);
    void openInPopupLayer(engine::Node* popup);
    void pveFailure(engine::Object* hint);
    void pveHeroOpen();

    // PveRuns.cpp
    void startExploreHandler(JsonView args, JsonView reply);
    void displayExploreResult();
    void displayWonders();
    void showResultEnd(DEffectNode* = nullptr);
    void displayExploreBattle(pve::MapInfo* stage);
    void exploreBattleEnd(DEffectNode* = nullptr);
    void onceMore(JsonView args, JsonView reply);
    void rushMapEnd(JsonView args, JsonView reply);
    void displayRushResult();
    void showRushResultEnd(float = 0);
    void confirmDoRush(MessageType answer, DMessageBox*);

    // PveDialogs.cpp
    void afterFinalBattle();
    void displayPlotBattle();
    void showDialogs(unsigned mapId);
    void endStory();

    RefPtr<engine::Node> m_content;
    PveHeroModel* m_pveHeroModel = nullptr;
    PveModel* m_pveModel = nullptr;
    UserModel* m_userModel = nullptr;
    WeakRef<DPopup> m_popup;  // the shade of the small popup on show
    RefPtr<RecoverPower> m_recoverPower;
    RefPtr<RushSettle> m_rushSettle;
    RefPtr<engine::Array> m_dialogs;
    unsigned m_dialogIndex = 0;
    WeakRef<MapInfoView> m_dialogView;
    unsigned m_exploreMapId = 0, m_exploreChapterId = 0, m_plotChapterId = 0;
    bool m_battleReturn = false, m_dialogPending = false, m_afterFinal = false;
    bool m_awaitsFinalBattle = false;  // the chapter's last battle has been won, and the plot follows its end
    unsigned m_markMapId = 0, m_forceMapId = 0;
};
