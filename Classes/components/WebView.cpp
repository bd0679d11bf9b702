/*
 * Passes each request straight to the current host device and keeps nothing itself, so all
 * instances act on the same view.
 */
#include "components/WebView.h"

#include "engine/render/View.h"
#include "engine/scene/Node.h"
#include "host/Device.h"

void WebView::showWebView(const std::string& url, float x, float y, float width, float height, bool flag) {
    // Fractions are cut off, so 10.9 becomes 10; the view is shown before its page is loaded.
    host::Device::current().showWebView({int(x), int(y), int(width), int(height)}, flag);
    updateURL(url);
}

void WebView::showWebView(const std::string& url, engine::Node* node, bool flag) {
    engine::Rect place =
        engine::View::shared().worldToPixels({node->convertToWorldSpaceAR({}), node->getContentSize()});
    showWebView(url, place.origin.x, place.origin.y, place.size.width, place.size.height, flag);
}

void WebView::updateURL(const std::string& url) { host::Device::current().loadWebPage(url); }

void WebView::removeWebView() { host::Device::current().removeWebView(); }
