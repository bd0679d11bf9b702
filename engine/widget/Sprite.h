#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// A rectangle of a texture, anchored at its centre. Without a texture it is a plain rectangle of its colour.
// The forms that load a file give null, with a logged error, when it is missing or damaged.
class Sprite : public Node {
public:
    Sprite();
    static Sprite* create() { return make<Sprite>(); }
    static Sprite* create(const std::string& file) { return make<Sprite>(file); }
    static Sprite* create(const std::string& file, const Rect& rect) { return make<Sprite>(file, rect); }
    static Sprite* createWithTexture(Texture* texture) { return make<Sprite>(texture); }
    static Sprite* createWithTexture(Texture* texture, const Rect& rect) { return make<Sprite>(texture, rect); }
    static Sprite* createWithSpriteFrame(SpriteFrame* frame) { return make<Sprite>(frame); }
    static Sprite* createWithSpriteFrameName(const std::string& name);

    using Node::init;
    bool init(const std::string& file);
    bool init(const std::string& file, const Rect& rect);
    bool init(Texture* texture);
    bool init(Texture* texture, const Rect& rect);
    bool init(SpriteFrame* frame);

    Texture* getTexture() const { return m_texture; }
    // Keeps the texture rectangle.
    virtual void setTexture(Texture* texture);
    // In pixels from the texture's top left. Setting it also sets the content size.
    const Rect& getTextureRect() const { return m_rect; }
    virtual void setTextureRect(const Rect& rect);
    // A new frame of what is shown.
    SpriteFrame* displayFrame() const;
    // Null changes nothing.
    virtual void setDisplayFrame(SpriteFrame* frame);
    // Shows the cached frame or the picture file of that name.
    void setPicture(const std::string& name);

    // Mirrors the picture, not the children.
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    void setFlipX(bool flip);
    void setFlipY(bool flip);

    // On by default, as premultiplied textures need.
    bool isOpacityModifyRGB() const { return m_opacityModifiesRgb; }
    void setOpacityModifyRGB(bool modify);

    const Quad& getQuad() const { return m_quad; }
    // An override may set its program's uniforms first.
    void draw() override;

protected:
    // An override may add a mask or tiling.
    virtual Material material() const { return materialWith(m_texture); }
    void updateColor() override;
    // A colour as a corner of the quad takes it at the displayed opacity.
    Color4B vertexColor(Color3B color) const;

    Quad m_quad;

private:
    void updateQuad();

    RefPtr<Texture> m_texture;
    Rect m_rect;
    Packing m_packing;
    bool m_flipX = false, m_flipY = false, m_opacityModifiesRgb = true;
};

// A container for sprites of one texture. They batch as any consecutive sprites do.
class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create() { return make<SpriteBatchNode>(); }
    static SpriteBatchNode* create(const std::string& file) { return make<SpriteBatchNode>(file); }
    using Node::init;
    bool init(const std::string& file);

    Texture* getTexture() const { return m_texture; }
    void setTexture(Texture* texture);

    // A blend function or shader that is set here goes to the children, present and future.
    void setBlendFunc(const BlendFunc& blend) override;
    void setShaderProgram(ShaderProgram* program) override;
    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

private:
    RefPtr<Texture> m_texture;
};

}  // namespace engine
