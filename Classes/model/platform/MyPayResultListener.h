#pragma once

#include "engine/plugin/PluginKinds.h"
#include "utils/JsonView.h"

// Follows a purchase from "pay start" to "pay complete", and asks the server until it has credited a paid one.
class MyPayResultListener : public engine::PaymentListener {
public:
    void onPayStart();
    void onPayResult(Result code, const std::string& message, const engine::PluginInfo& product) override;

private:
    void askResult();
    void onGetResult(JsonView request, JsonView reply);

    bool m_paymentStarted = false;
    int m_resultAsks = 0;  // after the first
};
