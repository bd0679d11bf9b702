/*
 * Runs the settings screen: a menu of tabs over one content node that holds the open page. Tags
 * tie everything together, since a tab's enum value is the tag of its button, the tag of its mark
 * and its bit in the visibility mask. NavTo swaps the pages kept in the screen, while viewNav
 * hands account and forum to the platform. The layout must be loaded before the tabs are placed,
 * and init ends by opening the guide.
 */
#include "scenes/game/settings/Setting.h"

#include "engine/widget/Menu.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/platform/PlatformManager.h"
#include "model/platform/PlatformModel.h"
#include "scenes/game/navigation/NavigationDelegate.h"
#include "scenes/game/settings/CustomerService.h"
#include "scenes/game/settings/Guide.h"
#include "scenes/game/settings/SoundSetting.h"
#include "scenes/game/settings/UserFeedback.h"

Setting* Setting::create(NavigationDelegate* delegate) {
    auto* screen = engine::construct<Setting>();
    return screen->init(delegate) ? screen : nullptr;
}

bool Setting::init(NavigationDelegate* delegate) {
    if (!DLayer::init()) return false;
    m_delegate = delegate;
    m_root = loadLayout("ui/ccb/settings/setting");
    if (!m_root) return false;
    addChild(m_root);
    m_content = engine::Node::create();
    addChild(m_content);
    placeTabs();
    NavTo(kGuide);
    return true;
}

std::vector<std::string> Setting::layoutsAhead() const {
    // Names the tabs' layouts besides the screen's own, although init opens only the guide; a new
    // page's layouts belong here too.
    return {"ui/ccb/settings/setting",      "ui/ccb/settings/guide",    "ui/ccb/settings/guideCell",
            "ui/ccb/settings/soundSetting", "ui/ccb/settings/feedback", "ui/ccb/settings/QA"};
}

void Setting::bind(LayoutBinder& layout) {
    layout.member("m_pMenu", m_pMenu);
    layout.menu("closeCallBack", &Setting::closeCallBack);
    layout.menu("navCallBack", &Setting::navCallBack);
    layout.menu("viewCallBack", &Setting::viewCallBack);
}

// A tab shows when neither the game's nor the platform's mask has its bit; the shown ones close ranks in tag order.
void Setting::placeTabs() {
    const unsigned hidden = configUInt("SETTING_CONFIG");
    const PlatformModel* platform = models()->getPlatformModel();
    engine::Node* buttons[kTabs] = {};
    engine::Node* marks[kTabs] = {};
    engine::Point buttonAt[kTabs], markAt[kTabs];
    for (int tab = 0; tab < kTabs; ++tab) {
        buttons[tab] = m_pMenu->getChildByTag(tab);
        marks[tab] = m_root->getChildByTag(tab);
        // A set bit hides the tab: a mask of 20, binary 10100, hides tabs 2 and 4, kForum and
        // kFeedback. The shift binds tighter than the &, so this tests the single bit of the tab.
        const bool shown = (hidden >> tab & 1) == 0 && platform->getSettingVisibleByIndex(tab);
        if (buttons[tab]) buttons[tab]->setVisible(shown);
        if (marks[tab] && buttons[tab]) marks[tab]->setVisible(shown);
        // Positions are all noted before the second loop moves anything, hidden tabs included, as
        // theirs are the places to be filled.
        if (buttons[tab]) buttonAt[tab] = buttons[tab]->getPosition();
        if (marks[tab]) markAt[tab] = marks[tab]->getPosition();
    }
    int place = 0;
    for (int tab = 0; tab < kTabs; ++tab) {
        if (!buttons[tab] || !buttons[tab]->isVisible()) continue;
        // Place counts the shown tabs so far: with only tab 1 hidden, tab 2 moves to the position
        // of tab 1, tab 3 to that of tab 2, and so on. The mark moves along with its button.
        buttons[tab]->setPosition(buttonAt[place]);
        if (marks[tab]) marks[tab]->setPosition(markAt[place]);
        ++place;
    }
}

void Setting::NavTo(SettingNav tab) {
    // The button of the open tab is disabled so that it cannot be tapped again; the former one has
    // to be freed before m_current is replaced.
    if (m_current) m_current->setEnabled(true);
    m_current = dynamic_cast<engine::MenuItem*>(m_pMenu->getChildByTag(tab));
    if (m_current) m_current->setEnabled(false);
    // The old page leaves before the new one is added, so the content node holds at most one.
    m_content->removeAllChildren(false);
    const auto show = [this](engine::Node& view) { m_content->addChild(&view); };
    switch (tab) {
    case kGuide: m_guide.open(show); break;
    case kSound: m_sound.open(show); break;
    case kFeedback: m_feedback.open(show); break;
    case kGiftCode: m_giftCode.open(show); break;
    // Account and forum have no page here, so navigating to them leaves the content empty.
    default: break;
    }
}

void Setting::closeCallBack() {
    if (m_delegate) m_delegate->NavigateTo(navigation::kNavHome);
}

void Setting::navCallBack(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The range is checked before the cast, because kTabs is the count and not a tab, and an
    // untagged node may carry a negative tag.
    if (button && button->getTag() >= 0 && button->getTag() < kTabs) NavTo(SettingNav(button->getTag()));
}

void Setting::viewCallBack(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // No upper limit is needed, since viewNav ignores the tags it does not know.
    if (button && button->getTag() >= 0) viewNav(SettingNav(button->getTag()));
}

void Setting::viewNav(SettingNav tab) {
    PlatformManager* platform = PlatformManager::sharedPlatformManager();
    if (tab == kAccount) return platform->isGuess() ? platform->showBindAccount() : platform->showUserCenter();
    if (tab == kForum) platform->showFourm();
}
