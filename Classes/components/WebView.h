#pragma once

#include <string>

#include "utils/Core.h"

namespace engine {
class Node;
}

// The device's one web view, which lies over the game until it is removed. What the flag means is up to the device.
class WebView : public engine::Object {
public:
    static WebView* create() { return engine::make<WebView>(); }
    bool init() { return true; }

    // In pixels of the view, y upwards.
    void showWebView(const std::string& url, float x, float y, float width, float height, bool flag);
    // From the node's anchor point, as large as its unscaled content.
    void showWebView(const std::string& url, engine::Node* node, bool flag);
    void updateURL(const std::string& url);
    void removeWebView();
};
