#pragma once

#include <cstdint>

namespace pve {
struct ChapterInfo;
}

// What the campaign's views ask of its screen.
class PveDelegate {
public:
    // The chapter list, scrolled to the chapter last shown or to the one given.
    virtual void showChapterView(bool hero) = 0;
    virtual void showChapterView(unsigned cid, bool hero) = 0;
    virtual void showMapView(unsigned cid) = 0;
    virtual void showMapHeroView(unsigned cid) = 0;
    virtual void showMapInfoView(unsigned mapId) = 0;
    virtual void hideMapInfoView() = 0;

    // Buys back the day's runs of a stage.
    virtual void playOnceMore(unsigned mapId) = 0;
    virtual void startExploreRequest(unsigned mapId) = 0;
    virtual void rushMap(unsigned mapId) = 0;
    virtual void clearRushCD() = 0;
    virtual void getGradeAward(unsigned cid) = 0;

    // The prestige boxes.
    virtual void showTouchItem(unsigned cid) = 0;
    virtual void showPowerNotEnough() = 0;
    virtual void showMovieListPanel(unsigned cid) = 0;
    virtual void closePopup() = 0;

    virtual void playNextDialog() = 0;
    virtual bool isLastDialog() const = 0;
    virtual void replayDialog(pve::ChapterInfo* chapter) = 0;
    virtual void endDialog() = 0;

protected:
    virtual ~PveDelegate() = default;
};

class PveRewardDelegate {
public:
    virtual void onTouchPveRewardOk(unsigned cid, std::uint8_t vip) = 0;
    virtual void onTouchPveRewardCancel(unsigned cid) = 0;

protected:
    virtual ~PveRewardDelegate() = default;
};

class PveMovieDelegate {
public:
    virtual void onTouchMovieListPanelCancelBtn(unsigned cid) = 0;
    virtual void getMovieAward(unsigned cid) = 0;

protected:
    virtual ~PveMovieDelegate() = default;
};
