#pragma once

#include <cstdint>
#include <vector>

#include "model/Model.h"
#include "model/navigation/NavigationType.h"

class NavigationModel;

namespace navigation {

// The ids of the tree's root and of the nodes that group features.
enum NavigationCategory {
    KNavCatRoot = 0,
    KNavCatPve = 1,
    KNavCatPvp = 2,
    KNavCatChallenge = 3,
    KNavCatInventory = 4,
    KNavCatFormation = 5,
    KNavCatWarrior = 6,
    KNavCatUnion = 7,
};

enum NavigationFuncType : int { kNavFuncChat = 2 };

// A feature, or a group of features, in the navigation tree.
class NavigationNode : public ValueObjcet {
public:
    static NavigationNode* create() { return engine::make<NavigationNode>(); }

    std::uint8_t getID() const { return m_nId; }
    NavigationType getType() const { return m_kNavigationType; }
    NavigationNode* getParent() const { return m_parent; }
    engine::Array* getChildren() const { return m_children; }
    unsigned getUnlockLevel() const { return m_unlockLevel; }

    // Open, and the player has its level.
    bool isUnlocked() const;
    // Closed, whatever the player's level.
    bool isLocked() const { return !m_unlocked; }
    bool isVisibled() const;

    // A child that has a parent already moves.
    void addChild(NavigationNode* child);

    // Public for the scripts, which read and write them.
    std::uint8_t m_nId = 0;
    NavigationType m_kNavigationType = kNavNIL;

private:
    friend class ::NavigationModel;

    WeakRef<NavigationNode> m_parent;
    unsigned m_unlockLevel = 0, m_showLevel = 0;
    bool m_unlocked = false;
    ArrayOf<NavigationNode> m_children;
};

// A switch for a function that has no screen of its own.
class NavigationFunc : public ValueObjcet {
public:
    explicit NavigationFunc(const TableRow& row)
        : m_type(NavigationFuncType(row.asInt(0))), m_visible(row.asInt(1) > 0) {}

    NavigationFuncType getType() const { return m_type; }
    bool getVisivle() const { return m_visible; }

private:
    NavigationFuncType m_type;
    bool m_visible;
};

}  // namespace navigation

// The tree of features and their locks. Posts "nva lock update" when a lock changes.
class NavigationModel : public Model {
public:
    bool init() override;

    // Null when there is none; of several nodes with one type the first counts.
    navigation::NavigationNode* getNavigationNodeById(std::uint8_t id) const { return m_nodes.at(id); }
    navigation::NavigationNode* getNavigationNodeByNavType(navigation::NavigationType type) const;
    navigation::NavigationNode* getNavigationRoot() const { return m_nodes.at(navigation::KNavCatRoot); }

    // Never null. A node is among its own brothers.
    engine::Array* getNavigationRootChildren() const { return getNavigationNodeChildrenById(navigation::KNavCatRoot); }
    engine::Array* getNavigationNodeChildrenById(std::uint8_t id) const;
    engine::Array* getNavigationBrothersById(std::uint8_t id) const;
    engine::Array* getNavigationBrothersByNavType(navigation::NavigationType type) const;

    void setUnlockStatus(std::uint8_t id, bool unlocked, bool notify = true);
    // Posts once, also for an empty list.
    void setUnlockStatus(const std::vector<std::uint8_t>& ids, bool unlocked);

    // True for a function that has no switch.
    bool getNavigationFuncVisible(navigation::NavigationFuncType type) const;

private:
    void loadNavLocalData();
    void parseNavData(const Table& rows);
    void parseNavFuncData(const Table& rows);
    // Makes the node when it is new.
    navigation::NavigationNode* getNavNode(std::uint8_t id);
    void addToParent(navigation::NavigationNode* node, std::uint8_t parentId);

    DictionaryOf<navigation::NavigationNode> m_nodes;
    ArrayOf<navigation::NavigationFunc> m_funcs;
};
