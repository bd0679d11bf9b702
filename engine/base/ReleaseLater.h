#pragma once

#include <functional>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

// Holds objects to let go of at the end of later frames, so that freeing much at once, such as a finished battle's
// animation data, is spread over frames rather than stalling one. Main thread only.
void releaseLater(RefPtr<Object> object);
// For what is done with but better freed after the frame under way, such as the screen that a navigation left: each
// object that nothing else holds goes dark to weak references at once, as at its death, all are let go of at the end
// of the next frame, and `then` runs at the end of the frame after, so that the two do not add up in one frame.
void retire(std::vector<RefPtr<Object>> objects, std::function<void()> then);
// Lets go of what was retired a frame ago, then of what `releaseLater` holds, oldest first, until `budgetMs` have
// passed; always at least one.
void releaseLaterWithin(double budgetMs);
// Lets go of all that it holds at once, for a count of what is left alive.
void releaseLaterNow();

}  // namespace engine
