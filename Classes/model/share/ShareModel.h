#pragma once

#include "model/Model.h"

namespace share {

// One share plug-in of the build.
class ShareInfo : public ValueObjcet {
public:
    explicit ShareInfo(const TableRow& row)
        : m_key(row.text(0)), m_appKey(row.text(1)), m_iconPath(row.text(2)), m_shareUrl(row.text(3)) {}

    // The plug-in's name.
    const std::string& getKey() const { return m_key; }
    const std::string& getAppKey() const { return m_appKey; }
    const std::string& getIconPath() const { return m_iconPath; }
    const std::string& getShareUrl() const { return m_shareUrl; }

private:
    std::string m_key, m_appKey, m_iconPath, m_shareUrl;
};

}  // namespace share

// Where the player can share, and how often they have.
class ShareModel : public Model {
public:
    bool init() override;

    engine::Array* getArrayForShare() const { return m_shares; }
    share::ShareInfo* getShareInfoByKey(const std::string& key) const;

    unsigned getShareTimes() const { return m_shareTimes; }
    // Posts "share times updated".
    void setShareTimes(unsigned times);
    bool isCanReward() const;

    bool getHideShare() const { return m_hideShare; }
    void setHideShare(bool hide) { m_hideShare = hide; }

private:
    ArrayOf<share::ShareInfo> m_shares;
    unsigned m_shareTimes = 0;
    bool m_hideShare = false;
};
