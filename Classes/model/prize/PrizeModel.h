#pragma once

#include "model/prize/PrizeItem.h"

// The one-time prizes and which of them are claimed. Posts "prize init" and "prize update".
class PrizeModel : public Model {
public:
    bool init() override;

    void syncFromServer();
    void parsePrize(JsonView state);
    void onTLoginPrizeDrawn(unsigned days);
    void onLevelPrizeDrawn(unsigned level);

    // New arrays, in table order; of the open prizes, those that can be claimed come first.
    engine::Array* getPrizeList() const { return m_prizes.get()->copy(); }
    engine::Array* getPrizeTipsList() const { return m_tips.get()->copy(); }
    engine::Array* getNotDrawnPrizeList() const;

    unsigned getTotalLoginDays() const { return m_loginDays; }
    bool isPrizeDrawn(const prize::PrizeItem* item) const;
    unsigned getQualifiedNum() const { return openPrizes(true).size(); }
    // Once true, it stays so.
    bool isDone();
    // The prize that "PRIZE_XUENV" names; true when there is none.
    bool isXueNvDrawn() const;

private:
    // The prizes and the level-up tips.
    void loadPrizeData();
    ArrayOf<prize::PrizeItem> openPrizes(bool qualified) const;

    ArrayOf<prize::PrizeItem> m_prizes;
    ArrayOf<prize::PrizeItemCheckerLevelTips> m_tips;
    unsigned m_levelClaims = 0, m_loginClaims = 0, m_loginDays = 0;
    bool m_done = false;
};
