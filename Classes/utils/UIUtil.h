#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

class LuaEventHandler;
namespace engine {
class BitmapLabel;
class NineSlice;
class Node;
class ParticleSystem;
class RenderTexture;
class ShaderProgram;
class Sprite;
class TtfLabel;
}  // namespace engine

class UIUtil {
public:
    // The label's outline, `size` thick, with the label drawn centred in it; null for no label or a size of 0 or less.
    static engine::RenderTexture* createStroke(engine::TtfLabel* label, float size, engine::Color3B color);
    // The program under that key in the shader cache, made when absent and rebuilt from these sources.
    static engine::ShaderProgram* shaderForKey(const char* key, const char* vertexSource, const char* fragmentSource);
    static void setShaderWithChildren(engine::Node* node, engine::ShaderProgram* program);

    // Draws TrueType labels `scale` times as sharp at the same size; a font name replaces theirs.
    static void fixLabel(engine::Node* node, float scale, bool recursive, const char* fontName);
    // Particle systems get that duration and life, and leave once finished.
    static void fixParticle(engine::Node* node, float duration, float life, bool recursive);
    // Hands each particle system to the function.
    static void fixParticleWithHandler(engine::Node* node, LuaEventHandler* handler, bool recursive);

    // Copies the placement of `source` onto `target`: position, size, anchor, scale, rotation, visibility, depth,
    // skew and order of arrival. Nothing happens when either is missing.
    static void duplicate(engine::Node* target, const engine::Node* source);
    // The same, after the font, its size, the opacity, the colour, the dimensions and both alignments.
    static void duplicate(engine::TtfLabel* target, const engine::TtfLabel* source);
    // Each of these copies its kind's looks, then the placement.
    static void duplicate(engine::BitmapLabel* target, const engine::BitmapLabel* source);
    static void duplicate(engine::Sprite* target, const engine::Sprite* source);
    static void duplicate(engine::NineSlice* target, const engine::NineSlice* source);
    static void duplicate(engine::ParticleSystem* target, const engine::ParticleSystem* source);
    // A new node of the same kind and looks; with `recursive`, with copies of the children.
    static engine::Node* copyNode(engine::Node* node, bool recursive);

    static void changeParent(engine::Node* node, engine::Node* newParent, int zOrder, int tag);
    // The node's position in the space of `reference`; (0, 0) when either is missing.
    static engine::Point positionRelative(engine::Node* node, engine::Node* reference);
};
