#pragma once

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace sp {

class Bone;
class BoneData;
class DisplayData;
class DisplayFactory;
class DisplayManager;
class TextureData;

// One entry of a bone's display list: the node, and the record that it was made from.
class DecorativeDisplay : public engine::Object {
public:
    static DecorativeDisplay* create() { return engine::make<DecorativeDisplay>(); }
    bool init() { return true; }

    engine::Node* getDisplay() const { return m_display; }
    void setDisplay(engine::Node* node);
    DisplayData* getDisplayData() const { return m_data; }
    void setDisplayData(DisplayData* data);
    // Gives a sprite its anchor; null when the skeleton has no record of its picture.
    TextureData* getTextureData() const { return m_texture; }
    void setTextureData(TextureData* texture);
    // The list that it is an entry of; null for one of none.
    DisplayManager* getManager() const { return m_manager.get(); }
    void setManager(DisplayManager* manager);

private:
    engine::WeakRef<DisplayManager> m_manager;
    engine::RefPtr<engine::Node> m_display;
    engine::RefPtr<DisplayData> m_data;
    engine::RefPtr<TextureData> m_texture;
};

// What a bone can show. All nodes are made up front; only the current one, the render node, is in the scene.
class DisplayManager : public engine::Object {
public:
    static DisplayManager* create(Bone* bone) { return engine::make<DisplayManager>(bone); }
    bool init(Bone* bone);
    ~DisplayManager() override;

    void initDisplayList(BoneData* data);
    // Replaces the entry at `index` by one made from a copy of `data`; an index beyond the list appends.
    void addDisplay(DisplayData* data, int index);
    void insertDisplay(DisplayData* data, int index);
    void removeDisplay(int index);
    void replaceDisplayAt(engine::Node* node, int index);
    // A new array: the list is the manager's own to change.
    engine::Array* getDecorativeDisplayList() const { return m_displays.get()->copy(); }

    // An index outside the list shows nothing. With `force`, the track no longer chooses the display.
    void changeDisplayByIndex(int index, bool force);
    int getCurrentDisplayIndex() const { return m_index; }
    // The one that was shown last.
    DecorativeDisplay* getCurrentDecorativeDisplay() const { return m_current; }
    bool getForceChangeDisplay() const { return m_forced; }
    void setForceChangeDisplay(bool forced) { m_forced = forced; }

    Bone* getBone() const { return m_bone.get(); }
    engine::Node* getDisplayRenderNode() const { return m_renderNode; }
    // The previous one leaves the scene.
    void setDisplayRenderNode(engine::Node* node);
    void updateDisplay();
    void resetDisplay();
    // Gives the render node the bone's actual z order.
    void updateDrawingOrder();
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // Of the current display; zero when there is none.

    engine::Size getContentSize() const;
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }
    engine::Rect getBoundingBox() const;
    engine::Point getAnchorPoint() const;
    engine::Point getAnchorPointInPoints() const;
    // From the world to the render node's space, or else to the bone's.
    engine::Point convertPointToSpace(engine::Point point) const;

private:
    void showAgain();
    void showNothing();

    engine::WeakRef<Bone> m_bone;
    engine::ArrayOf<DecorativeDisplay> m_displays;
    engine::RefPtr<DecorativeDisplay> m_current;
    engine::RefPtr<DisplayFactory> m_factory;  // of the current display; null while nothing is shown
    engine::RefPtr<engine::Node> m_renderNode;
    int m_index = -1;
    bool m_forced = false, m_visible = true;
};

}  // namespace sp
