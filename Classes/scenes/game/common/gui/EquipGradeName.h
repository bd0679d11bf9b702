/*
 * Declares a node that a screen makes with `create` and fills with `setInfo`. The private `bind`
 * supplies the members that both `setInfo` and the getters use; before it runs, the getters return
 * null.
 */
#pragma once

#include "components/LayoutOwner.h"
#include "engine/base/Color.h"
#include "engine/scene/Node.h"

// A name in its grade's colour, with a level.
class EquipGradeName : public engine::Node, public LayoutOwner {
public:
    static EquipGradeName* create() { return engine::make<EquipGradeName>(); }
    void setInfo(const std::string& name, std::uint16_t level, engine::Color3B color);

    engine::Sprite* getGrade() const { return m_pGrade; }
    engine::Label* getName() const { return m_pName; }
    engine::Label* getLevel() const { return m_pLevel; }

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Sprite> m_pGrade;
    RefPtr<engine::Label> m_pName, m_pLevel;
};
