/*
 * Carries a touch down a tree of nodes from front to back and remembers who claimed it.
 * dTouchBegan fills three lists, for plain layers, scroll views and dragged views; later moves,
 * ends and cancels go to those lists without another search. Once a scroll view or dragged view
 * follows the move, the plain layers are cancelled. The wheel uses a separate walk that offers no
 * touch and leaves the lists alone.
 */
#include "components/DTouchDelegate.h"

#include "components/DDraggingView.h"
#include "components/DLayer.h"
#include "engine/widget/Control.h"
#include "engine/widget/Menu.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/ScrollView.h"

using engine::Layer;
using engine::Node;
using engine::Touch;

namespace {

// Tells whether a node blocks the wheel. Controls and menu items do so while enabled. A DLayer
// counts only when it has no children, since otherwise wheelTarget goes on to look at the children
// themselves.
bool takesTouches(const Node* node) {
    if (auto* control = dynamic_cast<const engine::Control*>(node)) return control->isEnabled();
    if (auto* item = dynamic_cast<const engine::MenuItem*>(node)) return item->isEnabled();
    if (dynamic_cast<const DDraggingView*>(node)) return true;
    auto* layer = dynamic_cast<const DLayer*>(node);
    return layer && layer->getChildrenCount() == 0 && layer->isDTouchEnabled();
}

bool covers(const Node* node, const Touch* touch) {
    return node->worldBoundingBox().containsPoint(touch->getLocation());
}

// The list is a copy, since a handler may take the whole screen away.
// The phase belongs to the touch interface and is called on it, so that no base adjustment hides in the call.
void tellRunning(std::vector<RefPtr<Layer>> layers, void (engine::TouchDelegate::*phase)(Touch*), Touch* touch) {
    for (Layer* layer : layers) {
        // Checked right before each call, because the handler of an earlier layer may have taken
        // this one off the stage.
        if (layer->isRunning()) (static_cast<engine::TouchDelegate*>(layer)->*phase)(touch);
    }
}

void followMove(std::vector<RefPtr<Layer>>& layers, Touch* touch) {
    // A layer that has left the stage is dropped for the rest of the touch, even if it returns,
    // and no longer counts when dTouchMoved asks whether a list is empty.
    std::erase_if(layers, [](Layer* layer) { return !layer->isRunning(); });
    tellRunning(layers, &engine::TouchDelegate::ccTouchMoved, touch);
}

}  // namespace

bool DTouchDelegate::dTouchBegan(Touch* touch, bool* stop) { return passEvent(m_pRootNode, touch, stop); }

bool DTouchDelegate::passEvent(Node* node, Touch* touch, bool* stop) {
    if (!node || !node->isVisible()) return false;
    // A node without an area is a mere container, whose children may lie anywhere.
    const bool hasArea = node->getContentSize().width * node->getContentSize().height > 1;
    if (hasArea && !covers(node, touch)) return false;

    // This answer matters when the root itself has no children, as offer ignores what passEvent
    // returns. A plain picture of 100 by 50 then claims the touch, while an empty menu does not.
    if (node->getChildrenCount() == 0) {
        if (auto* layer = dynamic_cast<DLayer*>(node)) return layer->isDTouchEnabled();
        return hasArea && !dynamic_cast<engine::Menu*>(node);
    }

    node->sortAllChildren();
    // Children at the end are drawn in front, so the loop runs backwards over the sorted list. It
    // walks a copy because a handler may add or remove children.
    const ArrayOf<Node> children = node->copyChildren();
    for (unsigned i = children.size(); i-- > 0;) {
        Node* child = children.at(i);
        if (!child->isVisible()) continue;
        bool claimedBelow = false;
        const bool claimed = offer(child, touch, &claimedBelow);
        if (!claimed && !claimedBelow) continue;
        if (stop) *stop = true;
        // Something deeper took the touch and is already recorded, so this child is not, but the
        // siblings behind it still get nothing.
        if (!claimed) break;
        recordClaim(child);
        return true;
    }
    // Reports claims that were recorded deeper in the tree.
    return !m_pClaimedLayers.empty() || !m_pClaimedScrollViews.empty() || !m_pClaimedDraggingViews.empty();
}

