/*
 * Keeps each piece in a list sorted by rank and, while it is worn, in a dictionary of slots for
 * its position. merge is the way in for server data: it finds the piece by id, then updates it or
 * creates it, and settles slot, order and events. Rank and place are read from the piece itself,
 * so after a change of grade, level or type checkOrder must run, and takeOff must run while the
 * piece still holds its old position and slot.
 */
#pragma once

#include <ranges>
#include <tuple>

#include "model/Lists.h"
#include "model/Model.h"

// The player's equipment or pills: a list in display order, and what each line-up position wears in its slots.
// Only pieces that have a configuration are kept.
template <class Piece>
class OwnedGear {
public:
    // Posted on the model, the model and the piece.
    struct Events {
        const char *list, *worn, *piece;
    };

    OwnedGear(Notification& model, Events events) : m_model(model), m_events(events) {}

    const ArrayOf<Piece>& list() const { return m_list; }
    Piece* find(unsigned id) const {
        return m_list.find([&](Piece* piece) { return piece->getId() == id; });
    }
    // Type 0 is any type, and id 0 excludes nothing.
    ArrayOf<Piece> ofType(int type, unsigned excludeId = 0) const {
        return except(excludeId, [&](Piece* piece) { return type == 0 || piece->getBaseInfo()->getType() == type; });
    }
    ArrayOf<Piece> ofGrade(int grade, unsigned excludeId) const {
        return except(excludeId, [&](Piece* piece) { return piece->getBaseInfo()->getGrade() == grade; });
    }

    // By slot; never null.
    engine::Dictionary* wornOn(unsigned positionId) const {
        // Asking about a new position stores an empty dictionary for it, so a later wear writes
        // into the one already handed out.
        if (!m_worn.contains(positionId)) m_worn.set(positionId, engine::Dictionary::create());
        return m_worn.at(positionId);
    }
    Piece* wornIn(unsigned positionId, unsigned slot) const { return DictionaryOf<Piece>(wornOn(positionId)).at(slot); }
    void wear(Piece* piece) {
        if (piece && piece->isEquiped() && piece->getBaseInfo())
            wornOn(piece->getPid())->setObject(piece, piece->getSlot());
    }
    // In a swap the slot may already hold the successor, which stays.
    void takeOff(Piece* piece) {
        if (piece && wornIn(piece->getPid(), piece->getSlot()) == piece)
            wornOn(piece->getPid())->removeObjectForKey(piece->getSlot());
    }

    void add(Piece* piece, bool notify) {
        // Pieces without a configuration stop here, because rank and the filters read getBaseInfo
        // without a check.
        if (!piece || !isKnown(piece)) return;
        insert(piece);
        if (notify) m_model.postNotification(m_events.list);
    }

    void checkOrder(Piece* piece, bool notify) {
        if (reinsert(m_list, piece, [this](Piece* moved) { insert(moved); }) && notify)
            m_model.postNotification(m_events.list);
    }

    // False when it is not owned.
    bool remove(unsigned id, bool notify) {
        // The reference keeps the piece alive while its slot and the list let go of it.
        RefPtr<Piece> piece = find(id);
        if (!piece) return false;
        if (piece->isEquiped()) {
            takeOff(piece);
            m_model.postNotification(m_events.worn);
        }
        m_list.remove(piece);
        if (notify) m_model.postNotification(m_events.list);
        return true;
    }

    // Applies one server object; the events of the piece and of the worn gear come after `delay` seconds.
    void merge(JsonView json, bool notifyOrder, float delay) {
        if (!json.isObject()) return;
        // Held by reference for the whole update, which may remove the piece from the list.
        if (RefPtr<Piece> piece = find(json["id"].asUInt())) return update(piece, json, notifyOrder, delay);
        Piece* piece = Piece::create();
        piece->parse(json);
        piece->setFlag(true);
        wear(piece);
        add(piece, notifyOrder);
        if (piece->isEquiped()) m_model.postNotification(m_events.worn, delay);
    }

    // Posts no event, and the pieces keep their own position and slot.
    void clear() {
        m_list.clear();
        m_worn.clear();
    }

private:
    static bool isKnown(Piece* piece) {
        if (!piece->getBaseInfo()) logWarning("gear {} is of an unknown kind", piece->getId());
        return piece->getBaseInfo() != nullptr;
    }

    // Negated so that ascending order puts high grades and levels first: grade 4, level 10, type 2
    // gives (-4, -10, 2), ahead of (-4, -9, 1). The cast comes before the minus because an
    // unsigned level would wrap.
    static auto rank(Piece* piece) {
        return std::tuple(-piece->getBaseInfo()->getGrade(), -static_cast<int>(piece->getLevel()),
                          piece->getBaseInfo()->getType());
    }

    template <class Predicate>
    ArrayOf<Piece> except(unsigned id, Predicate matches) const {
        return m_list.filter([&](Piece* piece) { return (id == 0 || piece->getId() != id) && matches(piece); });
    }

    // Among pieces of one rank, those of one name stand together.
    void insert(Piece* piece) {
        const auto own = rank(piece);
        // The range runs one past the last index, so the result can be read even when every piece
        // ranks ahead: with 3 pieces it is then 3.
        unsigned index = *std::ranges::partition_point(std::views::iota(0u, m_list.size() + 1), [&](unsigned at) {
            return at < m_list.size() && rank(m_list.at(at)) < own;
        });
        // Stops at the first piece of the same name, or at the end of the rank. With names A, A, B
        // from index 0, a new B goes to 2 and a new C to 3.
        while (index < m_list.size() && rank(m_list.at(index)) == own &&
               m_list.at(index)->getBaseInfo()->getName() != piece->getBaseInfo()->getName())
            ++index;
        m_list.insert(piece, index);
    }

    void update(Piece* piece, JsonView json, bool notifyOrder, float delay) {
        const auto place = [piece] { return std::pair(piece->getPid(), piece->getSlot()); };
        // Copied before parse overwrites them, as the old slot can't be found afterwards.
        const auto [oldPosition, oldSlot] = place();
        piece->parse(json);
        const bool known = isKnown(piece);
        const bool moved = place() != std::pair(oldPosition, oldSlot);
        // takeOff would look under the new place by now, so the old slot is emptied here, unless
        // another piece has already taken it.
        if ((moved || !known) && wornIn(oldPosition, oldSlot) == piece)
            wornOn(oldPosition)->removeObjectForKey(oldSlot);
        if (!known) {
            // The list event is posted here whatever notifyOrder says, since a piece disappears.
            remove(piece->getId(), true);
            return;
        }
        wear(piece);
        piece->postNotification(m_events.piece, delay);
        checkOrder(piece, notifyOrder);
        if (moved) m_model.postNotification(m_events.worn, delay);
    }

    // A reference, so the model must outlive this object.
    Notification& m_model;
    const Events m_events;
    ArrayOf<Piece> m_list;
    DictionaryOf<engine::Dictionary> m_worn;
};
