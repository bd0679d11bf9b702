/*
 * Builds the platform's records from JSON and table rows, and answers configuration lookups by
 * key. Columns are read by position, so their order in the recharge table matters.
 */
#include "model/platform/PlatformRecords.h"

#include "engine/base/FileUtils.h"
#include "utils/BuildSettings.h"
#include "utils/Lang.h"

namespace platform {

ServerInfo::ServerInfo(JsonView json) : m_id(json["id"].asUInt()), m_name(json["name"].asString()) {
    // An unknown status, such as 3, leaves the default kServerStatusNone in place.
    if (unsigned status = json["s"].asUInt(); status <= kServerStatusNew) m_status = static_cast<ServerStatus>(status);
}

RechargeInfo::RechargeInfo(const TableRow& row)
    : m_identifier(row.text(0)),
      m_price(row.text(1)),
      m_point(row.asInt(2)),
      m_extRate(row.asInt(3)),
      m_monthCardId(row.asInt(4)),
      m_resId(row.asInt(5)) {}

std::string RechargeInfo::getRechargeName() const {
    // A month card is tested first, so it keeps its own title even when its extra rate is 0.
    if (m_monthCardId != 0) return localText("monthCardDeposit%s%d%d", m_price, m_point, m_extRate);
    if (m_extRate != 0) return localText("deposit%s%d%d", m_price, m_point, m_extRate);
    return localText("deposit%s%d", m_price, m_point);
}

void PlatformConfig::load(const Table& rows) {
    m_values.clear();
    for (const TableRow& row : rows) m_values[row.text(0)] = row.text(1);
    if (*build::kTestServerUrl && engine::FileUtils::shared().isFileExist("test")) {
        // The address is later used as a format, so each percent sign is doubled: "%20" becomes
        // "%%20" and formats back to "%20".
        m_values["serverUrl"] = engine::replaceAll(build::kTestServerUrl, "%", "%%");
    }
    // Copied out of the map because these two may be changed later; another load overwrites such
    // changes.
    m_serverURL = text("serverUrl");
    m_platformURL = text("platformPath");
}

const std::string& PlatformConfig::text(const char* key) const {
    // Static, so that the reference returned for an absent key stays valid.
    static const std::string kNone;
    auto found = m_values.find(key);
    return found == m_values.end() ? kNone : found->second;
}

}  // namespace platform
