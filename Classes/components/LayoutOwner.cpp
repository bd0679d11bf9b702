/*
 * Builds node trees from layouts, either bound to an owner or on their own, and turns any reader
 * fault into null or false. An owner's first load also triggers the preloading of every layout it
 * announces, before its own is read. Each load uses a fresh reader, so bindings and the failure
 * state never carry over to the next.
 */
#include "components/LayoutOwner.h"

#include "components/DesignSize.h"
#include "components/ResourceManager.h"
#include "components/layout/DCCBReader.h"
#include "engine/render/TextureCache.h"

engine::Node* LayoutOwner::loadLayout(const std::string& name, Bindings bindings) {
    readAhead();
    DCCBReader reader;
    reader.setBindings(std::move(bindings));
    engine::Node* root = reader.readNodeGraphFromFile(name, this, kDesignSize);
    return reader.hasFailed() ? nullptr : root;
}

bool LayoutOwner::addLayout(const std::string& name, Bindings bindings) {
    readAhead();
    DCCBReader reader;
    reader.setBindings(std::move(bindings));
    engine::Node* root = reader.readNodeGraphFromFile(name, this, kDesignSize);
    if (!root || reader.hasFailed()) return false;
    // The cast is to a reference, so an owner that is not a node throws `std::bad_cast` here.
    dynamic_cast<engine::Node&>(*this).addChild(root);
    return true;
}

void LayoutOwner::readAhead() {
    // The flag is set before the list is asked for, so this happens once per owner even when the
    // list is empty.
    if (std::exchange(m_readAhead, true)) return;
    if (std::vector<std::string> names = layoutsAhead(); !names.empty()) preloadLayoutPictures(names);
}

engine::Node* readLayout(const std::string& name) {
    DCCBReader reader;
    engine::Node* root = reader.readNodeGraphFromFile(name);
    return reader.hasFailed() ? nullptr : root;
}

engine::Size layoutSize(const std::string& name) {
    if (auto size = DCCBReader().declaredSize(name)) return *size;
    // Held in a `RefPtr` because the tree is built only to be measured and nothing else takes it
    // over.
    RefPtr<engine::Node> root = readLayout(name);
    return root ? root->getContentSize() : engine::Size();
}

std::vector<std::string> preloadLayoutPictures(const std::vector<std::string>& names) {
    DCCBReader reader;
    std::vector<std::string> pictures, animations;
    for (const std::string& name : names) {
        engine::LayoutReader::Named named = reader.namedIn(name, "UIAnimate", "animateName");
        engine::TextureCache::shared()->preloadImages(named.pictures);
        // Names are appended as they come, so a picture used by two layouts is returned twice.
        pictures.insert(pictures.end(), named.pictures.begin(), named.pictures.end());
        animations.insert(animations.end(), named.values.begin(), named.values.end());
        reader.paintTextsAhead(name);
    }
    resources()->preloadUIAnimates(animations);
    return pictures;
}
