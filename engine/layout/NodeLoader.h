#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/layout/LayoutProperties.h"
#include "engine/scene/Node.h"

namespace engine {

// Makes the nodes of one element type. A reader has one instance of each loader, for all the nodes that it reads.
class NodeLoader : public Object {
public:
    // Null, with the reason logged, fails the layout.
    virtual Node* createNode(const LayoutProperties& properties);
    // Sets size, looks and what else every node has; an override calls it.
    virtual void parseProperties(Node* node, const LayoutProperties& properties);
    // What the children's percentages are taken of.
    virtual Size innerSize(Node* node, const LayoutProperties&) { return node->getContentSize(); }
    // They are the element's own, in their order, and are placed already.
    virtual void childrenLoaded(Node*, std::span<Node* const> /*children*/) {}
    // The layouts that `createNode` reads into the node, so that they can be read ahead.
    virtual std::vector<std::string> nestedLayouts(const LayoutProperties&) const { return {}; }

protected:
    virtual void resize(Node* node, const LayoutProperties& properties);
    // A `resize` for pictures. With one side given, the other keeps the proportions.
    static void scaleToSize(Node* node, const LayoutProperties& properties);
};

// For a node type without properties of its own.
template <class T>
class PlainLoader : public NodeLoader {
public:
    Node* createNode(const LayoutProperties&) override {
        T* node = make<T>();
        if (node) node->setCascadeOpacityEnabled(true);
        return node;
    }
};

// The loaders by element type.
class LoaderLibrary {
public:
    struct Entry {
        std::function<NodeLoader*()> makeLoader;
        // The layout that an element of this type is read from; empty for a plain node.
        std::string layout;
    };

    // The engine's own types, and every type that was registered with it.
    static LoaderLibrary& shared();

    // Replaces an earlier loader of that name.
    template <class Loader>
    void add(const std::string& type, std::string layout = {}) {
        m_entries[type] = {[] { return construct<Loader>(); }, std::move(layout)};
    }
    const Entry* find(const std::string& type) const;

private:
    std::map<std::string, Entry> m_entries;
};

// As a constant in a source file, registers a loader with the shared library.
template <class Loader>
struct LayoutType {
    explicit LayoutType(const std::string& type, std::string layout = {}) {
        LoaderLibrary::shared().add<Loader>(type, std::move(layout));
    }
};

}  // namespace engine
