#pragma once

#include "model/Model.h"

namespace battle {

// One line of a story dialogue.
class BattleDialogInfo : public ValueObjcet {
public:
    // Columns 1 to 3 are the direction, the speaker and the text; a line without a direction is said on the left.
    BattleDialogInfo(const TableRow& row, std::string sound)
        : m_direction(row.text(1).empty() ? 1 : row.asInt(1)),
          m_warriorId(row.asUInt(2)),
          m_content(engine::replaceAll(row.text(3), "\\n", "\n")),
          m_sound(std::move(sound)) {}

    // The portrait's side: 1 left, 2 right.
    int getDirection() const { return m_direction; }
    unsigned getWarriorId() const { return m_warriorId; }
    const std::string& getContent() const { return m_content; }
    // The voice file; may be empty.
    const std::string& getSound() const { return m_sound; }

private:
    int m_direction;
    unsigned m_warriorId;
    std::string m_content, m_sound;
};

// Arrays of lines by the id of their dialogue.
using Dialogs = DictionaryOf<engine::Array>;

// The lines under that id; an empty array is stored when there are none yet.
inline engine::Array* createDialog(const Dialogs& dialogs, unsigned id) {
    if (!dialogs.contains(id)) dialogs.set(id, engine::Array::create());
    return dialogs.at(id);
}

}  // namespace battle
