/*
 * Sends the server requests for the mall, cards, wishes, activeness, activities and one-time
 * rewards. Each HttpClient method here picks a constant from ShopRequests.h, packs its arguments,
 * if it has them, into a JSON object under the keys the server reads, and passes both to doRequset
 * along with the caller's callback and autoSave. The methods hold no state of their own, so the
 * reply reaches the caller through the callback.
 */
#include "network/requests/ShopRequests.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "network/json_serializer.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"
#include "utils/TimeUtil.h"

namespace {

constexpr unsigned kCommentAppReward = 1;

// Copies the integers of an engine array into a JSON array in their order. Elements of another
// type are skipped, so 3, a string and 7 become [3,7], and the result can be shorter than the
// input. Starting from arrayValue makes an empty input go out as [] rather than null.
Json::Value integersOf(engine::Array* objects) {
    Json::Value numbers(Json::arrayValue);
    for (engine::Object* object : ArrayOf<engine::Object>(objects)) {
        if (auto* integer = dynamic_cast<engine::Integer*>(object)) numbers.append(integer->getValue());
    }
    return numbers;
}

}  // namespace

void HttpClient::buyProduct(unsigned id, unsigned num, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Mall_buy, json_serializer() << "id" << id << "num" << num);
}

void HttpClient::buyPow(unsigned num, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Mall_buyPow, json_serializer() << "num" << num);
}

void HttpClient::getProducts(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Mall_get);
}

void HttpClient::drawCard(unsigned type, bool cost, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Card_draw, json_serializer() << "type" << type << "cost" << cost);
}

void HttpClient::getCardInfo(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Card_get);
}

// Unlike wish, this passes kNoBusy, and it sends the list without an isTen flag.
void HttpClient::wishChangeWarrior(engine::Array* wishes, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Wish_changeWarrior, json_serializer() << "wishes" << integersOf(wishes),
              kNoBusy);
}

void HttpClient::getWishesInfo(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Wish_get);
}

void HttpClient::wish(engine::Array* wishes, bool isTen, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Wish_wish,
              json_serializer() << "wishes" << integersOf(wishes) << "isTen" << isTen);
}

void HttpClient::getActiveness(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Activeness_get);
}

void HttpClient::getActivenessAward(unsigned point, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Activeness_getReward, json_serializer() << "point" << point);
}

void HttpClient::activityGet(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Activity_get);
}

void HttpClient::activityGetAward(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Activity_getAward);
}

// Only asks about the login rewards; getLoginReward below claims one by id. The request names are
// close to each other: getLoginAward goes with this method, loginAward with the claim.
void HttpClient::getLoginRewardInfo(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Activity_getLoginAward);
}

void HttpClient::getLoginReward(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Activity_loginAward, json_serializer() << "id" << id);
}

void HttpClient::activityLvUpAward(unsigned lv, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Activity_lvUpAward, json_serializer() << "lv" << lv);
}

void HttpClient::activityChargeAward(unsigned id, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Activity_rookieTChargeReward, json_serializer() << "id" << id);
}

void HttpClient::activityShare(ReplyCallback callback, bool autoSave) {
    // The time is read once because it goes out twice, as ts and inside the sign; two reads could
    // differ, and the sign would no longer match its ts. User 42 at time 1000 gives the md5 of
    // "421000" followed by the salt, with no separators between the parts.
    unsigned now = serverTime();
    std::string sign =
        md5(fmt::format("{}{}{}", static_cast<int>(player()->getUserId()), static_cast<int>(now), build::kShareSalt));
    doRequset(callback, autoSave, requests::Activity_share, json_serializer() << "ts" << now << "sign" << sign);
}

void HttpClient::activityTLoginAward(unsigned d, ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::Activity_tLoginAward, json_serializer() << "d" << d);
}

void HttpClient::getCommentAppReward(ReplyCallback callback, bool autoSave) {
    doRequset(callback, autoSave, requests::OnetimeReward_draw, json_serializer() << "id" << kCommentAppReward);
}
