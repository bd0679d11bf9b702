#pragma once

#include "model/platform/PlatformRecords.h"

// The platform's configuration, its game servers, and the start of a purchase. Synced once the server list is there.
class PlatformModel : public Model {
public:
    bool init() override;

    const platform::PlatformConfig* getConfig() const { return &m_config; }
    // What the account and payment plug-ins are set up with.
    const std::map<std::string, std::string>& getParameter() const { return m_parameter; }
    // App keys by plug-in name.
    engine::Dictionary* getDictForAnalytics() const { return m_analytics; }
    engine::Dictionary* getDictForAds() const { return m_ads; }
    bool getSettingVisibleByIndex(std::uint8_t index) const;

    engine::Array* getServerList() const { return m_servers; }
    engine::Array* getMyServerList() const { return m_myServers; }
    bool isMyServerListReceived() const { return m_myServerListReceived; }
    platform::ServerInfo* getServerInfoById(unsigned id) const;
    // The stored choice, else the first listed, else an empty record.
    platform::ServerInfo* getCurrentServer() const;
    // Does nothing until the platform's user has logged in.
    void setCurrentServer(platform::ServerInfo* server);
    std::string getServerURL() const;
    std::string getPlatformURL() const;
    std::string getMaintainURL() const;

    void syncServerList();
    // An unusable list is announced too, as empty, but leaves the model unsynced so that it is asked for again.
    void parseServerList(JsonView request, JsonView reply);
    void syncMyServerList();
    void parseMyServerList(JsonView request, JsonView reply);
    // They belong to the account, which has logged out.
    void forgetMyServers();
    void saveMyCurrentServer();
    void onSaveMyCurrentServer(JsonView request, JsonView reply);

    engine::Array* getRechargeList() const { return m_recharges; }
    // What the next purchase is for.
    platform::RechargeInfo* getRechargeInfo() const { return m_rechargeInfo; }
    void setRechargeInfo(platform::RechargeInfo* item) { m_rechargeInfo = item; }
    void getChargeOrder();
    void onGetChargeOrder(JsonView request, JsonView reply);
    void buy(unsigned billno, const std::string& token);

private:
    void loadData();
    void parseRechargeList();
    void parseConfig();
    void parseDeveloperInfo();
    void loadAnalyticsData();
    void loadAdsData();
    void addMyServer(platform::ServerInfo* server);

    platform::PlatformConfig m_config;
    std::map<std::string, std::string> m_parameter;
    DictionaryOf<engine::String> m_analytics, m_ads;
    ArrayOf<platform::ServerInfo> m_servers, m_myServers;
    bool m_myServerListReceived = false;
    ArrayOf<platform::RechargeInfo> m_recharges;
    WeakRef<platform::RechargeInfo> m_rechargeInfo;
};
