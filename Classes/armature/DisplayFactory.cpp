/*
 * Makes the nodes that bones show, puts them into the scene and moves them, with one shared
 * factory for each display type. The DisplayManager picks the factory by the type of an entry's
 * record: createDisplay makes the node, changeDisplay makes it the bone's render node or, for a
 * nested armature, the bone's child armature, and updateDisplay then passes on the bone's
 * transform and pose. The factories hold no state of their own; it lies in the bone, its
 * DisplayManager and the entry.
 */
#include "armature/DisplayFactory.h"

#include <cfloat>

#include "armature/Armature.h"
#include "armature/ArmatureData.h"
#include "armature/BatchNode.h"
#include "armature/DisplayManager.h"
#include "armature/SPContainer.h"
#include "armature/ShaderNode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/widget/ParticleSystem.h"

namespace sp {
namespace {

// The cast is unchecked. It holds because the factory is picked by the record's own type.
template <class Record>
Record* recordOf(const DecorativeDisplay* display) {
    return static_cast<Record*>(display->getDisplayData());
}

// The channels must lie within 0 to 255, since the casts do not clamp.
void applyTint(engine::Node* node, const FrameData* pose) {
    node->setColor({std::uint8_t(pose->red), std::uint8_t(pose->green), std::uint8_t(pose->blue)});
    node->setOpacity(std::uint8_t(pose->alpha));
}

class SpriteDisplayFactory : public DisplayFactory {
public:
    void createDisplay(Bone* bone, DecorativeDisplay* display) override {
        const std::string& name = recordOf<SpriteDisplayData>(display)->displayName;
        auto* frame = engine::SpriteFrameCache::shared()->findSpriteFrame(name + ".png");
        if (frame) frame->getTexture()->setSmooth(true);
        display->setDisplay(name.empty() ? SPSprite::create() : SPSprite::createWithSpriteFrame(frame));
        display->setTextureData(bone->getArmature() ? bone->getArmature()->getTextureData(name) : nullptr);
    }

    // Sprites go into their own armature's batch node, not the layer that is the default. The bone
    // must have an armature here, which changeDisplayByIndex checks first.
    void changeDisplay(Bone* bone, DecorativeDisplay* display) override {
        setDisplay(bone, display->getDisplay(), bone->getArmature()->getBatchNode());
    }

    void updateDisplay(Bone* bone, DecorativeDisplay* display, const FrameData* pose) override {
        engine::Node* node = bone->getDisplayManager()->getDisplayRenderNode();
        if (!node) return;
        const TextureData* texture = display->getTextureData();
        // Without a size the anchor is left alone, as the division below needs one.
        if (texture && std::abs(texture->width) >= FLT_EPSILON && std::abs(texture->height) >= FLT_EPSILON) {
            // The pivots count from the top left and the anchor from the bottom left, as
            // fractions. For a texture of 100 by 50 with its pivot at (50, 10) and no pose pivot,
            // the anchor is (50 / 100, (50 - 10) / 50) = (0.5, 0.8).
            node->setAnchorPoint({(pose->pivotX + texture->pivotX) / texture->width,
                                  (texture->height - texture->pivotY - pose->pivotY) / texture->height});
        }
        DisplayFactory::updateDisplay(bone, display, pose);
        if (!bone->isColorDirty()) return;
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
        applyTint(node, pose);
    }

    void setVisible(DecorativeDisplay* display, bool visible) override {
        if (display->getDisplay()) display->getDisplay()->setVisible(visible);
    }
};

// A nested armature is not in the scene: its bones put their displays among those of the armature that shows it.
class ArmatureDisplayFactory : public SpriteDisplayFactory {
public:
    void createDisplay(Bone* bone, DecorativeDisplay* display) override {
        Armature* owner = bone->getArmature();
        if (!owner) return;
        auto* record = recordOf<ArmatureDisplayData>(display);
        record->skeletonName = owner->getSkeletonName();
        Armature* nested = Armature::create(record->skeletonName, record->displayName, owner->getRenderType(),
                                            owner->getRestoreScale(), owner->getFileInfo());
        display->setDisplay(nested);
        display->setTextureData(nullptr);
        if (!nested) return;
        // For a bone `arm` and a nested root `root` this gives `arm_child_rootroot`, so roots
        // under differently named bones differ in name.
        nested->getRootBone()->setName(bone->getName() + "_child_root" + nested->getRootBone()->getName());
        owner->addChildArmature(nested);
    }

    // A nested armature does not become the render node; the bone holds it as its child armature
    // instead. Its first animation is started before the bone takes it on.
    void changeDisplay(Bone* bone, DecorativeDisplay* display) override {
        Armature* nested = nestedOf(display);
        if (!nested) return SpriteDisplayFactory::changeDisplay(bone, display);
        resetDisplay(display);
        bone->setChildArmature(nested);
    }

