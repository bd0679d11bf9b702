// The loaders of the toolkit's own node types.
#include "components/DClippingNode.h"
#include "components/DSprite.h"
#include "components/gui/DButton.h"
#include "components/gui/DMenuItemImageSound.h"
#include "components/gui/DProgressBar.h"
#include "engine/layout/StandardLoaders.h"
#include "engine/render/SpriteFrame.h"

namespace {

using namespace engine;

using DButtonLoader = PlainLoader<DButton>;
using DButtonSelectLoader = PlainLoader<DButtonSelect>;

// Only the sound is handled here; the rest is left to MenuItemLoader.
class DMenuItemImageSoundLoader : public MenuItemLoader {
    Node* createNode(const LayoutProperties& properties) override {
        auto* item = DMenuItemImageSound::create();
        properties.apply("sound", item, &DMenuItemImageSound::setSound);
        return item;
    }
};

class DProgressBarLoader : public NodeLoader {
    Node* createNode(const LayoutProperties& properties) override {
        DProgressBar* bar = DProgressBar::create();
        // Takes the setter as a member pointer, so one lambda serves all three pictures. A
        // property that the layout lacks makes no call, and the bar keeps what create() gave it.
        auto show = [&](const char* name, void (DProgressBar::*setter)(SpriteFrame*)) {
            auto picture = properties.find<std::string>(name);
            if (picture) (bar->*setter)(SpriteFrameCache::shared()->spriteFrameByName(*picture));
        };
        show("BarSpriteFrame", &DProgressBar::setBarSpriteFrame);
        show("MaskSpriteFrame", &DProgressBar::setMaskSpriteFrame);
        show("BgSpriteFrame", &DProgressBar::setBgSpriteFrame);
        return bar;
    }

    void resize(Node* node, const LayoutProperties& properties) override { scaleToSize(node, properties); }
};

// "UV" and "preferedSize" stay as last read, from one sprite of a layout to the next.
class DSpriteLoader : public SpriteLoader {
    Node* createNode(const LayoutProperties&) override { return DSprite::create(); }

    void resize(Node* node, const LayoutProperties& properties) override {
        auto* sprite = static_cast<DSprite*>(node);
        // Applied first, because getTextureRepeat() below decides how the size is met.
        properties.apply("textureRepeat", sprite, &DSprite::setTextureRepeat);
        // The size is stored before the origin, so when a sprite gives both, the second call sees
        // the complete rectangle.
        setRect(sprite, properties.find<Size>("preferedSize"), m_rect.size);
        setRect(sprite, properties.find<Point>("UV"), m_rect.origin);
        if (!sprite->getTextureRepeat()) return scaleToSize(node, properties);
        // A size is filled with tiles, not by scaling.
        sprite->setTextureRect({sprite->getTextureRect().origin, properties.size(sprite->getContentSize())});
    }

    // `kept` refers to one half of m_rect, so storing the value also changes the rectangle that is
    // set below. If the loader's first sprite gives size (64, 64) and UV (32, 0), the size is only
    // stored, and the UV then sets (32, 0, 64, 64). A later sprite that gives only a UV gets it
    // with the kept size.
    template <class Value>
    void setRect(DSprite* sprite, std::optional<Value> given, Value& kept) {
        if (!given) return;
        kept = *given;
        // The exchange returns the old flag, which is false only for the first value that this
        // loader reads.
        if (std::exchange(m_hasReadOne, true)) sprite->setTextureRect(m_rect);
    }

    Rect m_rect;
    bool m_hasReadOne = false;
};

const LayoutType<DButtonLoader> kButton{"DButton"};
const LayoutType<DButtonSelectLoader> kButtonSelect{"DButtonSelect"};
// Two type names share one loader class.
const LayoutType<DMenuItemImageSoundLoader> kSoundItem{"DMenuItemImageSound"}, kShortSoundItem{"DMenuItemSound"};
const LayoutType<DProgressBarLoader> kProgressBar{"DProgressBar"};
const LayoutType<DSpriteLoader> kSprite{"DSprite"};
const LayoutType<PlainLoader<DClippingNode>> kClippingNode{"DClippingNode"};

}  // namespace
