#include "model/share/ShareModel.h"

#include "model/config/ConfigModel.h"

bool ShareModel::init() {
    m_shares = readRecords<share::ShareInfo>("platform/share");
    return Model::init();
}

share::ShareInfo* ShareModel::getShareInfoByKey(const std::string& key) const {
    return m_shares.find([&](share::ShareInfo* info) { return info->getKey() == key; });
}

void ShareModel::setShareTimes(unsigned times) {
    m_shareTimes = times;
    postNotification("share times updated");
}

bool ShareModel::isCanReward() const { return m_shareTimes < configUInt("MAX_SHARE_TIMES"); }
