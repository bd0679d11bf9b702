#pragma once

#include "engine/layout/LayoutDocument.h"
#include "tools/pack/layout/Styles.h"

namespace pack {

// Adds every <Timeline> below the root. Styles may declare one several times; the first counts.
void declareTimelines(const Tag& root, engine::LayoutDocument& document);

// Adds the tracks of one <Keys>, and lengthens their timeline to hold them.
void addTracks(Tag keys, const Styles& styles, engine::LayoutDocument& document, engine::LayoutElement& element);

}  // namespace pack