bool DTouchDelegate::offer(Node* child, Touch* touch, bool* stop) {
    if (auto* delegate = dynamic_cast<DTouchDelegate*>(child)) {
        // A nested delegate searches its own tree and keeps its own claims; one that is a touch
        // source is passed over here.
        return !delegate->isTouchSource() && delegate->dTouchBegan(touch, stop);
    }
    auto* layer = dynamic_cast<Layer*>(child);
    // A layer without children must also lie under the touch, whereas one with children may claim
    // it on the word of its ccTouchBegan.
    const bool claimed = layer && layer->ccTouchBegan(touch) && (layer->getChildrenCount() > 0 || covers(layer, touch));
    // Runs even if the layer has claimed the touch, so a layer inside a scroll view can be
    // recorded along with it. dTouchMoved later settles which of them keeps it.
    passEvent(child, touch, stop);
    return claimed;
}

bool DTouchDelegate::dWheel(engine::Point location, engine::Point distance) {
    bool stopped = false;
    engine::ScrollView* view = wheelTarget(m_pRootNode, location, stopped);
    if (view) view->scrollByWheel(distance);
    // True also when something in front blocked the wheel and nothing scrolled.
    return view || stopped;
}

// The scroll view that a drag at `location` would scroll: the topmost one there, unless a button, a dragged view or a
// layer that takes every touch lies in front of it. Nobody is offered a touch to find out.
engine::ScrollView* DTouchDelegate::wheelTarget(Node* node, engine::Point location, bool& stopped) {
    if (!node || !node->isVisible()) return nullptr;
    auto* delegate = dynamic_cast<DTouchDelegate*>(node);
    // Another touch source is left out, as in offer; the test against this lets the walk pass
    // through the delegate that started it.
    if (delegate && delegate != this && delegate->isTouchSource()) return nullptr;
    const bool hasArea = node->getContentSize().width * node->getContentSize().height > 1;
    if (hasArea && !node->worldBoundingBox().containsPoint(location)) return nullptr;
    // Returned without looking inside, so buttons within a scroll view do not block the wheel, and
    // of two nested scroll views the outer one scrolls.
    if (auto* view = dynamic_cast<engine::ScrollView*>(node)) return view;
    if (takesTouches(node)) {
        stopped = true;
        return nullptr;
    }
    node->sortAllChildren();
    const ArrayOf<Node> children = node->copyChildren();
    // The walk ends as soon as a node in front has blocked it, so a scroll view behind an enabled
    // button is not found.
    for (unsigned i = children.size(); i-- > 0 && !stopped;) {
        if (engine::ScrollView* view = wheelTarget(children.at(i), location, stopped)) return view;
    }
    return nullptr;
}

void DTouchDelegate::recordClaim(Node* child) {
    // Scroll views and dragged views are layers too, so the general test for a layer must come
    // last or it would catch them all.
    if (auto* view = dynamic_cast<engine::ScrollView*>(child)) {
        m_pClaimedScrollViews.emplace_back(view);
    } else if (auto* dragged = dynamic_cast<DDraggingView*>(child)) {
        m_pClaimedDraggingViews.emplace_back(dragged);
    } else if (auto* layer = dynamic_cast<Layer*>(child)) {
        m_pClaimedLayers.emplace_back(layer);
    }
}

void DTouchDelegate::dTouchMoved(Touch* touch) {
    followMove(m_pClaimedScrollViews, touch);
    followMove(m_pClaimedDraggingViews, touch);
    // Pressing a button layer in a list and then dragging cancels the button, while the list goes
    // on scrolling. Its list is emptied at the same time, so it hears no end of the touch
    // afterwards.
    if (m_pClaimedScrollViews.empty() && m_pClaimedDraggingViews.empty()) {
        followMove(m_pClaimedLayers, touch);
    } else {
        tellRunning(std::exchange(m_pClaimedLayers, {}), &engine::TouchDelegate::ccTouchCancelled, touch);
    }
}

void DTouchDelegate::dTouchEnded(Touch* touch) {
    for (Claims* claims : {&m_pClaimedLayers, &m_pClaimedScrollViews, &m_pClaimedDraggingViews}) {
        // Each list is emptied before its handlers run, so whatever they set off does not find the
        // old claims there.
        tellRunning(std::exchange(*claims, {}), &engine::TouchDelegate::ccTouchEnded, touch);
    }
}

void DTouchDelegate::dTouchCancelled(Touch* touch) {
    for (Claims* claims : {&m_pClaimedLayers, &m_pClaimedScrollViews, &m_pClaimedDraggingViews}) {
        tellRunning(std::exchange(*claims, {}), &engine::TouchDelegate::ccTouchCancelled, touch);
    }
}

// Forgets the claims silently: the claimants get neither an end nor a cancel.
void DTouchDelegate::dropClaims() {
    m_pClaimedLayers.clear();
    m_pClaimedScrollViews.clear();
    m_pClaimedDraggingViews.clear();
}
