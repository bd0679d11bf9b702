#pragma once

#include <map>

#include "model/Model.h"

namespace platform {

enum ServerStatus { kServerStatusNone = 0, kServerStatusFire = 1, kServerStatusNew = 2 };

class ServerInfo : public ValueObjcet {
public:
    static ServerInfo* create(JsonView json = {}) { return engine::construct<ServerInfo>(json); }
    explicit ServerInfo(JsonView json = {});
    bool init() { return true; }

    unsigned getID() const { return m_id; }
    const std::string& getName() const { return m_name; }
    ServerStatus getStatus() const { return m_status; }

private:
    unsigned m_id;
    std::string m_name;
    ServerStatus m_status = kServerStatusNone;
};

// Something that real money buys.
class RechargeInfo : public ValueObjcet {
public:
    static RechargeInfo* create() { return engine::construct<RechargeInfo>(); }
    RechargeInfo() = default;
    explicit RechargeInfo(const TableRow& row);
    bool init() { return true; }

    const std::string& getIdentifier() const { return m_identifier; }
    const std::string& getPrice() const { return m_price; }
    int getPoint() const { return m_point; }
    // The bonus that the name shows; 0 for none.
    int getExtRate() const { return m_extRate; }
    // 0 unless it is a month card.
    int getMonthCardId() const { return m_monthCardId; }
    bool isMonthCard() const { return m_monthCardId != 0; }
    int getResId() const { return m_resId; }
    std::string getRechargeName() const;

private:
    std::string m_identifier, m_price;
    int m_point = 0, m_extRate = 0, m_monthCardId = 0, m_resId = 0;
};

// The platform that the app was built for. A key that the table lacks reads as empty, 0 or false.
class PlatformConfig {
public:
    void load(const Table& rows);

    // Names of the account and payment plug-ins.
    const std::string& getUser() const { return text("user"); }
    const std::string& getIAP() const { return text("iap"); }
    // Empty when a purchase needs no order request.
    const std::string& getOrderMethod() const { return text("order"); }
    const std::string& getPlatform() const { return m_platformURL; }
    const std::string& getFourmURL() const { return text("fourmUrl"); }
    // A format for formatText, with two texts: folder and version.
    const std::string& getVersionURL() const { return text("versionUrl"); }
    const std::string& getCheckVersionURL() const { return text("checkVersionUrl"); }
    const std::string& getKuqxvURL() const { return text("kuqxv"); }
    const std::string& getIPAURL() const { return text("ipaUrl"); }
    const std::string& getChannelId() const { return text("channelId"); }
    bool getIsHideService() const { return engine::toBool(text("hideService")); }
    const std::string& getDiscuseURL() const { return text("discuse"); }
    // A set bit hides that entry of the settings screen.
    int getSettingConfig() const { return engine::toInt(text("setting_config")); }
    bool getStrategyHidden() const { return engine::toBool(text("strategy_hidden")); }
    bool getServerMatchIsClose() const { return engine::toBool(text("ServerMatchIsClose")); }
    const std::string& getServerPlatformId() const { return text("serverPlatformId"); }
    const std::string& getCommentAppURL() const { return text("commentAppUrl"); }
    const std::string& getOnlineVideoURL() const { return text("onlineVideoURL"); }
    float getRetryCount() const { return static_cast<float>(engine::toInt(text("retry_count"))); }
    float getRetryDelay() const { return static_cast<float>(engine::toDouble(text("retry_delay"))); }
    // A format for formatText, with the server's id.
    const std::string& getServerURLFormat() const { return m_serverURL; }

    // "serverUrl" and "platformPath" of the table, which scripts may change.
    std::string m_serverURL, m_platformURL;

private:
    const std::string& text(const char* key) const;

    std::map<std::string, std::string, std::less<>> m_values;
};

}  // namespace platform
