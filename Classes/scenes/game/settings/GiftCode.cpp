#include "scenes/game/settings/GiftCode.h"

#include "components/BaseTips.h"
#include "components/DesignSize.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/NineSlice.h"
#include "model/drop/DropEvents.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"
#include "utils/Notification.h"

namespace giftcode {
namespace {

constexpr float kFontSize = 14;
constexpr int kLongestCode = 50;

}  // namespace

engine::EditBox* addInput(engine::Node* container, const std::string& placeholder) {
    engine::EditBox* input = engine::EditBox::create(container->getContentSize(), engine::NineSlice::create());
    input->setFont("Arial", scaledFontSize(kFontSize));
    input->setFontColor(engine::kBlack);
    input->setPlaceHolder(placeholder);
    input->setPlaceholderFontColor(engine::kBlack);
    input->setMaxLength(kLongestCode);
    input->setReturnType(engine::kKeyboardReturnTypeDone);
    input->setAnchorPoint({0, 0});
    container->addChild(input);
    return input;
}

void submit(engine::EditBox* input, engine::Object* owner) {
    if (input->getText().empty()) return tips()->alert(localText("ConvertCodeError"));
    httpClient()->exchangeCode(input->getText(), {owner, [](JsonView args, JsonView reply) {
                                                      if (!succeeded(reply)) return;
                                                      globalEvents()->postNotification(
                                                          kShowDrops, engine::Integer::create(args["uuid"].asInt()));
                                                  }});
    input->setText("");
}

}  // namespace giftcode
