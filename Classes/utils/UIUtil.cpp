#include "utils/UIUtil.h"

#include <cmath>
#include <numbers>

#include "engine/render/ShaderProgram.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/ParticleSystem.h"
#include "engine/widget/RenderTexture.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TtfLabel.h"
#include "scripting/LuaEventHandler.h"

using engine::Node;

namespace {

// Applies `change` to the node and, when recursive, to every descendant.
template <class Change>
void walk(Node* node, bool recursive, const Change& change) {
    if (!node) return;
    change(node);
    if (!recursive) return;
    for (Node* child : node->copyChildren()) walk(child, true, change);
}

template <class T>
Node* copyAs(Node* node) {
    auto* copy = T::create();
    UIUtil::duplicate(copy, static_cast<T*>(node));
    return copy;
}

}  // namespace

engine::RenderTexture* UIUtil::createStroke(engine::TtfLabel* label, float size, engine::Color3B color) {
    if (!label || size <= 0) return nullptr;
    const engine::Size box = label->getContentSize();
    const float width = box.width + 2 * size, height = box.height + 2 * size;
    auto* stroke = engine::RenderTexture::create(static_cast<int>(width), static_cast<int>(height));
    if (!stroke) return nullptr;
    const engine::Point position = label->getPosition();
    const engine::Color3B ownColor = label->getColor();
    const engine::BlendFunc ownBlend = label->getBlendFunc();
    label->setColor(color);
    label->setBlendFunc({engine::BlendFactor::kSrcAlpha, engine::BlendFactor::kOne});
    const engine::Point centre(width * 0.5f + size, height * 0.5f + size);
    stroke->begin();
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const double radians = degrees * static_cast<float>(std::numbers::pi / 180);
        label->setPosition(static_cast<float>(centre.x + std::sin(radians) * size),
                           static_cast<float>(centre.y + std::cos(radians) * size));
        label->visit();
    }
    stroke->end();
    label->setPosition(position);
    label->setColor(ownColor);
    label->setBlendFunc(ownBlend);
    return stroke;
}

engine::ShaderProgram* UIUtil::shaderForKey(const char* key, const char* vertexSource, const char* fragmentSource) {
    if (!key || !vertexSource || !fragmentSource) return nullptr;
    return engine::ShaderCache::shared()->define(key, vertexSource, fragmentSource);
}

void UIUtil::setShaderWithChildren(Node* node, engine::ShaderProgram* program) {
    walk(node, true, [program](Node* each) { each->setShaderProgram(program); });
}

void UIUtil::fixLabel(Node* node, float scale, bool recursive, const char* fontName) {
    if (scale == 0) return;
    walk(node, recursive, [scale, fontName](Node* each) {
        auto* label = dynamic_cast<engine::TtfLabel*>(each);
        if (!label) return;
        label->setScale(1 / scale);
        label->setFontSize(label->getFontSize() * scale);
        engine::Size dimensions = label->getDimensions();
        label->setDimensions({dimensions.width * scale, dimensions.height * scale});
        if (fontName) label->setFontName(fontName);
    });
}

void UIUtil::fixParticle(Node* node, float duration, float life, bool recursive) {
    walk(node, recursive, [duration, life](Node* each) {
        auto* particles = dynamic_cast<engine::ParticleSystem*>(each);
        if (!particles) return;
        particles->config().duration = duration;
        particles->config().life.value = life;
        particles->setAutoRemoveOnFinish(true);
    });
}

void UIUtil::fixParticleWithHandler(Node* node, LuaEventHandler* handler, bool recursive) {
    if (!handler) return;
    walk(node, recursive, [handler](Node* each) {
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(each)) handler->action(particles);
    });
}

void UIUtil::duplicate(Node* target, const Node* source) {
    if (!target || !source) return;
    target->setPosition(source->getPosition());
    target->setContentSize(source->getContentSize());
    target->setAnchorPoint(source->getAnchorPoint());
    target->setScaleX(source->getScaleX());
    target->setScaleY(source->getScaleY());
    target->setRotation(source->getRotation());
    target->setVisible(source->isVisible());
    target->setVertexZ(source->getVertexZ());
    target->setSkewX(source->getSkewX());
    target->setSkewY(source->getSkewY());
    target->setOrderOfArrival(source->getOrderOfArrival());
    target->ignoreAnchorPointForPosition(source->isIgnoreAnchorPointForPosition());
}

