#pragma once

#include "model/Model.h"

inline constexpr int ActivityTypeSoulExchange = 16;

namespace activity {

// The soul exchange: while it runs, recruit draws earn soul points.
class SoulPointInfo : public ValueObjcet {
public:
    static SoulPointInfo* create() { return engine::make<SoulPointInfo>(); }
    bool init() override;
    void parse(JsonView state);

    bool isOpen() const;
    unsigned getSoulPoint() const { return m_points; }
    // The warriors that it recommends.
    const std::vector<unsigned>& getWarriorID() const { return m_recommended; }
    // The last change of the points, until a screen has shown it.
    int getSoulPointAdded() const { return m_added; }
    void setSoulPointAdded(int points) { m_added = points; }
    // What a draw of the index's type earns; 0 past the table.
    unsigned getSoulPointFromCardAtIndex(int index) const;
    // Appends what a draw of each type earns, one row a type.
    void loadSoulPointFromCard(const Table& rows);

private:
    unsigned m_endTime = 0, m_points = 0;
    int m_added = 0;
    std::vector<unsigned> m_recommended, m_pointsPerDraw;
};

}  // namespace activity

// The one activity that native screens show; scripts run the others. Posts "activity_refresh_cpp" and
// "activity_soul_exchange_refresh".
class ActivityModel : public Model {
public:
    static ActivityModel* create() { return engine::make<ActivityModel>(); }
    bool init() override;
    void reset() override {}  // only "activity_reset" has the list fetched again
    using Model::setSynced;

    void syncFromServer();
    void parseInfo(JsonView activities);
    void parseSoulExchange(JsonView state);

    activity::SoulPointInfo* getSoulPointInfo() const { return m_soulExchange; }

private:
    RefPtr<activity::SoulPointInfo> m_soulExchange;
};
