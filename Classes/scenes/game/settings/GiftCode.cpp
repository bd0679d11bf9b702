/*
 * Makes the gift-code box and sends what is typed in it. A watcher object, hung on the box as both
 * delegate and user object, keeps the submit button's look in step with the text. Sending takes
 * the text from the box, empties it at once and leaves a handler that announces the drops when the
 * reply is a success.
 */
#include "scenes/game/settings/GiftCode.h"

#include "components/BaseTips.h"
#include "components/DesignSize.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/NineSlice.h"
#include "model/drop/DropEvents.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"
#include "utils/Notification.h"

namespace giftcode {
namespace {

constexpr float kFontSize = 14;
constexpr int kLongestCode = 50;

// Keeps the button that sends the code looking shut while the box is empty; the box holds it.
class ReadyWhenTyped : public engine::Object, public engine::EditBoxDelegate {
public:
    explicit ReadyWhenTyped(engine::MenuItem* submit) : m_submit(submit) {}
    void editBoxTextChanged(engine::EditBox*, const std::string& text) override {
        if (m_submit) m_submit->setReady(!text.empty());
    }

private:
    // Weak, so that the box, which holds the watcher, does not keep the button alive; a null
    // button is allowed too.
    WeakRef<engine::MenuItem> m_submit;
};

}  // namespace

engine::EditBox* addInput(engine::Node* container, const std::string& placeholder, engine::MenuItem* submit) {
    engine::EditBox* input = engine::EditBox::create(container->getContentSize(), engine::NineSlice::create());
    input->setFont("Arial", scaledFontSize(kFontSize));
    input->setFontColor(engine::kBlack);
    input->setPlaceHolder(placeholder);
    input->setPlaceholderFontColor(engine::kBlack);
    input->setMaxLength(kLongestCode);
    input->setReturnType(engine::kKeyboardReturnTypeDone);
    input->setAnchorPoint({0, 0});
    auto* watcher = engine::construct<ReadyWhenTyped>(submit);
    // The user object is the reference that keeps the watcher, and submit finds it again through
    // the same slot.
    input->setUserObject(watcher);
    input->setDelegate(watcher);
    // No change has been reported yet, so this first call gives the button its shut look.
    watcher->editBoxTextChanged(input, "");
    container->addChild(input);
    return input;
}

void submit(engine::EditBox* input, engine::Object* owner) {
    if (input->getText().empty()) return tips()->alert(localText("ConvertCodeError"));
    httpClient()->exchangeCode(input->getText(), {owner, [](JsonView args, JsonView reply) {
                                                      if (!succeeded(reply)) return;
                                                      // The number posted comes from args, not from the
                                                      // reply, which is tested for success alone.
                                                      globalEvents()->postNotification(
                                                          kShowDrops, engine::Integer::create(args["uuid"].asInt()));
                                                  }});
    // Runs as soon as the request is handed over, so the box is emptied whether or not the code is
    // accepted.
    input->setText("");
    // Tells the watcher directly that the text is gone, so the button's look does not depend on
    // setText reporting it.
    if (auto* watcher = dynamic_cast<ReadyWhenTyped*>(input->getUserObject())) watcher->editBoxTextChanged(input, "");
}

}  // namespace giftcode
