#pragma once

#include "components/DLayer.h"
#include "components/DMessageBox.h"
#include "components/LayoutOwner.h"
#include "components/ListView.h"
#include "model/Model.h"
#include "model/warrior/WarriorTables.h"

namespace warrior {
class WarriorCurInfo;
class SoulInfo;
}  // namespace warrior

// One hero or one stack of souls that may be fed to a destiny, with how many the player has chosen.
class DestinyWarriorData : public ValueObjcet {
public:
    static DestinyWarriorData* create(const warrior::WarriorBaseInfo* base);
    static DestinyWarriorData* create(const warrior::WarriorCurInfo* hero);
    static DestinyWarriorData* create(const warrior::SoulInfo* souls);

    engine::Color3B getColor() const { return m_color; }
    unsigned getID() const { return m_id; }
    warrior::WarriorGrade getGrade() const { return m_grade; }
    bool getIsWarrior() const { return m_isWarrior; }
    void setIsWarrior(bool isWarrior) { m_isWarrior = isWarrior; }
    const std::string& getName() const { return m_name; }
    unsigned getCount() const { return m_count; }
    void setCount(unsigned count);
    unsigned getAvatarId() const { return m_avatarId; }
    int getAdded() const { return m_added; }
    int getRemain() const { return static_cast<int>(m_count) - m_added; }

    // One more, unless none is left or the hero is fielded. A trained hero asks first, with one box at a time.
    void add();
    void fixAdd(int added);

private:
    void initBase(const warrior::WarriorBaseInfo* base, unsigned wid);
    void confirmAdd(MessageType answer, DMessageBox*);
    void addOne();

    engine::Color3B m_color;
    unsigned m_id = 0, m_count = 0, m_avatarId = 0;
    warrior::WarriorGrade m_grade{};
    bool m_isWarrior = true, m_asking = false;
    std::string m_name;
    int m_added = 0;
};

// The head of a feed entry; a tap adds one, and holding it adds more and more quickly.
class DestinyWarriorHead : public DLayer, public LayoutOwner {
public:
    static DestinyWarriorHead* create() { return engine::make<DestinyWarriorHead>(); }

    DestinyWarriorData* getData() const { return m_data; }
    void setData(DestinyWarriorData* data);
    void updateView();

    bool dTouchBegan(engine::Touch* touch, bool* stop = nullptr) override;
    void dTouchEnded(engine::Touch* touch) override;
    void dTouchCancelled(engine::Touch* touch) override;

private:
    void bind(LayoutBinder& layout) override;
    void repeat(float);

    Watched<DestinyWarriorData> m_data{this};
    float m_interval = 0.2f;
    bool m_held = false;
    RefPtr<engine::Sprite> m_pGrade, m_pSoulMark, m_pWarriorMark;
    RefPtr<Node> m_pContainer, m_pBorderHighLight, m_pBorder;
    RefPtr<engine::Label> m_pCount, m_pName;
};

// A cell of the any destiny's list: one head.
class DestinyWarriorListCell : public ListCell {
public:
    DestinyWarriorHead* getHead() const { return m_pHead; }

private:
    void bind(LayoutBinder& layout) override { layout.member("m_pHead", m_pHead); }

    RefPtr<DestinyWarriorHead> m_pHead;
};

// The icon of a destiny's slot: the hero it takes, its name, and whether it is complete.
class DestinyWarriorIcon : public engine::Node, public LayoutOwner {
public:
    engine::Sprite* getGrade() const { return m_pGrade; }
    Node* getHeadContainer() const { return m_pContainer; }
    engine::MenuItem* getMenuItem() const { return m_pMenuItem; }
    Node* getHighLight() const { return m_pHighLight; }
    Node* getFullEffect() const { return m_pFullEffect; }
    engine::Label* getName() const { return m_pName; }

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Sprite> m_pGrade;
    RefPtr<Node> m_pContainer, m_pHighLight, m_pFullEffect;
    RefPtr<engine::MenuItem> m_pMenuItem;
    RefPtr<engine::Label> m_pName;
};

// A slot icon with its count and a mark for when the player has something to feed it.
class DestinyWarriorIconItem : public engine::Node, public LayoutOwner {
public:
    engine::Label* getCount() const { return m_pCount; }
    Node* getCanBeCollected() const { return m_pCanBeCollected; }
    DestinyWarriorIcon* getIcon() const { return m_pIcon; }
    void setCanBeCollected(bool can);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_pCount;
    RefPtr<Node> m_pCanBeCollected;
    RefPtr<DestinyWarriorIcon> m_pIcon;
};

// Adds a UI animation to a holder after emptying it; nothing when `shown` is false.
void showAnimation(engine::Node* holder, bool shown, const std::string& name, float scale = 1);
