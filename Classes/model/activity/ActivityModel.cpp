/*
 * Picks the soul exchange out of the server's activity list and keeps its points, end time and
 * recommendations. One record made at init is updated in place by each report, which lets the gain
 * be computed against the points held before.
 */
#include "model/activity/ActivityModel.h"

#include "model/activity/ActivityEvents.h"
#include "network/HttpClient.h"
#include "utils/TimeUtil.h"

namespace activity {

bool SoulPointInfo::init() {
    loadSoulPointFromCard(readTable("data/soul_point"));
    return ValueObjcet::init();
}

void SoulPointInfo::loadSoulPointFromCard(const Table& rows) {
    // A row's position is the draw index; its first column is not looked at.
    for (const TableRow& row : rows) m_pointsPerDraw.push_back(row.asUInt(1));
}

void SoulPointInfo::parse(JsonView state) {
    state.read("point", m_points);
    state.read("endTs", m_endTime);
    // A reply without recommendations keeps the earlier ones.
    if (state.has("recommend")) m_recommended = state["recommend"].asUInts();
}

// Until an end time has arrived it is 0, which reads as closed.
bool SoulPointInfo::isOpen() const { return serverTime() < m_endTime; }

unsigned SoulPointInfo::getSoulPointFromCardAtIndex(int index) const {
    return index >= 0 && index < std::ssize(m_pointsPerDraw) ? m_pointsPerDraw[index] : 0;
}

}  // namespace activity

bool ActivityModel::init() {
    m_soulExchange = activity::SoulPointInfo::create();
    return Model::init();
}

void ActivityModel::syncFromServer() {
    askUnlessSynced([] { httpClient()->activityGet(); });
}

void ActivityModel::parseInfo(JsonView activities) {
    for (JsonView entry : activities.elements()) {
        if (entry["type"].asInt() == ActivityTypeSoulExchange) parseSoulExchange(entry);
    }
    setSynced();  // only now, so that the first list's points are no gain
    postNotification(kActivityRefreshCpp);
}

void ActivityModel::parseSoulExchange(JsonView state) {
    unsigned before = m_soulExchange->getSoulPoint();
    m_soulExchange->parse(state);
    // A fall comes out negative: going from 100 to 70 gives -30.
    m_soulExchange->setSoulPointAdded(isSynced() ? static_cast<int>(m_soulExchange->getSoulPoint() - before) : 0);
    postNotification(kActivitySoulExchangeRefresh);
}
