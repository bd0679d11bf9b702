#pragma once

#include "components/LayoutOwner.h"
#include "utils/Core.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace prize {
class PrizeItem;
}

// The award of a prize as its row and the level-up popup show it: the icon, its grade frame and marks, its name,
// count and the prize's description.
struct PrizeAward {
    void bind(LayoutBinder& layout);
    // An award of a kind without a look keeps only the reset: no icon, frame or marks.
    void show(const prize::PrizeItem* prize);

    RefPtr<engine::Node> m_pContainer, m_pAmountContainer;
    RefPtr<engine::Sprite> m_pBgGrade, m_pSoulMark, m_pDressMark;
    RefPtr<engine::Label> m_pName, m_pAmount, m_pDesc;
};