    void updateDisplay(Bone* bone, DecorativeDisplay* display, const FrameData* pose) override {
        Armature* nested = bone->getChildArmature();
        if (!nested) return SpriteDisplayFactory::updateDisplay(bone, display, pose);
        // The pivot shifts the armature within the bone's space, before the bone's own transform:
        // a pivot of (10, 5) moves it by (-10, 5). A sprite gets the same shift through its
        // anchor.
        nested->setAdditionalTransform(
            engine::AffineTransform{.tx = -pose->pivotX, .ty = pose->pivotY}.then(bone->getTransform()));
        if (bone->isColorDirty()) applyTint(nested, pose);
    }

    void resetDisplay(DecorativeDisplay* display) override {
        if (Armature* nested = nestedOf(display)) nested->getAnimation()->playByIndex(0, -1, -1, true);
    }

private:
    // Null when code has put a node of another kind there, which is then shown as a sprite is.
    static Armature* nestedOf(const DecorativeDisplay* display) {
        return dynamic_cast<Armature*>(display->getDisplay());
    }
};

class ParticleDisplayFactory : public DisplayFactory {
public:
    void createDisplay(Bone*, DecorativeDisplay* display) override {
        display->setDisplay(engine::ParticleSystem::create(recordOf<ParticleDisplayData>(display)->particleFile));
    }

    void updateDisplay(Bone* bone, DecorativeDisplay* display, const FrameData* pose) override {
        engine::Node* node = display->getDisplay();
        if (!node) return;
        // Only position and scale are passed on, so neither the bone's rotation nor its tint
        // reaches the particles.
        node->setPosition(bone->getTransform().tx, bone->getTransform().ty);
        node->setScaleX(pose->scaleX);
        node->setScaleY(pose->scaleY);
    }
};

class ShaderDisplayFactory : public DisplayFactory {
public:
    void createDisplay(Bone*, DecorativeDisplay* display) override {
        const auto* record = recordOf<ShaderDisplayData>(display);
        display->setDisplay(ShaderNode::shaderNodeWithVertex(record->vertexFile, record->fragmentFile));
    }
};

DisplayFactory* newFactory(int type) {
    switch (type) {
    case DISPLAY_ARMATURE: return engine::construct<ArmatureDisplayFactory>();
    case DISPLAY_PARTICLE: return engine::construct<ParticleDisplayFactory>();
    case DISPLAY_SHADER: return engine::construct<ShaderDisplayFactory>();
    default: return engine::construct<SpriteDisplayFactory>();
    }
}

engine::DictionaryOf<DisplayFactory>& factories() {
    // Never freed, so it can still be used while other statics are destroyed at exit.
    static auto& byType = *new engine::DictionaryOf<DisplayFactory>;
    return byType;
}

}  // namespace

void DisplayFactory::addDisplay(Bone* bone, DecorativeDisplay* display, const DisplayData* data) {
    // A copy, because createDisplay may write to the record, as it does for a nested armature.
    display->setDisplayData(data->clone());
    createDisplay(bone, display);
}

void DisplayFactory::changeDisplay(Bone* bone, DecorativeDisplay* display) {
    setDisplay(bone, display->getDisplay(), BatchNodeManager::sharedBatchNodeManager()->getCurrentLayer());
}

void DisplayFactory::updateDisplay(Bone* bone, DecorativeDisplay*, const FrameData*) {
    if (engine::Node* node = bone->getDisplayManager()->getDisplayRenderNode()) {
        node->setAdditionalTransform(bone->getTransform());
    }
}

// A null node leaves the bone showing nothing. The node must be the render node before
// updateDrawingOrder runs, which acts on that one, and it has its order before the container takes
// it in.
void DisplayFactory::setDisplay(Bone* bone, engine::Node* node, engine::Node* container) {
    if (!node) return;
    node->removeFromParent(false);
    bone->getDisplayManager()->setDisplayRenderNode(node);
    bone->getDisplayManager()->updateDrawingOrder();
    if (container) container->addChild(node);
}

DisplayFactory* DisplayFactoryManager::getFactory(int type) {
    if (!factories().contains(type)) addtoMap(type, newFactory(type));
    return factories().at(type);
}

void DisplayFactoryManager::addtoMap(int type, DisplayFactory* factory) { factories().set(type, factory); }

DisplayData* DisplayFactoryManager::createDisplayData(int type) {
    switch (type) {
    case DISPLAY_ARMATURE: return ArmatureDisplayData::create();
    case DISPLAY_PARTICLE: return ParticleDisplayData::create();
    case DISPLAY_SHADER: return ShaderDisplayData::create();
    // The same fallback as in newFactory, so that the sprite factory's cast fits the record.
    default: return SpriteDisplayData::create();
    }
}

}  // namespace sp
