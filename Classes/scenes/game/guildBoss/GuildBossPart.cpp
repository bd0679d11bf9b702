/*
 * Gives the guild boss's pages and popups their common start and their way to the hub, and
 * shortens big numbers.
 */
#include "model/DataManager.h"
#include "scenes/game/guildBoss/GuildBossDelegate.h"
#include "utils/Lang.h"

bool GuildBossPart::initPart(const std::string& layout) {
    if (!DLayer::init() || !addLayout(layout)) return false;
    m_model = models()->getGuildBossModel();
    return true;
}

void GuildBossPart::navigate(GuildBossNav nav, engine::Object* object) {
    if (m_delegate) m_delegate->GuildBossNavigateTo(nav, object);
}

std::string tenThousands(std::uint64_t value) {
    // The division drops the remainder: 99999 stays whole, 129999 becomes 12 with the suffix.
    if (value > 99999) return fmt::format("{}{}", value / 10000, localText("TenThousand"));
    return fmt::format("{}", value);
}
