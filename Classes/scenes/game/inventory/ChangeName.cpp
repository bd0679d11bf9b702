/*
 * Runs the rename dialog: the server proposes a name for the text box, the player may edit it or
 * ask for another, and submitting uses the rename item with that name. Each finished edit passes
 * through editBoxReturn, which cuts the name to the limit, so submitCallBack checks only for an
 * empty one. The dialog goes away on cancel or on a reply that succeeded.
 */
#include "scenes/game/inventory/ChangeName.h"

#include "components/BaseTips.h"
#include "components/DesignSize.h"
#include "components/gui/DButton.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/NineSlice.h"
#include "model/config/ConfigModel.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"

namespace {

constexpr float kFontSize = 14;
// The box takes more than a name may hold, so that editBoxReturn can cut an overlong name and tell
// the player.
constexpr int kLongestInput = 50;
constexpr std::size_t kLongestName = 10;

// A UTF-8 continuation byte has the form 10xxxxxx, so the mask leaves 0x80 for it and another
// value for the first byte of a character.
bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::string cutToCharacters(std::string text, std::size_t most) {
    std::size_t characters = std::ranges::count_if(text, startsCharacter);
    // Each round drops the continuation bytes at the end, then the first byte before them. With
    // most = 1, the bytes 61 C3 A9 count as 2 characters: A9 goes, then C3, and 61 stays.
    while (characters > most) {
        while (!text.empty() && !startsCharacter(text.back())) text.pop_back();
        text.pop_back();
        --characters;
    }
    return text;
}

bool ChangeName::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/inventory/changeName")) return false;
    m_editBox = engine::EditBox::create(m_pContainer->getContentSize(), engine::NineSlice::create());
    m_editBox->setFont("Arial", scaledFontSize(kFontSize));
    m_editBox->setFontColor(engine::kWhite);
    m_editBox->setPlaceHolder(localText("Username"));
    m_editBox->setPlaceholderFontColor(engine::kWhite);
    m_editBox->setMaxLength(kLongestInput);
    m_editBox->setReturnType(engine::kKeyboardReturnTypeDone);
    m_editBox->setDelegate(this);
    m_editBox->setAnchorPoint({0, 0});
    m_pContainer->addChild(m_editBox);
    m_pSubmitButton->getButton()->setCallback({this, &ChangeName::submitCallBack});
    m_cancel->setCallback({this, &ChangeName::cancelCallBack});
    randNameCallBack();
    return true;
}

void ChangeName::bind(LayoutBinder& layout) {
    layout.member("m_pSubmitButton", m_pSubmitButton);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_cancel", m_cancel);
    layout.menu("randNameCallBack", &ChangeName::randNameCallBack);
}

void ChangeName::randNameCallBack() { httpClient()->randUserName({this, &ChangeName::onRandName}); }

void ChangeName::onRandName(JsonView, JsonView reply) {
    if (succeeded(reply)) m_editBox->setText(reply["data"]["name"].asString());
}

// A name that was cut says so, with the rule.
void ChangeName::editBoxReturn(engine::EditBox* box) {
    std::string name = cutToCharacters(box->getText(), kLongestName);
    if (name != box->getText()) BaseTips::sharedTips()->inform(localText("ItemRenameCut"));
    box->setText(name);
}

void ChangeName::submitCallBack() {
    const std::string& name = m_editBox->getText();
    if (name.empty()) return BaseTips::sharedTips()->error(localText("UsernameCantBlank"));
    httpClient()->useItem(configUInt("ITEM_CHANGE_NAME"), name, {this, &ChangeName::finishStep});
}

void ChangeName::finishStep(JsonView, JsonView reply) {
    // A refused rename keeps the dialog open with its text for another try.
    if (succeeded(reply)) removeFromParent();
}

void ChangeName::cancelCallBack() { removeFromParent(); }
