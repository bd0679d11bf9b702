#pragma once

#include "model/Model.h"
#include "model/wish/WishEvents.h"

namespace warrior {
class WarriorCurInfo;
}

namespace wish {

// One of the five places for a wished warrior.
class WishItem : public ValueObjcet {
public:
    WishItem(unsigned index, std::uint8_t vipLevel) : m_index(index), m_vipLevel(vipLevel) {}

    unsigned getIndex() const { return m_index; }
    // The level that unlocks it.
    std::uint8_t getVipLevel() const { return m_vipLevel; }
    bool isUnlocked() const;
    // 0 when it is empty.
    unsigned getWarriorId() const { return m_warriorId; }
    void setWarriorId(unsigned id) { m_warriorId = id; }

private:
    unsigned m_index;
    std::uint8_t m_vipLevel;
    unsigned m_warriorId = 0;
};

}  // namespace wish

// Wishes: draws for souls, paid with sky lights. Posts "wishes get", "wish update" and "wish res get".
class WishModel : public Model {
public:
    bool init() override;

    engine::Dictionary* getWishes() const { return m_slots; }
    wish::WishItem* getWishItem(unsigned index) const { return m_slots.at(index); }
    // As integers, the warriors whose souls the last wish won; they are added to the player's souls with the reply.
    engine::Array* getWishRes() const { return m_results; }
    bool isWarriorWished(unsigned warriorId) const;
    void setWish(unsigned index, const warrior::WarriorCurInfo* warrior);
    // A place's hero was chosen: the server hears of it on leaving.
    void setWarriorChanged() {
        m_warriorChanged = true;
        postNotification(kWishUpdate);
    }

    void syncFromServer();
    // Sends the wished warriors, if they changed since the last wish.
    void saveWishWarriors();
    // False, with nothing sent, without enough sky lights or with an unlocked slot that is empty.
    // What a wish needs: the light for one, and a hero in every open place.
    bool canWish() const;
    bool doWish(bool isTen, bool showTips);
    // Up to ten ten-wishes in a row, paid and announced together. A failure ends it with what was won so far.
    void doHundredWish();

    void wishesGet(JsonView args, JsonView data);
    void doWishComplete(JsonView args, JsonView data);

private:
    void onWishReply(JsonView args, JsonView reply);
    void abandonHundredWish();
    void settle();

    DictionaryOf<wish::WishItem> m_slots;
    ArrayOf<engine::Integer> m_results;
    bool m_warriorChanged = false;
    unsigned m_batchesLeft = 0;  // of the running hundred-wish, the one under way included
};
