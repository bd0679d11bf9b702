#pragma once

#include <array>

#include "scenes/game/settlement/SettlementView.h"

class DButton;
namespace settlement {
class SettlementInfoMatch;
}

// The winner of a cup match, with the round that the player reached.
class SettlementViewMatch : public SettlementView {
public:
    bool init(SettlementDelegate* delegate, settlement::SettlementInfo* info) override;
    void closeView() override;

    // The round of a rank, counted from the final: 4 gives 2 and 8 gives 3. None for rank 0.
    static std::string rankText(unsigned rank);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<settlement::SettlementInfoMatch> m_info;
    std::array<RefPtr<engine::Node>, 3> m_badges;
    RefPtr<DButton> m_pButton;
    RefPtr<engine::Node> m_pContainer;
    RefPtr<engine::Label> m_pLabelName, m_pLabelLevel, m_pLabelRank;
};
