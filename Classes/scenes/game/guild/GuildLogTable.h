#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"

class GuildModel;
namespace engine {
class Array;
class RichLabel;
}  // namespace engine
namespace guild {
class GuildLog;
}

// One day of the guild's log: its date and its lines, newest first.
class GuildLogTableCell : public ListCell {
public:
    void setData(engine::Array* day);
    float getHeight() const { return m_height; }
    void setHeight(float height) { m_height = height; }

private:
    void bind(LayoutBinder& layout) override;

    float m_height = 0;
    bool m_colored = false;
    RefPtr<engine::Node> m_pSelfBj, m_pTextBg;
    RefPtr<engine::Label> m_pGuildName;
    RefPtr<engine::RichLabel> m_pText;
};

// The guild's history, a row a day, asked for anew on every visit.
class GuildLogTable : public DLayer {
public:
    static GuildLogTable* create(engine::Size size) { return engine::make<GuildLogTable>(size); }
    bool init(engine::Size size);
    void onEnter() override;
    void updateView();

private:
    void fillCell(GuildLogTableCell* cell, unsigned index);
    engine::Size rowSize(unsigned index) const;

    GuildModel* m_model = nullptr;
    RefPtr<ListView<GuildLogTableCell>> m_table;
};

// The line of one log entry, with its time; empty for a kind that has none.
std::string guildLogLine(const guild::GuildLog* entry);
