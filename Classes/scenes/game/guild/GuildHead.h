#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"

class DProgressBar;
namespace engine {
class Array;
class BitmapLabel;
class RichLabel;
}  // namespace engine
namespace sp {
class Armature;
}

// The guild header of the shop, quiz and tree pages: name and level, the player's title and what he still needs for
// the next, the guild's progress to its next level, and the two newest notices.
class GuildHead : public engine::Node, public LayoutOwner {
public:
    static GuildHead* create() { return engine::make<GuildHead>(); }

    void setName(const std::string& name);
    void setLevel(unsigned level);
    void setKnighthood(const std::string& title);
    // "--/--" and a full bar when nothing more is needed.
    void setGuildExp(unsigned gathered, unsigned needed, float duration);
    void setUserExp(unsigned needed);
    // Newest first; the newest of the two shows on the second line.
    void setNotice(engine::Array* notices);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_name, m_position;
    RefPtr<engine::BitmapLabel> m_level, m_exp, m_nextExp;
    RefPtr<DProgressBar> m_expBar;
    RefPtr<engine::Label> m_notice0, m_notice1;
    RefPtr<engine::RichLabel> m_rich0, m_rich1;
};

// The gain that a sign-in, an answer or a donation brings: guild experience and the player's contribution, each with
// a plus. The caller adds it, and removes it on its "complete".
namespace GuildExpEffect {
sp::Armature* getArmature(int exp, int contribution);
}

namespace guildtext {
// "--" for nothing, else the number.
std::string amountOrDashes(unsigned amount);
// Progress text and fraction of a level; "--/--" and 1 at the top.
std::pair<std::string, float> progress(unsigned gathered, unsigned needed);
}  // namespace guildtext
