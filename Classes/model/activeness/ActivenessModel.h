#pragma once

#include "model/activeness/ActivenessInfo.h"

// The daily tasks, the points they earn and the boxes those open. The server counts; this only keeps what it reports.
// Posts "update activeness" and "draw activenesses award".
class ActivenessModel : public Model {
public:
    static ActivenessModel* create() { return engine::make<ActivenessModel>(); }
    bool init() override;

    void parseActiveness(JsonView state);
    void onGetAwardComplete(unsigned points);

    unsigned getPoint() const { return m_points; }
    // Reached, whether drawn or not.
    bool isAwardAvailable(const activeness::AwardInfo* box) const { return box && m_points >= box->getRequirePoint(); }
    bool isAwardDrawn(const activeness::AwardInfo* box) const;
    bool hasAwardDrawable() const;

    // New arrays, in table order.
    engine::Array* getAwardInfoList() const { return m_boxes.values().autoreleased(); }
    engine::Array* getActivenessInfoList() const { return m_tasks.values().autoreleased(); }
    // Null when there is none.
    activeness::AwardInfo* getAwardInfo(unsigned points) const { return m_boxes.at(points); }
    activeness::ActivenessInfo* getActivenessInfo(unsigned id) const { return m_tasks.at(id); }
    activeness::UserActiveness* getActiveness(unsigned id) const { return m_progress.at(id); }

private:
    void loadActivenessData();
    void loadAwardData();

    DictionaryOf<activeness::AwardInfo> m_boxes;
    DictionaryOf<activeness::ActivenessInfo> m_tasks;
    DictionaryOf<activeness::UserActiveness> m_progress;
    unsigned m_points = 0;
    std::vector<unsigned> m_drawn;  // by the boxes' points
};
