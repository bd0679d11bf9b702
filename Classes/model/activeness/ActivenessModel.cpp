#include "model/activeness/ActivenessModel.h"

using namespace activeness;

bool ActivenessModel::init() {
    m_tasks = readRecordsById<ActivenessInfo>("data/activeness");
    m_boxes = readRecordsById<AwardInfo>("data/activeness_award");
    return Model::init();
}

void ActivenessModel::parseActiveness(JsonView state) {
    if (!state.isObject()) return;
    state.read("point", m_points);
    if (!state["changeOnly"].asBool()) {
        m_progress.clear();
        setSynced();
    }
    if (!isSynced()) return;

    m_drawn = state["rewards"].asUInts();
    for (JsonView json : state["list"].elements()) {
        UserActiveness* progress = UserActiveness::create();
        progress->loadData(json);
        if (progress->getInfo()) m_progress.set(progress->getInfo()->getId(), progress);
    }
    postNotification("update activeness");
}

void ActivenessModel::onGetAwardComplete(unsigned points) {
    m_drawn.push_back(points);
    postNotification("draw activenesses award");
}

bool ActivenessModel::isAwardDrawn(const AwardInfo* box) const {
    return box && std::ranges::count(m_drawn, box->getRequirePoint()) > 0;
}

bool ActivenessModel::hasAwardDrawable() const {
    return m_boxes.find([this](AwardInfo* box) { return isAwardAvailable(box) && !isAwardDrawn(box); });
}
