/*
 * Turns a star's values into the texts, pictures and colours that the star screens share. The
 * functions keep no state, and each accepts a null star, giving a neutral result or leaving the
 * node's colour alone.
 */
#include "scenes/game/stars/StarLook.h"

#include <fmt/format.h>

#include <sstream>

#include "components/ResourceManager.h"
#include "engine/widget/Sprite.h"
#include "model/DataManager.h"
#include "model/stars/StarsModel.h"
#include "scenes/game/common/gui/Holder.h"
#include "utils/Lang.h"

namespace stars {

// The first nonzero stat wins: a kind with both attack and hp counts as an attack star.
StarPropType starMainPropType(const StarBaseInfo* base) {
    if (!base) return kStarPropNone;
    if (base->getAttack()) return kStarPropAttack;
    if (base->getDefence()) return kStarPropDefence;
    if (base->getHp()) return kStarPropHp;
    return kStarPropNone;
}

std::string formatStarValue(float value) {
    std::ostringstream stream;
    // The stream's default precision is six digits, so 1234567 comes out as "1.23457e+06" and is
    // then rewritten as "1234567".
    stream << value;
    std::string text = stream.str();
    // A large sum would come out in exponent form and be cut to its first digits; it is written whole.
    if (text.find('e') != std::string::npos) return fmt::format("{:.0f}", value);
    const std::size_t point = text.find('.');
    // Cuts and doesn't round: 2.999 becomes "2.99", while 12.5 is short enough to stay as it is.
    if (point != std::string::npos && text.size() > point + 3) text.resize(point + 3);
    return text;
}

std::string mainPropText(const StarCurInfo* star) {
    // The text takes a signed %d, so a larger unsigned value is held at INT_MAX and can't turn
    // negative.
    return localText("ADD%dP", star ? int(std::min<unsigned>(star->getProp(), INT_MAX)) : 0);
}

std::string addPropText(const StarCurInfo* star) {
    if (!star || star->getAddProp() <= 0) return "";
    return localText("Star%sAppProp", formatStarValue(star->getAddProp()));
}

std::string sumPropText(StarPropType prop, float sum) {
    // These three are flat amounts; the other stats use the percentage text.
    const bool plain = prop == kStarPropAttack || prop == kStarPropDefence || prop == kStarPropHp;
    return localText(plain ? "ADD%sP" : "Star%sAppProp", formatStarValue(sum));
}

void showStarIcon(engine::Node* holder, const StarCurInfo* star) {
    const StarBaseInfo* base = star ? star->getBaseInfo() : nullptr;
    fillHolder(holder, base ? resources()->getStarIcon(base->getType()) : nullptr);
}

void showStarQuality(engine::Node* holder, const StarCurInfo* star) {
    const StarBaseInfo* base = star ? star->getBaseInfo() : nullptr;
    fillHolder(holder, base ? resources()->getStarQuality(base->getQuality()) : nullptr);
}

void tintStarGrade(engine::Node* node, const StarCurInfo* star) {
    // With no star the node keeps its former colour.
    if (node && star) node->setColor(models()->getStarsModel()->getStarColorByGrade(star->getGrade()));
}

}  // namespace stars
