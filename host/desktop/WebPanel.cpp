/*
 * Fetches a page and lays its text out as a column of labels inside a clipped box. load puts up a
 * notice and sends the request; the callback turns the answer into paragraphs through readPage, or
 * into an error text, and show replaces the column with them. The labels hang below the origin of
 * m_page, so scrolling is a matter of raising that one node. m_pageHeight, which show works out,
 * is the limit for scrollBy.
 */
#include "host/desktop/WebPanel.h"

#include "engine/base/Text.h"
#include "engine/net/HttpAgent.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/widget/TtfLabel.h"
#include "host/desktop/Palette.h"

namespace host {
namespace {

constexpr float kMargin = 20, kGap = 12, kHeadingSize = 28, kTextSize = 22;
// Each paragraph becomes a texture, so a page cannot be allowed to ask for any amount.
constexpr std::size_t kMostParagraphs = 200, kLongestParagraph = 1500;

}  // namespace

bool WebPanel::init(engine::Rect place) {
    setPosition(place.origin);
    setContentSize(place.size);
    auto* paper = engine::LayerColor::create(palette::kSlate);
    paper->setContentSize(place.size);
    addChild(paper);
    m_page = Node::create();
    addChild(m_page);
    m_agent = engine::HttpAgent::create();
    return true;
}

void WebPanel::load(const std::string& url) {
    show({{"Loading…"}});
    auto* request = engine::construct<engine::HttpRequest>();
    request->setUrl(url);
    request->setRequestType(engine::HttpRequest::kHttpGet);
    request->setResponseCallback({this, [this](engine::HttpRequest*, const engine::TransferResult& result) {
                                      if (result.succeeded) return show(readPage(result.body));
                                      show({{"This page could not be loaded.", true}, {result.error}});
                                  }});
    m_agent->send(request);
}

void WebPanel::show(const std::vector<Paragraph>& page) {
    m_page->removeAllChildren();
    m_pageHeight = kMargin;
    for (const auto& [text, heading] : std::span(page).first(std::min(page.size(), kMostParagraphs))) {
        auto* label =
            engine::TtfLabel::create(engine::utf8Cut(text, kLongestParagraph), "", heading ? kHeadingSize : kTextSize);
        label->setDimensions({getContentSize().width - 2 * kMargin, 0});
        label->setHorizontalAlignment(engine::TextAlignment::kLeft);
        label->setColor(heading ? palette::kGold.rgb() : palette::kParchment);
        label->setAnchorPoint({0, 1});
        label->setPosition(kMargin, -m_pageHeight);
        m_page->addChild(label);
        // After a first label 28 high this is 20 + 28 + 12 = 60, so the next one starts 60 below
        // the top.
        m_pageHeight += label->getContentSize().height + kGap;
    }
    m_page->setPositionY(getContentSize().height);
}

void WebPanel::scrollBy(float distance) {
    float top = getContentSize().height;
    // With a panel 400 high and a page of 1000, y runs from 400 to 1000. A page shorter than the
    // panel has equal bounds and stays put.
    m_page->setPositionY(std::clamp(m_page->getPositionY() + distance, top, std::max(top, m_pageHeight)));
}

void WebPanel::visitContents() {
    // Lives until the children are drawn, so that labels scrolled past the edges are cut off
    // there.
    engine::ScissorScope inside(worldBoundingBox());
    Node::visitContents();
}

}  // namespace host