void UIUtil::duplicate(engine::TtfLabel* target, const engine::TtfLabel* source) {
    if (!target || !source) return;
    target->setFontName(source->getFontName());
    target->setFontSize(source->getFontSize());
    target->setOpacity(source->getOpacity());
    target->setColor(source->getColor());
    target->setDimensions(source->getDimensions());
    target->setHorizontalAlignment(source->getHorizontalAlignment());
    target->setVerticalAlignment(source->getVerticalAlignment());
    duplicate(static_cast<Node*>(target), source);
}

void UIUtil::duplicate(engine::BitmapLabel* target, const engine::BitmapLabel* source) {
    if (!target || !source) return;
    if (!source->getFntFile().empty()) target->setFntFile(source->getFntFile());
    target->setOpacity(source->getOpacity());
    target->setColor(source->getColor());
    target->setBlendFunc(source->getBlendFunc());
    duplicate(static_cast<Node*>(target), source);
}

void UIUtil::duplicate(engine::Sprite* target, const engine::Sprite* source) {
    if (!target || !source) return;
    if (engine::SpriteFrame* frame = source->displayFrame()) target->setDisplayFrame(frame);
    target->setOpacity(source->getOpacity());
    target->setColor(source->getColor());
    target->setFlipX(source->isFlipX());
    target->setFlipY(source->isFlipY());
    target->setBlendFunc(source->getBlendFunc());
    duplicate(static_cast<Node*>(target), source);
}

void UIUtil::duplicate(engine::NineSlice* target, const engine::NineSlice* source) {
    if (!target || !source) return;
    if (source->getSpriteFrame()) target->setSpriteFrame(source->getSpriteFrame());
    target->setPreferredSize(source->getPreferredSize());
    target->setInsets(source->getInsets());
    target->setOpacity(source->getOpacity());
    target->setColor(source->getColor());
    duplicate(static_cast<Node*>(target), source);
}

void UIUtil::duplicate(engine::ParticleSystem* target, const engine::ParticleSystem* source) {
    if (!target || !source) return;
    auto* from = const_cast<engine::ParticleSystem*>(source);
    target->config() = from->config();
    target->setTexture(from->getTexture());
    target->setBlendFunc(source->getBlendFunc());
    target->setAutoRemoveOnFinish(source->isAutoRemoveOnFinish());
    duplicate(static_cast<Node*>(target), source);
}

Node* UIUtil::copyNode(Node* node, bool recursive) {
    if (!node) return nullptr;
    Node* copy = nullptr;
    if (dynamic_cast<engine::TtfLabel*>(node)) {
        copy = copyAs<engine::TtfLabel>(node);
    } else if (dynamic_cast<engine::BitmapLabel*>(node)) {
        copy = copyAs<engine::BitmapLabel>(node);
    } else if (dynamic_cast<engine::ParticleSystem*>(node)) {
        copy = copyAs<engine::ParticleSystem>(node);
    } else if (dynamic_cast<engine::Sprite*>(node)) {
        copy = copyAs<engine::Sprite>(node);
    } else if (dynamic_cast<engine::NineSlice*>(node)) {
        copy = copyAs<engine::NineSlice>(node);
    } else {
        copy = copyAs<Node>(node);
    }
    if (recursive) {
        for (Node* child : node->getChildren()) copy->addChild(copyNode(child, true));
    }
    return copy;
}

void UIUtil::changeParent(Node* node, Node* newParent, int zOrder, int tag) {
    if (!node || !newParent) return;
    engine::RefPtr<Node> held = node;
    node->removeFromParent(true);
    newParent->addChild(node, zOrder, tag);
}

engine::Point UIUtil::positionRelative(Node* node, Node* reference) {
    if (!node || !reference) return {};
    engine::Point world =
        node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return reference->convertToNodeSpace(world);
}
