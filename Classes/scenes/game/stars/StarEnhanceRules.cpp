/*
 * Tells apart the two reasons why a star can't rise: no further enhancement exists, or the
 * player's level holds it back.
 */
#include "scenes/game/stars/StarEnhanceRules.h"

#include "components/BaseTips.h"
#include "model/DataManager.h"
#include "model/stars/StarsModel.h"
#include "utils/Lang.h"

namespace stars {

bool isAtLastLevel(const StarCurInfo* star) {
    const StarsModel* model = models()->getStarsModel();
    return star && star->getLv() == model->getMaxEnhanceLv() && !model->getNewxEnhance();
}

// A null star, or one at the final level, gives false without any message.
bool refuseAtLevelCap(const StarCurInfo* star) {
    const StarsModel* model = models()->getStarsModel();
    if (!star || star->getLv() != model->getMaxEnhanceLv()) return false;
    const StarEnhanceInfo* next = model->getNewxEnhance();
    if (!next) return false;
    tips()->error(localText("Star%dEnhance%dTips", int(next->getUlv()), int(next->getLv())));
    return true;
}

}  // namespace stars
