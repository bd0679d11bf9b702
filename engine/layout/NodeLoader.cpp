/*
 * Applies the properties that node types share and looks loaders up by type name. A node comes
 * from createNode(); parseProperties() then sizes it through the virtual resize() and adds the
 * looks, so a subclass can change the sizing alone. The shared library starts with the standard
 * types.
 */
#include "engine/layout/NodeLoader.h"

#include "engine/layout/StandardLoaders.h"

namespace engine {

Node* NodeLoader::createNode(const LayoutProperties&) { return Node::create(); }

void NodeLoader::parseProperties(Node* node, const LayoutProperties& properties) {
    resize(node, properties);
    if (auto scale = properties.find<Point>("scale")) {
        // Multiplied, since scaleToSize() may have set a scale in resize(): 0.5 from the size and
        // a `scale` of 2 give 1.
        node->setScaleX(node->getScaleX() * scale->x);
        node->setScaleY(node->getScaleY() * scale->y);
    }
    if (auto skew = properties.find<Point>("skew")) {
        node->setSkewX(skew->x);
        node->setSkewY(skew->y);
    }
    properties.apply("rotation", node, &Node::setRotation);
    properties.apply("tag", node, &Node::setTag);
    properties.apply("z", node, &Node::setZOrder);
    properties.apply("visible", node, &Node::setVisible);
    properties.apply("cascade", node, &Node::setCascadeColorEnabled);
    properties.apply("cascade", node, &Node::setCascadeOpacityEnabled);
    if (auto color = properties.find<Color4B>("color")) {
        node->setColor(color->rgb());
        node->setOpacity(color->a);
    }
    // Comes after the colour, so that `opacity` replaces the colour's alpha.
    properties.apply("opacity", node, &Node::setOpacity);
    if (auto additive = properties.find<bool>("blendFunc"))
        node->setBlendFunc(*additive ? kBlendAdditive : kBlendNormal);
}

void NodeLoader::resize(Node* node, const LayoutProperties& properties) {
    if (properties.hasSize()) node->setContentSize(properties.size(node->getContentSize()));
}

void NodeLoader::scaleToSize(Node* node, const LayoutProperties& properties) {
    if (!properties.hasSize()) return;
    Size natural = node->getContentSize();
    // Without a natural size there is nothing to divide by.
    if (natural.width <= 0 || natural.height <= 0) return node->setContentSize(properties.size());
    auto width = properties.extent(Axis::kHorizontal), height = properties.extent(Axis::kVertical);
    // A side not given takes the other's factor: 200 by 100 with a width of 50 is scaled by 0.25
    // both ways, to 50 by 25.
    node->setScaleX(width ? *width / natural.width : *height / natural.height);
    node->setScaleY(height ? *height / natural.height : *width / natural.width);
}

LoaderLibrary& LoaderLibrary::shared() {
    // Built on the first call, so LayoutType constants can register in whatever order their files
    // are initialized.
    static LoaderLibrary library = standardLoaders();
    return library;
}

const LoaderLibrary::Entry* LoaderLibrary::find(const std::string& type) const {
    auto found = m_entries.find(type);
    return found == m_entries.end() ? nullptr : &found->second;
}

}  // namespace engine
