#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// The loaders of the engine's own node types.
LoaderLibrary standardLoaders();

// The ones that a game derives its own from.

class SpriteLoader : public NodeLoader {
public:
    Node* createNode(const LayoutProperties&) override;
    void parseProperties(Node* node, const LayoutProperties& properties) override;

protected:
    void resize(Node* node, const LayoutProperties& properties) override { scaleToSize(node, properties); }
};

// For any kind of label.
class LabelLoader : public NodeLoader {
public:
    void parseProperties(Node* node, const LayoutProperties& properties) override;

protected:
    void resize(Node* node, const LayoutProperties& properties) override;
};

// A missing pressed or disabled picture is the normal one, darkened.
class MenuItemLoader : public NodeLoader {
public:
    Node* createNode(const LayoutProperties&) override;
    void parseProperties(Node* node, const LayoutProperties& properties) override;
};

}  // namespace engine
