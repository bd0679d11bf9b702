#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "components/SubView.h"

class DButton;
class StrategyExchange;
class StrategyView;
class WebView;
namespace engine {
class EditBox;
class Menu;
}  // namespace engine

// The strategy guide: its web page, a second page or the gift-code entry, and the way home. The chat button steps
// aside while it is on show.
class Strategy : public DLayer, public LayoutOwner {
public:
    static Strategy* create() { return engine::make<Strategy>(); }
    bool init();

    void onEnter() override;
    void onExit() override;
    std::vector<std::string> layoutsAhead() const override;

private:
    void bind(LayoutBinder& layout) override;
    void navCallBack(engine::Object* sender);
    void showStrategyView(const std::string& url);
    void showStrategyExchange();

    RefPtr<engine::Node> m_pContainer, m_pWebContainer;
    SubView<StrategyView> m_strategyView;
    SubView<StrategyExchange> m_exchange;
    RefPtr<engine::Menu> m_pMenu;
    WeakRef<engine::MenuItem> m_current;
};

// A web page over the area of its container, while it is on stage.
class StrategyView : public DLayer {
public:
    static StrategyView* create() { return engine::make<StrategyView>(); }
    bool init();
    engine::Node* getContainer() const { return m_container; }
    void setContainer(engine::Node* container) { m_container = container; }
    void setURL(const std::string& url) { m_url = url; }

    void onEnter() override;
    void onExit() override;

private:
    RefPtr<engine::Node> m_container;
    std::string m_url;
    RefPtr<WebView> m_webView;
};

// The gift-code entry of the strategy guide.
class StrategyExchange : public DLayer, public LayoutOwner {
public:
    static StrategyExchange* create() { return engine::make<StrategyExchange>(); }
    bool init();

private:
    void bind(LayoutBinder& layout) override;
    void submitCallBack();

    RefPtr<DButton> m_pSubmitButton;
    RefPtr<engine::Node> m_pContainer;
    RefPtr<engine::EditBox> m_input;
};
