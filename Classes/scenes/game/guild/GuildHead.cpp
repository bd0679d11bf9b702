/*
 * Fills the guild header and builds the animation that shows a gain. The setters write straight
 * into labels that bind takes from the layout, so the layout has to be bound before the first of
 * them is called. Level progress goes through guildtext::progress, which yields the text and the
 * bar's fraction together so that the two agree. The notice labels are swapped for rich ones on
 * the first call of setNotice.
 */
#include "scenes/game/guild/GuildHead.h"

#include <fmt/format.h>

#include "armature/Armature.h"
#include "armature/Bone.h"
#include "components/DesignSize.h"
#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "components/gui/DProgressBar.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/RichLabel.h"
#include "model/guild/GuildActivities.h"

namespace {

// Nothing below refers to this object: what it does for the class and its layout happens in its
// constructor, so it has to stay although it looks idle.
const LayoutWidget<GuildHead> kWidget{"GuildHead", "ui/ccb/guild/guildHead"};

// Gives null when the layout's label is not a TtfLabel. The plain label is emptied after the rich
// one has been made from it.
engine::RichLabel* richInPlaceOf(engine::Label* plain) {
    auto* ttf = dynamic_cast<engine::TtfLabel*>(plain);
    if (!ttf) return nullptr;
    engine::RichLabel* rich = engine::RichLabel::replacing(ttf);
    ttf->setString("");
    return rich;
}

// A missing bone costs just this number: it is logged and the rest of the animation still plays.
void showGain(sp::Armature* armature, const char* bone, int amount) {
    sp::Bone* found = armature->getBone(bone);
    if (!found) return logWarning("jumpGuild has no bone {}", bone);
    auto* label = engine::BitmapLabel::create(fmt::format("+{}", amount), "fonts/warrior_value.fnt");
    // Anchored at the left edge, so a longer number grows to the right and the plus stays in
    // place.
    label->setAnchorPoint({0, 0.5f});
    found->replaceDisplayAt(label, 0);
}

}  // namespace

namespace guildtext {

std::string amountOrDashes(unsigned amount) { return amount ? fmt::format("{}", amount) : "--"; }

std::pair<std::string, float> progress(unsigned gathered, unsigned needed) {
    // Also keeps the division below from running with a zero divisor.
    if (!needed) return {"--/--", 1.0f};
    // Both are cast before dividing, since whole numbers would give 0 for any unfinished level: 30
    // of 120 gives "30/120" and 0.25.
    return {fmt::format("{}/{}", gathered, needed), static_cast<float>(gathered) / static_cast<float>(needed)};
}

}  // namespace guildtext

void GuildHead::bind(LayoutBinder& layout) {
    layout.member("guild_name", m_name);
    layout.member("guild_level", m_level);
    layout.member("guild_position", m_position);
    layout.member("guild_exp", m_exp);
    layout.member("guild_exp_bar", m_expBar);
    layout.member("guild_next_exp", m_nextExp);
    layout.member("guild_notice_0", m_notice0);
    layout.member("guild_notice_1", m_notice1);
}

void GuildHead::setName(const std::string& name) { m_name->setString(name); }
void GuildHead::setLevel(unsigned level) { m_level->setString(fmt::format("{}", level)); }
void GuildHead::setKnighthood(const std::string& title) { m_position->setString(title); }
void GuildHead::setUserExp(unsigned needed) { m_exp->setString(guildtext::amountOrDashes(needed)); }

void GuildHead::setGuildExp(unsigned gathered, unsigned needed, float duration) {
    auto [text, fraction] = guildtext::progress(gathered, needed);
    m_nextExp->setString(text);
    m_expBar->setPercent(fraction, duration);
}

void GuildHead::setNotice(engine::Array* notices) {
    if (!m_rich0) {
        m_rich0 = richInPlaceOf(m_notice0);
        m_rich1 = richInPlaceOf(m_notice1);
        if (!m_rich0 || !m_rich1) return;
    }
    m_rich0->setString("");
    m_rich1->setString("");
    ArrayOf<guild::GuildNotice> list(notices);
    if (list.empty()) return;
    // A single notice goes to the first line and leaves the second empty.
    if (list.size() == 1) return m_rich0->setString(list.at(0)->getMarquee());
    m_rich0->setString(list.at(1)->getMarquee());
    m_rich1->setString(list.at(0)->getMarquee());
}

// Gives null when the animation cannot be had, so the caller has to check before adding it to a
// scene.
sp::Armature* GuildExpEffect::getArmature(int exp, int contribution) {
    sp::Armature* armature = resources()->getUIAnimate("jumpGuild", sp::ZORDER);
    if (!armature) return nullptr;
    armature->setPosition(kDesignSize.center());
    showGain(armature, "exp", exp);
    showGain(armature, "cont", contribution);
    return armature;
}
