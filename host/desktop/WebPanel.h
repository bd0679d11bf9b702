#pragma once

#include "engine/scene/Node.h"
#include "host/desktop/PageText.h"

namespace engine {
class HttpAgent;
}

namespace host {

// Stands in for a web view: fetches a page and shows its text, which can be dragged.
class WebPanel : public engine::Node {
public:
    static WebPanel* create(engine::Rect place) { return engine::make<WebPanel>(place); }
    bool init(engine::Rect place);

    void load(const std::string& url);
    void scrollBy(float distance);

private:
    void visitContents() override;
    void show(const std::vector<Paragraph>& page);

    engine::RefPtr<engine::HttpAgent> m_agent;
    engine::RefPtr<engine::Node> m_page;  // hangs from its origin
    float m_pageHeight = 0;
};

}  // namespace host
