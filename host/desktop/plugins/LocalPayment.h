#pragma once

#include "engine/net/HttpAgent.h"
#include "engine/plugin/PluginKinds.h"

namespace host {

// Stands in for a platform's till: it asks the player, then tells the local server that the order is paid.
class LocalPayment : public engine::PaymentPlugin {
public:
    std::string getSdkVersion() const override { return "stand-in"; }
    engine::PluginValue call(const std::string& function, const engine::PluginParams& params) override;

private:
    void startPayment(const engine::PluginInfo& product) override;
    void tellServer(const std::string& query);
    void onServerAnswer(engine::HttpRequest* request, const engine::TransferResult& result);

    std::string m_platformUrl;
    engine::RefPtr<engine::HttpAgent> m_agent;
};

}  // namespace host
