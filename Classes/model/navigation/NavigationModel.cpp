/*
 * Builds the navigation tree from two tables at init and answers questions about its nodes and
 * switches. Nodes are kept by id and linked as the rows are read, so a row may name a parent whose
 * own row comes later. Lock changes then go through setUnlockStatus, which flips a node's flag and
 * tells observers.
 */
#include "model/navigation/NavigationModel.h"

#include "model/navigation/NavigationEvents.h"
#include "model/user/UserModel.h"

using navigation::NavigationFunc;
using navigation::NavigationNode;

namespace {

// Hands out the parent's child list, which includes the node itself. An unknown node or one
// without a parent, such as the root, gets a new empty array.
engine::Array* brothersOf(const NavigationNode* node) {
    return node && node->getParent() ? node->getParent()->getChildren() : engine::Array::create();
}

}  // namespace

bool NavigationNode::isUnlocked() const { return m_unlocked && player()->getUserLv() >= m_unlockLevel; }

// Ignores the lock: with show level 15 and unlock level 20, an open node is visible at level 17
// but not yet unlocked.
bool NavigationNode::isVisibled() const { return player()->getUserLv() >= m_showLevel; }

void NavigationNode::addChild(NavigationNode* child) {
    if (!child || child == this) return;
    // Holds the child while it changes lists, since leaving the old parent could drop the last
    // reference to it.
    RefPtr<NavigationNode> kept = child;
    if (NavigationNode* parent = child->m_parent) parent->m_children.remove(child);
    child->m_parent = this;
    m_children.add(child);
}

bool NavigationModel::init() {
    // Makes the root before the tables are read, so it exists even when no row names it.
    getNavNode(navigation::KNavCatRoot);
    loadNavLocalData();
    return Model::init();
}

void NavigationModel::loadNavLocalData() {
    parseNavData(readTable("data/navigation"));
    parseNavFuncData(readTable("data/navigation_func"));
}

void NavigationModel::parseNavData(const Table& rows) {
    for (const TableRow& row : rows) {
        // Ids have to fit into 0 to 255; a 256 would turn into 0, the root.
        NavigationNode* node = getNavNode(std::uint8_t(row.asInt(0)));
        addToParent(node, std::uint8_t(row.asInt(1)));
        node->m_unlocked = row.asInt(2) > 0;
        node->m_kNavigationType = navigation::NavigationType(row.asInt(3));
        node->m_unlockLevel = row.asUInt(4);
        node->m_showLevel = row.asUInt(5);
    }
}

void NavigationModel::parseNavFuncData(const Table& rows) {
    for (const TableRow& row : rows) m_funcs.add(engine::construct<NavigationFunc>(row));
}

// A node made here for a parent id keeps its defaults, closed and without a type, until its own
// row is read.
NavigationNode* NavigationModel::getNavNode(std::uint8_t id) {
    if (NavigationNode* known = m_nodes.at(id)) return known;
    NavigationNode* node = NavigationNode::create();
    node->m_nId = id;
    m_nodes.set(id, node);
    return node;
}

void NavigationModel::addToParent(NavigationNode* node, std::uint8_t parentId) {
    NavigationNode* parent = getNavNode(parentId);
    if (parent != node) parent->addChild(node);  // the root's own row names itself
}

NavigationNode* NavigationModel::getNavigationNodeByNavType(navigation::NavigationType type) const {
    for (NavigationNode* node : m_nodes) {
        if (node->getType() == type) return node;
    }
    return nullptr;
}

engine::Array* NavigationModel::getNavigationNodeChildrenById(std::uint8_t id) const {
    if (NavigationNode* node = m_nodes.at(id)) return node->getChildren();
    logError("there is no navigation node {}", id);
    return engine::Array::create();
}

engine::Array* NavigationModel::getNavigationBrothersById(std::uint8_t id) const { return brothersOf(m_nodes.at(id)); }

engine::Array* NavigationModel::getNavigationBrothersByNavType(navigation::NavigationType type) const {
    return brothersOf(getNavigationNodeByNavType(type));
}

void NavigationModel::setUnlockStatus(std::uint8_t id, bool unlocked, bool notify) {
    NavigationNode* node = m_nodes.at(id);
    if (!node) return;
    node->m_unlocked = unlocked;
    if (notify) postNotification(kNvaLockUpdate);
}

void NavigationModel::setUnlockStatus(const std::vector<std::uint8_t>& ids, bool unlocked) {
    // Notification is off for the single changes, so observers are told once, after the whole list
    // is applied.
    for (std::uint8_t id : ids) setUnlockStatus(id, unlocked, false);
    postNotification(kNvaLockUpdate);
}

bool NavigationModel::getNavigationFuncVisible(navigation::NavigationFuncType type) const {
    NavigationFunc* found = m_funcs.find([type](NavigationFunc* func) { return func->getType() == type; });
    return !found || found->getVisivle();
}
