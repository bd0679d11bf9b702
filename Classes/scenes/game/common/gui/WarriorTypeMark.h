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

    Node* getT() const { return m_pT; }
    Node* getDPS() const { return m_pDPS; }

private:
    void bind(LayoutBinder& layout) override;
    void show(int location);

    RefPtr<Node> m_pT, m_pDPS;
};
