#pragma once

#include "model/InfoViewHost.h"
#include "model/stars/StarInfo.h"

enum StarsViewType : int { kStarsNone, kStarsInfo, kStarsEnhance, kStarsDecompose, kStarsSelete };

// The host of the star views: the details, the enhancement, the decomposition and the picker of a slot.
class StarsDelegate : public InfoViewHost<StarsViewType, stars::StarCurInfo> {};
