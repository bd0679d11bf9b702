#pragma once

#include "model/drop/Drop.h"
#include "model/drop/GlobalShowData.h"

// The awards of each reply, filed under its request's "uuid" until the game scene shows or discards them.
// These are for display only: the reply handler stores the awarded things in their own models.
class DropModel : public Model {
public:
    // Null for anything that is no award.
    drop::Drop* parseDrop(JsonView json) const;

    // These three replace the list of `seq`.
    engine::Array* resetDrop(unsigned seq);
    void addDrop(JsonView json, unsigned seq);
    void addDrops(JsonView array, unsigned seq);
    // Appends.
    void addDrop(drop::Drop* drop, unsigned seq);
    // Merges into the list of `seq`, as `inDrops` does, creating it when there is none.
    void mergeDrop(drop::Drop* drop, unsigned seq);
    // Merges the drop into an entry of the same thing, or else appends it.
    static void inDrops(drop::Drop* drop, engine::Array* list);

    bool hasDropArray(unsigned seq) const { return m_lists.contains(seq); }
    // The awards kept for a screen to show.
    unsigned waitingCount() const { return m_lists.size(); }
    // Takes the list out of the model; null when there is none.
    engine::Array* getDropArray(unsigned seq);
    void removeDrop(unsigned seq) { m_lists.remove(seq); }
    bool hasDropType(unsigned seq, drop::DropType type) const;

    // One line, such as "Coinsx200".
    static std::string dropContent(drop::Drop* drop);
    // Null for what the tables lack.
    static global::GlobalShowData* GetGlobalData(int type, unsigned id, std::uint64_t count);

private:
    DictionaryOf<engine::Array> m_lists;
};
