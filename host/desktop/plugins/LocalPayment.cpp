/*
 * Takes an order from the player's choice to a GET request and on to a report of the server's
 * answer. The game has to call setServerInfo before a payment, since the request's address is
 * built on the URL kept from it.
 */
#include "host/desktop/plugins/LocalPayment.h"

#include "host/desktop/plugins/StandInDialog.h"
#include "utils/JsonView.h"
#include "utils/Lang.h"
#include "utils/Query.h"

using Result = engine::PaymentListener;

namespace host {

engine::PluginValue LocalPayment::call(const std::string& function, const engine::PluginParams& params) {
    if (function == "setServerInfo") m_platformUrl = std::get<engine::PluginInfo>(params.at(0)).at("serverUrl");
    // This platform has no membership to sell, and the game waits for an answer.
    if (function == "buyPlatformVip") report(Result::kFailed);
    return {};
}

void LocalPayment::startPayment(const engine::PluginInfo& product) {
    // The query is built now and copied into the choice, because the product is only a reference
    // and the player answers later.
    std::string query = Query().add("billno", product.at("billNO")).add("token", product.at("token")).text();
    bool shown = StandInDialog::show("standIn.payment", localText("standIn.payMessage%s", product.at("desc")),
                                     {{"standIn.pay", {this, [this, query] { tellServer(query); }}},
                                      {"Cancel", {this, [this] { report(Result::kCancelled); }}, true}});
    // Without a dialog no choice can ever report, so the game gets its answer here.
    if (!shown) report(Result::kFailed);
}

void LocalPayment::tellServer(const std::string& query) {
    auto* request = engine::construct<engine::HttpRequest>();
    request->setUrl(m_platformUrl + "/pay.php?" + query);
    request->setRequestType(engine::HttpRequest::kHttpGet);
    request->setResponseCallback({this, &LocalPayment::onServerAnswer});
    if (!m_agent) m_agent = engine::HttpAgent::create();
    m_agent->send(request);
}

void LocalPayment::onServerAnswer(engine::HttpRequest*, const engine::TransferResult& result) {
    // The body is parsed only after a good transfer, and it has to say success as well.
    report(result.succeeded && succeeded(JsonDocument::parse(result.body)) ? Result::kPaid : Result::kFailed);
}

}  // namespace host
