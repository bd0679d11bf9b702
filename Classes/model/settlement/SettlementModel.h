#pragma once

#include "model/settlement/SettlementInfo.h"

// Builds and keeps the latest settlement of each kind.
class SettlementModel : public Model {
public:
    // `wonders` is one wonder, a list of them, or null.
    settlement::SettlementInfoPve* setSettlementInfoPve(JsonView pve, int uuid, JsonView wonders, unsigned mapId);
    settlement::SettlementInfoHeroPve* setSettlementInfoHeroPve(JsonView heroSettle, int uuid, JsonView wonders,
                                                                JsonView hero);

    settlement::SettlementInfoPve* getSettlementInfoPve() const { return m_pve; }
    settlement::SettlementInfoMatch* getSettlementInfoMatch() const { return m_match; }
    settlement::SettlementInfoHeroPve* getSettlementInfoHeroPve() const { return m_heroPve; }

private:
    RefPtr<settlement::SettlementInfoPve> m_pve;
    RefPtr<settlement::SettlementInfoMatch> m_match;
    RefPtr<settlement::SettlementInfoHeroPve> m_heroPve;
};
