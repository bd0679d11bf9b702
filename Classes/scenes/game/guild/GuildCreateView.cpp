/*
 * Takes the name of a new guild, shows the price and hands the name to the delegate, which makes
 * the request. The price is written on entering, while the look of the button is worked out anew
 * on each update from the name, the VIP level and the points. The text field comes from
 * makeGuildTextField, a free function that other dialogs can call too.
 */
#include "scenes/game/guild/GuildCreateView.h"

#include <cmath>

#include <fmt/format.h>

#include "components/BaseTips.h"
#include "components/DesignSize.h"
#include "components/gui/DButton.h"
#include "engine/base/Text.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/NineSlice.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/user/UserModel.h"
#include "utils/Lang.h"

namespace {

constexpr float kFontSize = 12;

}  // namespace

engine::EditBox* makeGuildTextField(engine::Node* container, engine::Color3B text, engine::Color3B placeholder,
                                    std::size_t maxLength, engine::EditBoxDelegate* delegate) {
    // The size is read once, so the container must have its final size before this call.
    auto* box = engine::EditBox::create(container->getContentSize(), engine::NineSlice::create());
    box->setFont("Arial", scaledFontSize(kFontSize));
    box->setFontColor(text);
    box->setPlaceholderFontColor(placeholder);
    box->setMaxLength(int(maxLength));
    box->setReturnType(engine::kKeyboardReturnTypeDone);
    box->setText("");
    // Anchored at its corner, the box covers the container from the origin.
    box->setAnchorPoint({0, 0});
    box->setDelegate(delegate);
    container->addChild(box);
    return box;
}

unsigned GuildCreateView::cost() {
    // The discount is a factor, and a fraction rounds up: a price of 99 at 0.85 gives 84.15, so
    // the cost is 85.
    return unsigned(
        std::ceil(configFloat("GUILD_CREATE_CONDITION_POINT") * models()->getUserModel()->getPrivilegeDiscount()));
}

bool GuildCreateView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/guild/guildCreate")) return false;
    // The container is bound by the layout, so the field can be made only after addLayout has
    // succeeded.
    m_name = makeGuildTextField(m_pContainer, engine::kBlack, engine::kBlack, kLongestName, this);
    m_name->setPlaceHolder(localText("GuildNamePlaceholder"));
    return true;
}

void GuildCreateView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pCost", m_pCost);
    layout.member("m_pCreate", m_pCreate);
    layout.menu("guild_close", {this, [this] {
                                    if (m_delegate) m_delegate->closeGuildCreateView();
                                }});
    layout.menu("guild_create", &GuildCreateView::callBackCreate);
}

void GuildCreateView::onEnter() {
    DLayer::onEnter();
    m_pCost->setString(fmt::format("{}", cost()));
    updateCreate();
    // Without this, update would not run and the button would not follow the typing.
    scheduleUpdate();
}

// "Create" looks ready once a name is written and the player has the VIP level and the gems that it asks.
void GuildCreateView::updateCreate() {
    m_pCreate->getButton()->setReady(!m_name->getText().empty() &&
                                     player()->getVipLevel() >= configUInt("GUILD_CREATE_CONDITION_VIPLV") &&
                                     player()->getPoints() >= cost());
}

// Cut at whole characters, where a byte cut would split one.
void GuildCreateView::editBoxReturn(engine::EditBox* box) {
    // For example, 26 Latin letters and one three-byte character make 29 bytes. The limit of 27
    // falls inside the last character, so the 26 letters remain.
    box->setText(engine::utf8CutBytes(box->getText(), kLongestName));
}

// Only an empty name is refused here; the guild screen checks the VIP level and the points in
// createGuildWithName.
void GuildCreateView::callBackCreate() {
    const std::string name = m_name->getText();
    if (name.empty()) return BaseTips::sharedTips()->alert(localText("GuildNameError"));
    if (m_delegate) m_delegate->createGuildWithName(name);
    // Cleared without waiting for the server's reply; the delegate has had its copy in `name` by
    // then.
    m_name->setText("");
}
