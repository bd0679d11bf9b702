#pragma once

#include "model/Model.h"

namespace settings {

// One entry of the in-game guide.
class GuideInfo : public ValueObjcet {
public:
    explicit GuideInfo(const TableRow& row) : m_title(row.text(0)), m_info(row.text(1)) {}
    static GuideInfo* create(const TableRow& row = {}) { return engine::construct<GuideInfo>(row); }

    const std::string& getTitle() const { return m_title; }
    const std::string& getInfo() const { return m_info; }

private:
    std::string m_title, m_info;
};

}  // namespace settings

// The preferences kept on the device, and the guide.
class SettingModel : public Model {
public:
    bool init() override;

    bool getSfxStatus() const { return m_sfx; }
    bool getMusicStatus() const { return m_music; }
    // These store the switch and post "sfx status" and "music status".
    void setSfxStatus(bool on);
    void setMusicStatus(bool on);

    engine::Array* getGuides() const { return m_guides; }

    // Battle speeds are the indices 0 to 2, for 1x to 3x, kept for each account and server.
    int canMaxBattleSpeedStatus() const;
    // Lowers the speed, in memory only, to what the player may use.
    int fixBattleSpeed();
    int getBattleSpeedStatus() { return fixBattleSpeed(); }
    // The time scale of the chosen speed.
    float getBattleSpeed();
    // Steps to the next speed, or back to the first with a tip on how to unlock more.
    void speedUp();

private:
    void loadData();
    void parseGuideList(const Table& rows);
    int& speedIndex();

    bool m_sfx = false, m_music = false;
    ArrayOf<settings::GuideInfo> m_guides;
    std::optional<int> m_speedIndex;  // read from the store on first use
};
