/*
 * Holds the displays that a bone can show and keeps at most one of them on show.
 * changeDisplayByIndex first clears the old display through showNothing, then lets the new entry's
 * factory put its node or nested armature in place; updateDisplay passes the bone's combined pose
 * to that factory. A null m_factory means that nothing is shown, whatever m_current still points
 * to. Changes to the shown entry go through showAgain.
 */
#include "armature/DisplayManager.h"

#include "armature/Armature.h"
#include "armature/ArmatureData.h"
#include "armature/DisplayFactory.h"

namespace sp {
namespace {

constexpr float kZOrdersPerVertexZ = 10000;

DisplayFactory* factoryFor(const DisplayData* data) {
    return DisplayFactoryManager::getFactory(data ? data->getDisplayType() : DISPLAY_SPRITE);
}

}  // namespace

using engine::Point;

void DecorativeDisplay::setDisplay(engine::Node* node) { m_display = node; }
void DecorativeDisplay::setDisplayData(DisplayData* data) { m_data = data; }
void DecorativeDisplay::setTextureData(TextureData* texture) { m_texture = texture; }
void DecorativeDisplay::setManager(DisplayManager* manager) { m_manager = manager; }

bool DisplayManager::init(Bone* bone) {
    m_bone = bone;
    if (bone) initDisplayList(bone->getBoneData());
    return bone != nullptr;
}

DisplayManager::~DisplayManager() { setDisplayRenderNode(nullptr); }

// The records are used as they are, not cloned as in addDisplay. Nothing is shown afterwards until
// a display is chosen.
void DisplayManager::initDisplayList(BoneData* data) {
    showNothing();
    m_displays.clear();
    if (!data || !m_bone) return;
    for (DisplayData* record : engine::ArrayOf<DisplayData>(data->getDisplayList())) {
        auto* display = DecorativeDisplay::create();
        display->setDisplayData(record);
        display->setManager(this);
        factoryFor(record)->createDisplay(m_bone, display);
        m_displays.add(display);
    }
}

void DisplayManager::addDisplay(DisplayData* data, int index) {
    if (!data || !m_bone) return;
    // An index without an entry appends: with two displays, index 5 makes the new one number 2.
    if (!m_displays.at(index)) return insertDisplay(data, m_displays.size());
    factoryFor(data)->addDisplay(m_bone, m_displays.at(index), data);
    if (index == m_index) showAgain();
}

void DisplayManager::insertDisplay(DisplayData* data, int index) {
    if (!data || !m_bone) return;
    auto* display = DecorativeDisplay::create();
    display->setManager(this);
    factoryFor(data)->addDisplay(m_bone, display, data);
    m_displays.insert(display, index);
    if (index >= 0 && index <= m_index) showAgain();
}

void DisplayManager::removeDisplay(int index) {
    if (!m_displays.at(index)) return;
    if (index == m_index) showNothing();
    // With display 3 shown, removing 1 makes it number 2, and it stays on show.
    if (index < m_index) --m_index;
    m_displays.at(index)->setManager(nullptr);
    m_displays.removeAt(index);
}

void DisplayManager::replaceDisplayAt(engine::Node* node, int index) {
    DecorativeDisplay* display = m_displays.at(index);
    if (!display) return;
    // The record stays, so the factory of the old type also handles the new node.
    display->setDisplay(node);
    if (index == m_index) showAgain();
}

void DisplayManager::showAgain() {
    // Saved because showNothing resets m_index; without that reset changeDisplayByIndex would
    // return early for an unchanged index.
    const int index = m_index;
    showNothing();
    changeDisplayByIndex(index, m_forced);
    // In place at once, rather than at the container's origin until the next frame.
    updateDisplay();
}

void DisplayManager::showNothing() {
    m_index = -1;
    m_factory = nullptr;
    setDisplayRenderNode(nullptr);
    if (Armature* nested = m_bone ? m_bone->getChildArmature() : nullptr) {
        nested->getAnimation()->stop();
        m_bone->setChildArmature(nullptr);
    }
}

void DisplayManager::changeDisplayByIndex(int index, bool force) {
    // Stored even when the index stays the same. An index without an entry, such as -1, hides the
    // display.
    m_forced = force;
    if (index == m_index) return;
    showNothing();
    DecorativeDisplay* display = m_displays.at(index);
    if (!display || !m_bone || !m_bone->getArmature()) return;

    m_index = index;
    m_current = display;
    m_factory = factoryFor(display->getDisplayData());
    // The new node has not been tinted yet, so the next updateDisplay has to do it even if the
    // colours are unchanged.
    m_bone->setColorDirty(true);
    m_factory->changeDisplay(m_bone, display);
    setVisible(m_visible);
}

void DisplayManager::setDisplayRenderNode(engine::Node* node) {
    if (node == m_renderNode) return;
    if (m_renderNode) m_renderNode->removeFromParent();
    m_renderNode = node;
}

void DisplayManager::updateDisplay() {
    if (m_factory && m_bone) m_factory->updateDisplay(m_bone, m_current, m_bone->getCombinedData());
}

void DisplayManager::resetDisplay() {
    if (m_factory) m_factory->resetDisplay(m_current);
}

void DisplayManager::updateDrawingOrder() {
    if (!m_renderNode || !m_bone || !m_bone->getArmature()) return;
    if (m_bone->getArmature()->getRenderType() == BATCHNODE_VERTEXZ) {
        // A z order of 25 becomes a vertex z of 25 / 10000 = 0.0025.
        m_renderNode->setVertexZ(m_bone->getActualZorder() / kZOrdersPerVertexZ);
    } else {
        m_renderNode->setZOrder(m_bone->getActualZorder());
    }
}

void DisplayManager::setVisible(bool visible) {
    m_visible = visible;
    if (m_factory) m_factory->setVisible(m_current, visible);
}

engine::Size DisplayManager::getContentSize() const {
    return m_renderNode ? m_renderNode->getContentSize() : engine::Size();
}

engine::Rect DisplayManager::getBoundingBox() const {
    // A nested armature is not the render node, so it is asked itself.
    if (m_bone && m_bone->getChildArmature()) return m_bone->getChildArmature()->getBoundingBox();
    return m_renderNode ? m_renderNode->boundingBox() : engine::Rect();
}

Point DisplayManager::getAnchorPoint() const { return m_renderNode ? m_renderNode->getAnchorPoint() : Point(); }

Point DisplayManager::getAnchorPointInPoints() const {
    return m_renderNode ? m_renderNode->getAnchorPointInPoints() : Point();
}

Point DisplayManager::convertPointToSpace(Point point) const {
    if (m_renderNode) return m_renderNode->convertToNodeSpace(point);
    // Undoes the bone's transform: if that only moves by (30, 40), the point (35, 40) becomes (5,
    // 0).
    return m_bone ? m_bone->getTransform().inverted().apply(point) : point;
}

}  // namespace sp
