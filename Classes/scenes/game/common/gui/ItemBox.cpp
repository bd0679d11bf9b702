/*
 * Binds the nodes of the item box layout to the members by name. It holds no display logic, so a
 * bound box shows the layout's own content.
 */
#include "scenes/game/common/gui/ItemBox.h"

#include "components/LayoutWidget.h"

namespace {

const LayoutWidget<ItemBox> kWidget{"ItemBox", "ui/ccb/common/itemBox"};

}  // namespace

void ItemBox::bind(LayoutBinder& layout) {
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pTouchEvent", m_pTouchEvent);
    layout.member("m_pName", m_pName);
    layout.member("m_pCount", m_pCount);
    layout.member("m_pNameBg", m_pNameBg);
}
