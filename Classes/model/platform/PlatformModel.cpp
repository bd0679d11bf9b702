/*
 * Reads the platform's tables at start, then keeps the server lists and leads a purchase up to the
 * payment plug-in. Server lists arrive through reply handlers that fill the arrays, set a flag and
 * post an event, in that order, so observers find the new state. The chosen server is stored as an
 * id and looked up again on each use, and the server and platform addresses are built from it. A
 * purchase goes from getChargeOrder, through an order request if one is configured, to buy.
 */
#include "model/platform/PlatformModel.h"

#include "components/BaseTips.h"
#include "engine/base/Settings.h"
#include "model/platform/AnalyticsManager.h"
#include "model/platform/PlatformEvents.h"
#include "model/platform/PlatformManager.h"
#include "network/HttpClient.h"
#include "utils/Format.h"

using namespace platform;

namespace {

constexpr const char* kServerIdKey = "KEY_SERVERID";

PlatformManager* manager() { return PlatformManager::sharedPlatformManager(); }

DictionaryOf<engine::String> readTexts(const std::string& table) {
    DictionaryOf<engine::String> texts;
    for (const TableRow& row : readTable(table)) texts.set(row.text(0), engine::String::create(row.text(1)));
    return texts;
}

}  // namespace

bool PlatformModel::init() {
    loadData();
    return Model::init();
}

void PlatformModel::loadData() {
    parseRechargeList();
    parseConfig();
    parseDeveloperInfo();
    loadAnalyticsData();
    loadAdsData();
}

void PlatformModel::parseRechargeList() { m_recharges = readRecords<RechargeInfo>("platform/recharge"); }

void PlatformModel::parseConfig() { m_config.load(readTable("platform/config")); }

void PlatformModel::parseDeveloperInfo() {
    for (const TableRow& row : readTable("platform/parameter")) m_parameter[row.text(0)] = row.text(1);
    // Set after the rows are read, so it replaces a "cookie" row of the table.
    m_parameter["cookie"] = HttpClient::cookieFile();
}

void PlatformModel::loadAnalyticsData() { m_analytics = readTexts("platform/analytics"); }

void PlatformModel::loadAdsData() { m_ads = readTexts("platform/ads"); }

bool PlatformModel::getSettingVisibleByIndex(std::uint8_t index) const {
    // With a setting of 5, bits 0 and 2 are set: index 1 gives 5 >> 1 = 2, whose lowest bit is 0,
    // so that entry is visible, while index 2 gives 1 and is hidden. The cap at 31 keeps the shift
    // within a 32-bit value, so larger indexes read bit 31.
    return (static_cast<unsigned>(m_config.getSettingConfig()) >> std::min<unsigned>(index, 31) & 1) == 0;
}

ServerInfo* PlatformModel::getServerInfoById(unsigned id) const {
    return m_servers.find([&](ServerInfo* server) { return server->getID() == id; });
}

ServerInfo* PlatformModel::getCurrentServer() const {
    // A stored choice counts only while the user is logged in. -1 stands for no choice, which
    // leaves 0 usable as an id.
    int stored = manager()->isLogined() ? engine::Settings::shared().getIntegerForKey(kServerIdKey, -1) : -1;
    if (ServerInfo* server = stored >= 0 ? getServerInfoById(stored) : nullptr) return server;
    return m_servers.empty() ? ServerInfo::create() : m_servers.front();
}

void PlatformModel::setCurrentServer(ServerInfo* server) {
    if (!server || !manager()->isLogined()) return;
    engine::Settings::shared().setIntegerForKey(kServerIdKey, static_cast<int>(server->getID()));
    postNotification(kOnSelectServer);
}

std::string PlatformModel::getServerURL() const {
    return formatText(m_config.getServerURLFormat(), getCurrentServer()->getID());
}

std::string PlatformModel::getPlatformURL() const { return getServerURL() + '/' + m_config.getPlatform(); }

std::string PlatformModel::getMaintainURL() const { return getPlatformURL() + "/maint.html"; }

void PlatformModel::syncServerList() {
    askUnlessSynced([this] { httpClient()->getServerList({this, &PlatformModel::parseServerList}); });
}

// A server without a numeric id cannot be logged in to, so it is left out; a list without any is not received, and
// the login scene offers to ask again.
void PlatformModel::parseServerList(JsonView, JsonView reply) {
    // Emptied before the reply is looked at, so a failed request leaves no servers instead of the
    // old ones.
    m_servers.clear();
    if (reply["data"].isArray()) {
        for (JsonView json : reply["data"].elements()) {
            if (json["id"].isNumber()) m_servers.add(ServerInfo::create(json));
        }
    }
    setSynced(!m_servers.empty());
    postNotification(kOnGetServerList);
}

void PlatformModel::syncMyServerList() {
    if (m_myServerListReceived) return;
    httpClient()->getMyServerList(manager()->getServersParam(), {this, &PlatformModel::parseMyServerList});
}

void PlatformModel::parseMyServerList(JsonView, JsonView reply) {
    if (!succeeded(reply)) return;
    // The reply holds only ids, which are looked up in m_servers, so the full server list has to
    // be there first.
    for (unsigned id : reply["data"]["servers"].asUInts()) addMyServer(getServerInfoById(id));
    m_myServerListReceived = true;
    postNotification(kOnGetMyServerList);
}

void PlatformModel::forgetMyServers() {
    m_myServers.clear();
    // Without this reset syncMyServerList would return early, and the next account would never get
    // its own list.
    m_myServerListReceived = false;
}

void PlatformModel::saveMyCurrentServer() {
    // Until the account's list has arrived, absence from it proves nothing, so the server is
    // registered anyway.
    if (m_myServerListReceived && m_myServers.contains(getCurrentServer())) return;
    httpClient()->registerToPlat({this, &PlatformModel::onSaveMyCurrentServer}, false, false);
}

void PlatformModel::onSaveMyCurrentServer(JsonView, JsonView reply) {
    if (succeeded(reply)) addMyServer(getCurrentServer());
}

void PlatformModel::addMyServer(ServerInfo* server) {
    // A server can come both from the reply and from a registration; the test keeps it listed
    // once.
    if (!m_myServers.contains(server)) m_myServers.add(server);
}

void PlatformModel::getChargeOrder() {
    if (!m_rechargeInfo) return;
    // A platform without an order method goes straight to payment, with bill number 0 and an empty
    // token.
    if (m_config.getOrderMethod().empty()) return buy(0, "");
    httpClient()->getChargeOrder(m_config.getOrderMethod(), m_rechargeInfo->getMonthCardId(),
                                 m_rechargeInfo->getPrice(), {this, &PlatformModel::onGetChargeOrder});
}

void PlatformModel::onGetChargeOrder(JsonView, JsonView reply) {
    // If the order fails, the purchase ends here and no payment starts.
    if (succeeded(reply)) buy(reply["data"]["billno"].asUInt(), reply["data"]["token"].asString());
}

void PlatformModel::buy(unsigned billno, const std::string& token) {
    // The reference is weak and an order request may have passed since getChargeOrder tested it,
    // so it is tested again.
    RechargeInfo* item = m_rechargeInfo;
    if (!item) return tips()->alert("error");
    // Reported before the payment starts, so that a result which gives no order id can be matched
    // to this request.
    AnalyticsManager::sharedAnalyticsManager()->chargeRequst(std::to_string(billno), "",
                                                             engine::toDouble(item->getPrice()), "CNY",
                                                             item->getPoint(), m_config.getPlatform());
    manager()->buy(item, billno, token);
}
