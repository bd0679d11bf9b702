#pragma once

#include <array>

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"
#include "model/stars/StarInfo.h"

// The icon of one of the ten star stats.
class StarPropertyType : public engine::Node, public LayoutOwner {
public:
    static StarPropertyType* create() { return engine::make<StarPropertyType>(); }
    // kStarPropTotal and kStarPropNone hide them all.
    void setStarType(stars::StarPropType type);

private:
    void bind(LayoutBinder& layout) override;

    std::array<RefPtr<engine::Sprite>, stars::kStarPropTotal> m_icons;
};
