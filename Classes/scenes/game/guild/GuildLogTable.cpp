/*
 * Turns the guild's log into rows, one for a day, each holding the lines of that day's entries
 * joined into a single text. Entering the page requests the log and observes the model, and
 * updateView sets the row count from the days held. The table asks rowSize for the height and
 * fillCell for the contents, and both read the same day from the model. guildLogLine words a
 * single entry by its type.
 */
#include "scenes/game/guild/GuildLogTable.h"

#include "engine/base/Text.h"
#include "engine/widget/RichLabel.h"
#include "model/DataManager.h"
#include "model/guild/GuildEvents.h"
#include "model/guild/GuildModel.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

using namespace guild;

namespace {

constexpr float kRowWidth = 640, kLineHeight = 24, kRowMargin = 76, kMissingRow = 10;
constexpr float kPanelWidth = 580, kTextMargin = 35, kTextBgX = -7, kTextBgAbove = 6;

// Names are players' own: they must not open markup of their own.
std::string name(const std::string& text) { return engine::escapeMarkup(text); }

}  // namespace

std::string guildLogLine(const GuildLog* entry) {
    const std::string time = TimeUtil::formatTime(entry->getTs(), "%H:%M:%S");
    // The type decides which class the parameters are cast to, without a check at run time, so
    // type and parameters have to be stored as a matching pair.
    GuildLogBase* params = entry->getParams();
    switch (entry->getType()) {
    case 1: return localText("%s%s%sGuildJoin", time, "", name(static_cast<GuildLogJoin*>(params)->getusername()));
    case 2: return localText("%s%s%sGuildOut", time, "", name(static_cast<GuildLogOut*>(params)->getoutname()));
    case 3: {
        auto* kick = static_cast<GuildLogKick*>(params);
        // The order is fixed by the text key: first the one who acted, then the one put out.
        return localText("%s%s%sGuild%sKick", time, "", name(kick->getactname()), name(kick->getoutname()));
    }
    case 4: return localText("%s%sGuildUp%dLv", time, "", static_cast<GuildLogUp*>(params)->getnewlv());
    case 5: {
        auto* rename = static_cast<GuildLogChangeName*>(params);
        // The new name comes before the old one.
        return localText("%s%s%sGuild%sChangeName", time, "", name(rename->getnewName()), name(rename->getoldName()));
    }
    case 6: return localText("%s%sGuild%dDragon", time, "", static_cast<GuildLogDragon*>(params)->getrank());
    case 7: return localText("%s%sGuild%dUpKing", time, "", static_cast<GuildLogUpKing*>(params)->getnewlv());
    case 8: return localText("%s%sGuild%dUpKnight", time, "", static_cast<GuildLogUpKnight*>(params)->getnewlv());
    default: return {};
    }
}

void GuildLogTableCell::bind(LayoutBinder& layout) {
    layout.member("m_pSelfBj", m_pSelfBj);
    layout.member("m_pGuildName", m_pGuildName);
    layout.member("m_pText", m_pText);
    layout.member("m_pTextBg", m_pTextBg);
}

void GuildLogTableCell::setData(engine::Array* day) {
    // Done once for a cell, as cells are filled again for other days: a second pass would read
    // back the white set here and lose the layout's colour.
    if (!m_colored) {
        // The layout's colour is the text's, so that coloured names keep theirs.
        m_colored = true;
        m_pText->setFontFillColor(m_pText->getColor());
        m_pText->setColor(engine::kWhite);
    }
    std::string lines;
    unsigned date = 0;
    for (GuildLog* entry : ArrayOf<GuildLog>(day)) {
        // The date is tested as well because a line may be empty. If the first entry is of an
        // unknown kind, the second still starts on a new line, so the number of lines matches the
        // entry count that rowSize uses.
        if (!lines.empty() || date) lines += "\n";
        lines += guildLogLine(entry);
        date = entry->getTs();
    }
    // Height 0 leaves the text free to grow at its fixed width. The order matters: size, then
    // text, then measuring the result below.
    m_pText->setDimensions({m_pText->getDimensions().width, 0});
    m_pText->setString(lines);
    // The heading takes its date from the last entry; a day without entries gets an empty one.
    m_pGuildName->setString(date ? TimeUtil::formatTime(date, "%Y-%m-%d") : std::string());
    // A text 72 high gives a panel of 107, with the text background placed at 113.
    m_height = m_pText->getContentSize().height + kTextMargin;
    m_pSelfBj->setContentSize({kPanelWidth, m_height});
    m_pTextBg->setPosition({kTextBgX, m_height + kTextBgAbove});
}

bool GuildLogTable::init(engine::Size size) {
    if (!DLayer::init()) return false;
    setContentSize(size);
    m_model = models()->getGuildModel();
    m_table = ListView<GuildLogTableCell>::create(size, [this](unsigned row) { return rowSize(row); }, {});
    m_table->addKind<GuildLogTableCell>("ui/ccb/guild/guildLogCell", {this, &GuildLogTable::fillCell});
    addChild(m_table);
    return true;
}

void GuildLogTable::onEnter() {
    DLayer::onEnter();
    httpClient()->guildLog();
    // Refresh::now draws the log that the model already holds, so the page is not blank while the
    // request is under way.
    observe(m_model, kGuildGetLog, &GuildLogTable::updateView, Refresh::now);
}

// The model has to return an array here, even if an empty one.
void GuildLogTable::updateView() { m_table->setCount(m_model->getGuildLog()->count()); }

engine::Size GuildLogTable::rowSize(unsigned index) const {
    auto* day = dynamic_cast<engine::Array*>(m_model->getGuildLog()->objectAtIndex(index));
    // Three entries take 24 * 3 + 76 = 148. An element that is not an array gets a thin row of 10,
    // whose cell fillCell hides.
    return {kRowWidth, day ? kLineHeight * float(day->count()) + kRowMargin : kMissingRow};
}

void GuildLogTable::fillCell(GuildLogTableCell* cell, unsigned index) {
    auto* day = dynamic_cast<engine::Array*>(m_model->getGuildLog()->objectAtIndex(index));
    cell->setVisible(day != nullptr);
    if (day) cell->setData(day);
}
