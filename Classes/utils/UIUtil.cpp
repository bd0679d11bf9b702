#include "utils/UIUtil.h"

#include "engine/render/ShaderProgram.h"
#include "engine/widget/TtfLabel.h"

engine::ShaderProgram* UIUtil::shaderForKey(const char* key, const char* vertexSource, const char* fragmentSource) {
    if (!key || !vertexSource || !fragmentSource) return nullptr;
    return engine::ShaderCache::shared()->define(key, vertexSource, fragmentSource);
}

void UIUtil::duplicate(engine::Node* target, const engine::Node* source) {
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
    duplicate(static_cast<engine::Node*>(target), source);
}
