#pragma once

#include "model/Model.h"

#include <cstdint>

namespace card {

using CardType = unsigned;
inline constexpr CardType kTenDraw = 4;

// One type of recruit draw. Posts "card info changed".
class CardInfo : public ValueObjcet {
public:
    explicit CardInfo(const TableRow& row)
        : m_type(row.asUInt(0)), m_coolDown(row.asUInt(2)), m_freeTimes(row.asUInt(3)) {}
    void update(JsonView state);

    CardType getType() const { return m_type; }
    // Seconds between free draws; 0 when there are none.
    unsigned getCD() const { return m_coolDown; }
    // Free draws granted, those left, and the time of the last.
    unsigned getFreeTimes() const { return m_freeTimes; }
    unsigned getTimes() const { return m_times; }
    unsigned getTs() const { return m_lastFree; }
    bool getIsPaid() const { return m_paid; }
    void setIsPaid(bool paid) { m_paid = paid; }

    // After the player's discount.
    unsigned getPrice() const;
    std::int64_t getWaitTime() const;
    bool isCost() const { return m_coolDown == 0 || m_times == 0 || getWaitTime() > 0; }

private:
    CardType m_type;
    unsigned m_coolDown, m_freeTimes;
    unsigned m_times = 0, m_lastFree = 0, m_price = 0;
    bool m_paid = false;
};

}  // namespace card

// The recruit draws. Posts "card inited".
class LotteryModel : public Model {
public:
    bool init() override;

    // Fetches the state, unless it is there.
    void getCardInfo();
    void updateCard(JsonView card);
    void updateCards(JsonView cards);

    card::CardInfo* getCardInfoByType(card::CardType type) const { return m_cards.at(type); }
    // Seconds until the next free draw, or until tomorrow if that is sooner.
    int getMinCD() const;

private:
    DictionaryOf<card::CardInfo> m_cards;
};
