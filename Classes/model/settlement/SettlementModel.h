#pragma once

#include "model/settlement/SettlementInfo.h"

namespace match {
struct MatchInfo;
class VSInfo;
}  // namespace match

// Builds and keeps the latest settlement of each kind.
class SettlementModel : public Model {
public:
    // `wonders` is one wonder, a list of them, or null.
    settlement::SettlementInfoPve* setSettlementInfoPve(JsonView pve, int uuid, JsonView wonders, unsigned mapId);
    settlement::SettlementInfoHeroPve* setSettlementInfoHeroPve(JsonView heroSettle, int uuid, JsonView wonders,
                                                                JsonView hero);
    // The winner of one of the player's own matches; nothing without a match.
    void setSettlementInfoMatch(const match::MatchInfo* match);
    // The winner of a bracket pairing; nothing without a pairing or before it is decided.
    void setSettlementInfoMatch(const match::VSInfo* pairing);

    settlement::SettlementInfoPve* getSettlementInfoPve() const { return m_pve; }
    settlement::SettlementInfoMatch* getSettlementInfoMatch() const { return m_match; }
    settlement::SettlementInfoHeroPve* getSettlementInfoHeroPve() const { return m_heroPve; }

private:
    RefPtr<settlement::SettlementInfoPve> m_pve;
    RefPtr<settlement::SettlementInfoMatch> m_match;
    RefPtr<settlement::SettlementInfoHeroPve> m_heroPve;
};
