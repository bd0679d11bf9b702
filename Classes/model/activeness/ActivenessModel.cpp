/*
 * Loads tasks and boxes at init, then keeps the points, progress and drawn boxes that the server
 * reports beside them. A full report replaces the progress and marks the model synced; a change
 * report updates single entries and needs a full one before it. The model's own events go out
 * after its state is stored.
 */
#include "model/activeness/ActivenessModel.h"
#include "model/activeness/ActivenessEvents.h"

using namespace activeness;

namespace {

// A later row of the same key takes the later place in the table's order.
template <class Record>
void loadByKey(const DictionaryOf<Record>& records, const char* table) {
    records.clear();
    for (const TableRow& row : readTable(table)) {
        Record* record = engine::construct<Record>();
        record->loadLine(row);
        records.remove(row.asUInt(0));
        records.set(row.asUInt(0), record);
    }
}

}  // namespace

bool ActivenessModel::init() {
    loadActivenessData();
    loadAwardData();
    return Model::init();
}

void ActivenessModel::loadActivenessData() { loadByKey(m_tasks, "data/activeness"); }

void ActivenessModel::loadAwardData() { loadByKey(m_boxes, "data/activeness_award"); }

void ActivenessModel::parseActiveness(JsonView state) {
    if (!state.isObject()) return;
    state.read("point", m_points);
    if (!state["changeOnly"].asBool()) {
        m_progress.clear();
        setSynced();
    }
    // Without a full list underneath, a partial one would pass for the whole.
    if (!isSynced()) return;

    m_drawn = state["rewards"].asUInts();
    for (JsonView json : state["list"].elements()) {
        UserActiveness* progress = UserActiveness::create();
        progress->loadData(json);
        // A task missing from the table has no id to file it under and is left out.
        if (progress->getInfo()) m_progress.set(progress->getInfo()->getId(), progress);
    }
    postNotification(kUpdateActiveness);
}

void ActivenessModel::onGetAwardComplete(unsigned points) {
    m_drawn.push_back(points);
    postNotification(kDrawActivenessesAward);
}

bool ActivenessModel::isAwardDrawn(const AwardInfo* box) const {
    // Boxes are matched by their required points, so a repeated entry in the list does no harm.
    return box && std::ranges::count(m_drawn, box->getRequirePoint()) > 0;
}

bool ActivenessModel::hasAwardDrawable() const {
    return m_boxes.find([this](AwardInfo* box) { return isAwardAvailable(box) && !isAwardDrawn(box); });
}
