#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"
#include "model/stars/StarInfo.h"

namespace warrior {
class WarriorBaseInfo;
}

// The mark of a tank or of a damage dealer.
class WarriorTypeMark : public engine::Node, public LayoutOwner {
public:
    static WarriorTypeMark* create() { return engine::make<WarriorTypeMark>(); }

    // No hero hides both marks.
    void setWarriorInfo(const warrior::WarriorBaseInfo* base);
    void setStarInfo(stars::StarPType type);

    Node* getTypeT() const { return m_pT; }
    Node* getTypeDPS() const { return m_pDPS; }

    void bind(LayoutBinder& layout) override;

private:
    void show(int location);

    RefPtr<Node> m_pT, m_pDPS;
};
