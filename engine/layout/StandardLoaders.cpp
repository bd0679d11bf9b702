/*
 * Defines the loaders of the engine's own element types and gathers them in a library. Each
 * createNode() makes the widget with what it needs from the start; parseProperties() adds the rest
 * and ends in, or builds on, NodeLoader's, which calls the resize() that suits the type. The casts
 * there rely on createNode() of the same loader having made that type. Helper functions build the
 * pictures that panels, buttons and menu items are made of.
 */
#include "engine/layout/StandardLoaders.h"

#include "engine/layout/Stack.h"
#include "engine/scene/LayerColor.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/ControlButton.h"
#include "engine/widget/Menu.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/ParticleSystem.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TtfLabel.h"

namespace engine {
namespace {

// For the states of a menu item that name no picture of their own.
constexpr Color3B kPressedTint{190, 190, 190}, kDisabledTint{110, 110, 110};

// An empty picture name still gives a slice, just without a picture, so callers have a node to
// size. The four numbers of `insets` are read as left, top, right, bottom.
NineSlice* nineSliceOf(const std::string& picture, const LayoutProperties& properties) {
    NineSlice* slice = NineSlice::create();
    if (!picture.empty()) slice->init(picture);
    auto [left, top, right, bottom] = properties.get<LayoutValue>("insets").numbers;
    slice->setInsets({left, top, right, bottom});
    return slice;
}

Node* itemPicture(const std::string& picture, const LayoutProperties& properties) {
    if (picture.empty()) return nullptr;
    Sprite* sprite = Sprite::create(picture);
    // A picture wanted at its natural size stays a plain sprite. Otherwise a nine-slice takes its
    // place: a 100 by 40 picture with a size of 200 by 40 is stretched by its insets rather than
    // scaled.
    if (!sprite || properties.size(sprite->getContentSize()) == sprite->getContentSize()) return sprite;
    NineSlice* slice = nineSliceOf(picture, properties);
    slice->setContentSize(properties.size(slice->getContentSize()));
    return slice;
}

Node* itemState(const char* state, Color3B tint, const LayoutProperties& properties) {
    auto own = properties.find<std::string>(state);
    Node* picture = itemPicture(own.value_or(properties.get<std::string>("image")), properties);
    if (picture && !own) picture->setColor(tint);
    return picture;
}

template <class T>
class LayerLoader : public PlainLoader<T> {
    void resize(Node* node, const LayoutProperties& properties) override {
        // The parent's size is the fallback, so a layer without a size fills its parent; the base
        // resize() would leave it alone.
        node->setContentSize(properties.size(properties.parentSize()));
    }
};

class ColorLayerLoader : public LayerLoader<LayerColor> {
    // Opaque black until parseProperties() applies a `color`. This replaces PlainLoader's
    // createNode(), so cascading opacity is not switched on here.
    Node* createNode(const LayoutProperties&) override { return LayerColor::create({0, 0, 0, 255}); }
};

class GradientLayerLoader : public LayerLoader<LayerColor> {
    Node* createNode(const LayoutProperties& properties) override {
        return LayerGradient::create(properties.get<Color4B>("color"), properties.get<Color4B>("endColor"),
                                     properties.get<bool>("horizontal") ? Point(1, 0) : Point(0, -1));
    }
    // The colour's alpha is that of the start alone.
    void parseProperties(Node* node, const LayoutProperties& properties) override {
        NodeLoader::parseProperties(node, properties);
        // The base has just given the whole node the alpha of `color`, which would hide a gradient
        // that starts at alpha 0. This overwrites it, with 255 when no `opacity` is given.
        node->setOpacity(properties.get<std::uint8_t>("opacity", 255));
    }
};

template <unsigned kColumns>
class StackLoader : public NodeLoader {
    Node* createNode(const LayoutProperties& properties) override {
        // kColumns is just the default for `columns`, so Row, Column and Grid differ in nothing
        // else. The values must keep the order of the fields in Stack::Rules.
        Stack* stack = Stack::create({properties.get("columns", kColumns), properties.get<Size>("gap"),
                                      properties.size(), properties.get("horizontalAlignment", TextAlignment::kCenter),
                                      properties.get("verticalAlignment", VerticalAlignment::kCenter),
                                      properties.get<bool>("spread"), properties.get<bool>("collapse")});
        stack->setCascadeOpacityEnabled(true);
        return stack;
    }
    Size innerSize(Node*, const LayoutProperties& properties) override {
        // A stack may take its size from its children, so their percentages cannot be taken of
        // that size; the parent's size serves where the stack declares none.
        return properties.size(properties.parentSize());
    }
    void childrenLoaded(Node* node, std::span<Node* const> children) override {
        // The children come in the order of the elements, which is the order in which the stack
        // fills its lanes. Their own placement is overridden as the stack arranges them.
        static_cast<Stack*>(node)->setItems(children);
    }
};

class PanelLoader : public NodeLoader {
    Node* createNode(const LayoutProperties& properties) override {
        return nineSliceOf(properties.get<std::string>("image"), properties);
    }
};

class TtfLabelLoader : public LabelLoader {
    Node* createNode(const LayoutProperties& properties) override {
        // Font, stroke and shadow are in place before LabelLoader::parseProperties() gives the
        // label its string and dimensions.
        TtfLabel* label = TtfLabel::create();
        properties.apply("fontName", label, &TtfLabel::setFontName);
        properties.apply("fontSize", label, &TtfLabel::setFontSize);
        properties.apply("sizeGroup", label, &TtfLabel::setSizeGroup);
        if (properties.get<bool>("enableStroke")) {
            label->enableStroke(properties.get<Color3B>("strokeColor"), properties.get<float>("strokeSize"));
        }
        if (properties.get<bool>("enableShadow")) {
            label->enableShadow(properties.get<Point>("shadowOffset"), properties.get<Color4B>("shadowColor"));
        }
        return label;
    }
};

class BitmapLabelLoader : public LabelLoader {
    Node* createNode(const LayoutProperties& properties) override {
        BitmapLabel* label = BitmapLabel::create();
        // Here `fontName` goes to setFntFile(), unlike the name that a TrueType label takes.
        label->setFntFile(properties.get<std::string>("fontName"));
        return label;
    }
};

class ControlButtonLoader : public NodeLoader {
    Node* createNode(const LayoutProperties& properties) override {
        auto* button = ControlButton::create(nineSliceOf(properties.get<std::string>("image"), properties));
        TtfLabel* title = TtfLabel::create();
        properties.apply("fontName", title, &TtfLabel::setFontName);
        properties.apply("fontSize", title, &TtfLabel::setFontSize);
        // The title label is handed over before the title text, which is set on the button and not
        // on the label.
        button->setTitleLabel(title);
        button->setTitleForState(properties.get<std::string>("string"));
        properties.apply("enabled", button, &Control::setEnabled);
        return button;
    }
    void resize(Node* node, const LayoutProperties& properties) override {
        // Runs without a size too, as it skips the hasSize() check of the base. The button gets a
        // preferred size instead of a content size.
        static_cast<ControlButton*>(node)->setPreferredSize(properties.size());
    }
};

class ParticlesLoader : public NodeLoader {
    Node* createNode(const LayoutProperties& properties) override {
        // The result is passed on unchecked by design of createNode(): null makes the layout fail.
        return ParticleSystem::create(properties.get<std::string>("effect"));
    }
};

}  // namespace

Node* SpriteLoader::createNode(const LayoutProperties&) { return Sprite::create(); }

void SpriteLoader::parseProperties(Node* node, const LayoutProperties& properties) {
    auto* sprite = static_cast<Sprite*>(node);
    // The picture comes before the base call, because sizing there starts from the node's content
    // size.
    properties.apply("image", sprite, &Sprite::setPicture);
    properties.apply("flipX", sprite, &Sprite::setFlipX);
    properties.apply("flipY", sprite, &Sprite::setFlipY);
    NodeLoader::parseProperties(node, properties);
}

// Sets the text and both alignments before the base call, which sets the dimensions through
// resize(). An alignment that the layout omits is set to centre, whatever the label had before.
void LabelLoader::parseProperties(Node* node, const LayoutProperties& properties) {
    auto* label = static_cast<Label*>(node);
    properties.apply("string", label, &Label::setString);
    label->setHorizontalAlignment(properties.get("horizontalAlignment", TextAlignment::kCenter));
    label->setVerticalAlignment(properties.get("verticalAlignment", VerticalAlignment::kCenter));
    NodeLoader::parseProperties(node, properties);
}

void LabelLoader::resize(Node* node, const LayoutProperties& properties) {
    // The size is the box for the text, not the node's content size, and is passed on even when
    // the layout gives none.
    static_cast<Label*>(node)->setDimensions(properties.size());
}

Node* MenuItemLoader::createNode(const LayoutProperties&) { return MenuItemImage::create(); }

void MenuItemLoader::parseProperties(Node* node, const LayoutProperties& properties) {
    auto* item = static_cast<MenuItemImage*>(node);
    // The three pictures are separate nodes, each already made to the element's size by
    // itemPicture(). With an empty `image`, the normal state gets null, and so does each other
    // state that names no picture.
    item->setNormalImage(itemPicture(properties.get<std::string>("image"), properties));
    item->setSelectedImage(itemState("selected", kPressedTint, properties));
    item->setDisabledImage(itemState("disabled", kDisabledTint, properties));
    properties.apply("enabled", item, &MenuItem::setEnabled);
    NodeLoader::parseProperties(node, properties);
}

// Returns a new library on each call. LoaderLibrary::shared() initializes its static from this, so
// nothing here may call shared(): re-entering that initialization is undefined. Later
// registrations of the same type name replace these entries.
LoaderLibrary standardLoaders() {
    LoaderLibrary library;
    library.add<PlainLoader<Node>>("Node");
    library.add<LayerLoader<Layer>>("Layer");
    library.add<LayerLoader<Menu>>("Menu");
    library.add<ColorLayerLoader>("ColorLayer");
    library.add<GradientLayerLoader>("GradientLayer");
    // The number is the default column count: 0 puts all items in one row, 1 stacks them, and 2
    // makes five items fill three rows.
    library.add<StackLoader<0>>("Row");
    library.add<StackLoader<1>>("Column");
    library.add<StackLoader<2>>("Grid");
    library.add<SpriteLoader>("Sprite");
    library.add<PanelLoader>("Panel");
    library.add<TtfLabelLoader>("Label");
    library.add<BitmapLabelLoader>("BitmapLabel");
    library.add<MenuItemLoader>("MenuItem");
    library.add<ControlButtonLoader>("ControlButton");
    library.add<ParticlesLoader>("Particles");
    return library;
}

}  // namespace engine
