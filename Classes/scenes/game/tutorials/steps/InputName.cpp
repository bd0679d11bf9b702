#include "scenes/game/tutorials/steps/InputName.h"

#include "components/BaseTips.h"
#include "components/DesignSize.h"
#include "components/gui/DButton.h"
#include "engine/base/Settings.h"
#include "engine/base/Text.h"
#include "engine/scene/Director.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/NineSlice.h"
#include "model/platform/PlatformManager.h"
#include "model/tutorials/TutorialInfo.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"

namespace {

constexpr float kFontSize = 14;
constexpr int kLongestInput = 40;
constexpr std::size_t kLongestName = 8;  // characters

}  // namespace

void InputName::bind(LayoutBinder& layout) {
    StepEnForce::bind(layout);
    layout.member("m_pSubmitButton", m_pSubmitButton);
    layout.member("m_pContainer", m_pContainer);
    layout.menu("randNameCallBack", &InputName::randNameCallBack);
}

void InputName::loadUI() {
    addPage("ui/ccb/tutorial/tutorialNamed", pageKey(m_page));
    if (!m_pContainer || !m_pSubmitButton) return;
    m_editBox = engine::EditBox::create(m_pContainer->getContentSize(), engine::NineSlice::create());
    m_editBox->setFont("Arial", scaledFontSize(kFontSize));
    m_editBox->setFontColor(engine::kBlack);
    m_editBox->setPlaceHolder(localText("Username"));
    m_editBox->setPlaceholderFontColor(engine::kBlack);
    m_editBox->setMaxLength(kLongestInput);
    m_editBox->setReturnType(engine::kKeyboardReturnTypeDone);
    m_editBox->setAnchorPoint({0, 0});
    m_editBox->setDelegate(this);
    m_pContainer->addChild(m_editBox);
    m_pSubmitButton->getButton()->setCallback({this, &InputName::submitCallBack});
    // Without an account service the player typed a name to come in, and is not asked for another.
    const std::string typed = engine::Settings::shared().getStringForKey(PlatformManager::kUserNameKey);
    if (!platformManager()->getNoUserPlugin() || typed.empty()) return randNameCallBack();
    takeName(typed);
}

// A name that has to be cut says so, with the rule.
void InputName::takeName(const std::string& typed) {
    const std::string name = engine::utf8Cut(typed, kLongestName);
    if (name != typed) {
        BaseTips::sharedTips()->inform(localText("TutorialNameCut"));
        m_cutUnseen = true;
        m_cutFrame = engine::Director::shared()->getTotalFrames();
    }
    m_editBox->setText(name);
}

// A touch beside the text dialog closes it and goes on to what it touches: when that closing cut the name, the touch
// cannot confirm a name that the player has not seen yet. A later touch has.
bool InputName::dTouchBegan(engine::Touch* touch, bool* stop) {
    if (m_cutUnseen && engine::Director::shared()->getTotalFrames() != m_cutFrame) m_cutUnseen = false;
    return StepEnForce::dTouchBegan(touch, stop);
}

void InputName::randNameCallBack() { httpClient()->randUserName({this, &InputName::onRandName}); }

// A proposed name keeps to the rule of a typed one.
void InputName::onRandName(JsonView, JsonView reply) {
    if (succeeded(reply) && m_editBox) takeName(reply["data"]["name"].asString());
}

void InputName::editBoxReturn(engine::EditBox* box) {
    if (box == m_editBox) takeName(box->getText());
}

void InputName::finishStep() {
    const std::string name = m_editBox ? m_editBox->getText() : "";
    if (name.empty()) return BaseTips::sharedTips()->error(localText("UsernameCantBlank"));
    if (m_cutUnseen) return BaseTips::sharedTips()->inform(localText("TutorialNameCut"));
    httpClient()->finishRookie(m_step->getID(), name);
}
