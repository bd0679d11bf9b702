/*
 * Switches the strategy screen between a web page, a gift-code entry and the way home. navCallBack
 * handles every menu item by its tag, and init calls it to open the first page. Each page empties
 * m_pContainer before it adds its own view. The web view is shown when its layer enters and
 * removed when it exits, so taking the layer away also takes down the page.
 */
#include "scenes/game/strategy/Strategy.h"

#include "components/WebView.h"
#include "components/gui/DButton.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/Menu.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/navigation/NavigationEvents.h"
#include "model/platform/PlatformModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/settings/GiftCode.h"
#include "utils/Lang.h"

namespace {

// These are the tags of the menu items: kSecondPage is 2 and kHome is 3.
enum Tab { kGuidePage = 1, kSecondPage, kHome };

}  // namespace

bool Strategy::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/strategy/strategy")) return false;
    // Goes through the handler of a real press, so the first item is also marked as current. If
    // the item is missing, the handler returns and no page opens.
    navCallBack(m_pMenu->getChildByTag(kGuidePage));
    return true;
}

std::vector<std::string> Strategy::layoutsAhead() const {
    return {"ui/ccb/strategy/strategy", "ui/ccb/strategy/strategyInput"};
}

void Strategy::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pWebContainer", m_pWebContainer);
    layout.member("m_pMenu", m_pMenu);
    layout.menu("navCallBack", &Strategy::navCallBack);
}

void Strategy::onEnter() {
    DLayer::onEnter();
    // Paired with kStrategyHide in onExit; both must be posted, or whoever listens keeps the wrong
    // state.
    globalEvents()->postNotification(kStrategyShow);
}

void Strategy::onExit() {
    globalEvents()->postNotification(kStrategyHide);
    DLayer::onExit();
}

void Strategy::navCallBack(engine::Object* sender) {
    auto* button = dynamic_cast<engine::MenuItem*>(sender);
    if (!button) return;
    // The current item is disabled so that it cannot be pressed again, and is enabled once another
    // takes over. At the first call there is none.
    if (m_current) m_current->setEnabled(true);
    button->setEnabled(false);
    m_current = button;
    const platform::PlatformConfig* config = models()->getPlatformModel()->getConfig();
    switch (button->getTag()) {
    case kGuidePage: return showStrategyView(config->getKuqxvURL());
    case kSecondPage:
        // The platform's config decides what the second item shows: without a URL it is the
        // gift-code entry.
        return config->getDiscuseURL().empty() ? showStrategyExchange() : showStrategyView(config->getDiscuseURL());
    case kHome: return game()->NavigateTo(navigation::kNavHome);
    default: return;
    }
}

void Strategy::showStrategyView(const std::string& url) {
    // Removes whichever page was there, web page or gift-code entry.
    m_pContainer->removeAllChildren();
    m_strategyView.open([&](StrategyView& view) {
        // Container and URL are set before addChild, because onEnter reads both to show the page.
        view.setContainer(m_pWebContainer);
        view.setURL(url);
        m_pContainer->addChild(&view);
    });
}

void Strategy::showStrategyExchange() {
    m_pContainer->removeAllChildren();
    m_exchange.open([&](StrategyExchange& view) { m_pContainer->addChild(&view); });
}

bool StrategyView::init() {
    m_webView = WebView::create();
    return DLayer::init();
}

void StrategyView::onEnter() {
    DLayer::onEnter();
    // Without a container there is no area to lay the page over, so nothing is shown.
    if (m_container) m_webView->showWebView(m_url, m_container, false);
}

void StrategyView::onExit() {
    DLayer::onExit();
    m_webView->removeWebView();
}

bool StrategyExchange::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/strategy/strategyInput")) return false;
    m_pSubmitButton->getButton()->setCallback({this, &StrategyExchange::submitCallBack});
    // The input is tied to the submit button, so the layout has to be bound by then.
    m_input = giftcode::addInput(m_pContainer, localText("ConvertCodeTips"), m_pSubmitButton->getButton());
    return true;
}

void StrategyExchange::bind(LayoutBinder& layout) {
    layout.member("m_pSubmitButton", m_pSubmitButton);
    layout.member("m_pContainer", m_pContainer);
}

void StrategyExchange::submitCallBack() { giftcode::submit(m_input, this); }
