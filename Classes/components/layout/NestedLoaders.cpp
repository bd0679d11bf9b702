// The loaders of the engine's containers: nested layouts, scroll views and batch nodes.
#include <filesystem>

#include "engine/layout/LayoutFile.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/TextureCache.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Sprite.h"

namespace {

using namespace engine;

// Whatever extension the name carries is dropped.
std::string nestedName(const LayoutProperties& properties, const char* property) {
    // Only the last suffix goes: "shop.v2.ccbi" gives "shop.v2", but "shop.v2" gives "shop".
    return std::filesystem::path(properties.get<std::string>(property)).replace_extension();
}

// Uses the reader that is at work on the outer layout. The result may be null, which both callers
// pass on instead of a node.
Node* readNested(const LayoutProperties& properties, const char* property, Size parentSize) {
    return properties.reader().readNested(nestedName(properties, property), parentSize);
}

// Without a size of its own, the holder takes its content's.
class DCCBFileLoader : public NodeLoader {
    Node* createNode(const LayoutProperties& properties) override {
        // The holder does not exist yet, so the content is given the size from the properties,
        // with the parent's size as the fallback.
        Node* content = readNested(properties, "ccbFile", properties.size(properties.parentSize()));
        if (!content) return nullptr;
        LayoutFile* holder = LayoutFile::create();
        holder->setCascadeOpacityEnabled(true);
        holder->setFileNode(content);
        Rect box = content->boundingBox();
        // The far corner, not the box's own width and height: a box at (10, 20) of 100 by 50 gives
        // 110 by 70, so the holder reaches from its origin to the content's far edge.
        holder->setContentSize({box.maxX(), box.maxY()});
        return holder;
    }

    // Has to name the same file that createNode reads; both go through nestedName with the same
    // property.
    std::vector<std::string> nestedLayouts(const LayoutProperties& properties) const override {
        return {nestedName(properties, "ccbFile")};
    }
};

class DCCScrollViewLoader : public NodeLoader {
    Node* createNode(const LayoutProperties& properties) override {
        ScrollView* view = ScrollView::create(properties.size(properties.parentSize()));
        view->setTouchEnabled(false);
        view->setDirection(properties.get("direction", kScrollVertical));
        properties.apply("bounce", view, &ScrollView::setBounceable);
        // Without a container of its own, the view scrolls its first child, which childrenLoaded
        // sets up.
        if (!properties.has("container")) return view;
        Node* container = readNested(properties, "container", view->getViewSize());
        if (!container) return nullptr;
        view->setContainer(container);
        return view;
    }

    // The size was already given to ScrollView::create.
    void resize(Node*, const LayoutProperties&) override {}

    std::vector<std::string> nestedLayouts(const LayoutProperties& properties) const override {
        if (!properties.has("container")) return {};
        return {nestedName(properties, "container")};
    }

    // The first child is what scrolls; the view starts at its top left.
    void childrenLoaded(Node* node, std::span<Node* const> children) override {
        auto* view = static_cast<ScrollView*>(node);
        if (!children.empty()) {
            Rect box = children.front()->boundingBox();
            // Moves the child until its box starts at (0, 0). With the child at (0, 0) and its box
            // at (-50, 20), the new position is (50, -20).
            children.front()->setPosition(children.front()->getPosition() - box.origin);
            view->setContentSize(box.size);
        }
        // Asked for after the content size is set, so that the offset fits the new content. A view
        // without children gets it too.
        view->setContentOffset({0, view->minContainerOffset().y});
    }
};

class DBatchNodeLoader : public NodeLoader {
    Node* createNode(const LayoutProperties& properties) override {
        SpriteBatchNode* batch = SpriteBatchNode::create();
        auto file = properties.find<std::string>("texture");
        // With no "texture", or when no image comes back, the batch stays as create() made it.
        if (Texture* texture = file ? TextureCache::shared()->addImage(*file) : nullptr) batch->setTexture(texture);
        return batch;
    }
};

const LayoutType<DCCBFileLoader> kFile{"Layout"};
const LayoutType<DCCScrollViewLoader> kScrollView{"ScrollView"};
const LayoutType<DBatchNodeLoader> kBatchNode{"BatchNode"};

}  // namespace
