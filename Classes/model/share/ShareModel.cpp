/*
 * Loads the share plug-ins from their table and keeps the share count, announcing each change of
 * it.
 */
#include "model/share/ShareModel.h"

#include "model/config/ConfigModel.h"
#include "model/share/ShareEvents.h"

bool ShareModel::init() {
    m_shares = readRecords<share::ShareInfo>("platform/share");
    return Model::init();
}

share::ShareInfo* ShareModel::getShareInfoByKey(const std::string& key) const {
    return m_shares.find([&](share::ShareInfo* info) { return info->getKey() == key; });
}

void ShareModel::setShareTimes(unsigned times) {
    m_shareTimes = times;
    postNotification(kShareTimesUpdated);
}

// With a limit of 3, counts 0 to 2 still earn a reward.
bool ShareModel::isCanReward() const { return m_shareTimes < configUInt("MAX_SHARE_TIMES"); }
