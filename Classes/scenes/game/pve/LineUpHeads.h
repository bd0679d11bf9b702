#pragma once

#include <array>

#include "components/LayoutOwner.h"

namespace settlement {
struct StageSettlement;
}

// The nine places of the line-up after a run: each hero with the experience it gained and whether it levelled up,
// each empty place with the level that opens it.
class LineUpHeads : public engine::Node, public LayoutOwner {
public:
    static constexpr unsigned kPlaces = 9;

    static LineUpHeads* create() { return engine::make<LineUpHeads>(); }
    void showGains(const settlement::StageSettlement& gains);

private:
    struct Head {
        RefPtr<engine::Node> icon, levelUp, lock;
        RefPtr<engine::Sprite> frame;
        RefPtr<engine::Label> level, exp, lockLevel;
    };

    void bind(LayoutBinder& layout) override;

    std::array<Head, kPlaces> m_heads;
};
