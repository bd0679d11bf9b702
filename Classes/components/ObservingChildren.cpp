// The children of a view: opened, shown again and closed through it. A child takes every touch that reaches it while it
// is open, so that nothing of the screen under it can be tapped.
#include <algorithm>

#include "components/BackKeyInterface.h"
#include "components/BaseLayer.h"
#include "components/DPopup.h"
#include "components/Observing.h"
#include "engine/scene/Node.h"

namespace {

// A child that takes itself away is off its parent's list before it is cleaned up, while it still knows its parent.
bool shows(const engine::Node* child) {
    return child && child->getParent() && child->getParent()->getChildren().contains(child);
}

}  // namespace

void Observing::pruneChildren() {
    std::erase_if(m_children, [](const Child& child) { return !shows(child.node.get()); });
}

bool Observing::openChild(engine::Node* child, ChildPlace place) {
    auto* self = dynamic_cast<engine::Node*>(this);
    if (!self || !child) return false;
    RefPtr<engine::Node> held = child;
    engine::Node* parent = place.parent ? place.parent : self;
    // The view itself, or what holds it, cannot open below it: taking it from its place would take the screen away.
    for (const engine::Node* above = parent; above; above = above->getParent()) {
        if (above == child) return false;
    }
    pruneChildren();
    std::erase_if(m_children, [&](const Child& each) { return each.node.get() == child; });
    if (place.alone) {
        std::vector<engine::Node*> there;
        for (const Child& each : m_children) {
            if (each.parent == parent && each.zOrder == place.zOrder) there.push_back(each.node.get());
        }
        for (engine::Node* other : there) closeChild(other);
    }
    if (child->getParent() != parent) {
        child->removeFromParent(false);
        parent->addChild(child, place.zOrder);
    } else {
        child->setZOrder(place.zOrder);
    }
    if (auto* layer = dynamic_cast<BaseLayer*>(child)) layer->setTakesEveryTouch(true);
    m_children.push_back({child, parent, place.zOrder, place.backKey, std::move(place.back)});
    return true;
}

bool Observing::openInstead(engine::Node* child, ChildPlace place, std::function<void()> whenNoneOpen) {
    auto* self = dynamic_cast<engine::Node*>(this);
    engine::Node* parent = place.parent ? place.parent : self;
    auto* closing = dynamic_cast<Observing*>(child);
    if (self && closing && !isChildOpen(child)) {
        closing->whenClosed([view = WeakRef<engine::Node>(self), whenNoneOpen] {
            auto* base = dynamic_cast<Observing*>(view.get());
            if (base && !base->hasChildren()) whenNoneOpen();
        });
    }
    place.parent = parent;
    place.alone = false;
    const bool opened = openChild(child, std::move(place));
    std::vector<engine::Node*> before;
    for (const Child& each : m_children) {
        if (each.node.get() != child && each.parent == parent && each.zOrder == place.zOrder)
            before.push_back(each.node.get());
    }
    for (engine::Node* other : before) closeChild(other);
    return opened;
}

void Observing::closeChild(engine::Node* child) {
    if (!child) return;
    RefPtr<engine::Node> held = child;
    std::erase_if(m_children, [&](const Child& each) { return each.node.get() == child; });
    if (!child->getParent()) return;
    if (auto* popup = dynamic_cast<DPopup*>(child)) return popup->closePopup();
    child->removeFromParent();
}

void Observing::closeChildren() {
    for (auto children = std::exchange(m_children, {}); !children.empty(); children.pop_back()) {
        if (RefPtr<engine::Node> child = children.back().node.get()) closeChild(child);
    }
}

void Observing::closeChildrenIn(const engine::Node* parent) {
    std::vector<RefPtr<engine::Node>> there;
    for (const Child& each : m_children) {
        if (each.parent == parent) there.emplace_back(each.node.get());
    }
    for (auto each = there.rbegin(); each != there.rend(); ++each) closeChild(*each);
}

bool Observing::isChildOpen(const engine::Node* child) const {
    return shows(child) && std::ranges::any_of(m_children, [&](const Child& each) { return each.node.get() == child; });
}

std::vector<engine::Node*> Observing::openChildren() const {
    std::vector<engine::Node*> open;
    for (const Child& each : m_children) {
        if (shows(each.node.get())) open.push_back(each.node.get());
    }
    return open;
}

std::vector<engine::Node*> Observing::viewsOver() const {
    std::vector<engine::Node*> views = openChildren();
    auto* self = dynamic_cast<const engine::Node*>(this);
    for (const WeakRef<engine::Node>& view : m_inside) {
        if (view && view->getParent() == self) views.push_back(view.get());
    }
    return views;
}

engine::Node* Observing::topChild() const {
    for (auto each = m_children.rbegin(); each != m_children.rend(); ++each) {
        if (shows(each->node.get())) return each->node.get();
    }
    return nullptr;
}

bool Observing::closeOnBackKey() {
    RefPtr<engine::Node> top = topChild();
    if (!top) return false;
    if (m_backKey == BackKey::all) {
        closeChildren();
        return true;
    }
    const Child entry = *std::ranges::find(m_children, top.get(), [](const Child& each) { return each.node.get(); });
    if (!entry.backKey) return false;
    if (auto* inner = dynamic_cast<Observing*>(top.get()); inner && inner->closeOnBackKey()) return true;
    if (entry.back) {
        entry.back();
        return true;
    }
    // A popup keeps its own rule for the key, as a spinning reel's does; so does a view that takes the key itself.
    if (auto* popup = dynamic_cast<DPopup*>(top.get())) {
        popup->onBackKey();
    } else if (auto* own = dynamic_cast<BackKeyInterface*>(top.get())) {
        own->onBackKey();
    } else {
        closeChild(top);
    }
    return true;
}

void Observing::whenClosed(std::function<void()> settle) { m_settles.push_back(std::move(settle)); }

// Children shown elsewhere than inside the view, such as its message boxes, go with it; so do those inside it.
void Observing::closeForGood() {
    for (auto children = std::exchange(m_children, {}); !children.empty(); children.pop_back()) {
        if (RefPtr<engine::Node> child = children.back().node.get()) child->removeFromParent();
    }
    for (auto settles = std::exchange(m_settles, {}); !settles.empty(); settles.pop_back()) settles.back()();
}
