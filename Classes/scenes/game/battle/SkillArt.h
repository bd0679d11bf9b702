#pragma once

#include <limits>
#include <string>

#include "model/battle/SkillPresentation.h"
#include "model/skill/Skill.h"

// A start time this close to 0 means now.
inline bool isNow(float t) {
    return t < std::numeric_limits<float>::epsilon() && t > -std::numeric_limits<float>::epsilon();
}

// The skeleton that the battle loads a presentation's armatures under: that of the presentation's own skill row.
inline std::string skillSkeleton(const battle::Skill* presentation) {
    return presentation->skill_info->getSkeletonName();
}
