#pragma once

#include "engine/base/RefPtr.h"

namespace engine {

// Holds objects to let go of at the end of later frames, so that freeing much at once, such as a finished battle's
// animation data, is spread over frames rather than stalling one. Main thread only.
void releaseLater(RefPtr<Object> object);
// Lets go of what `releaseLater` holds, oldest first, until `budgetMs` have passed; always at least one.
void releaseLaterWithin(double budgetMs);
// Lets go of all that it holds at once, for a count of what is left alive.
void releaseLaterNow();

}  // namespace engine
