#include "components/gui/DButton.h"

void DButtonSelect::bind(LayoutBinder& layout) {
    layout.member("m_pButton", m_pButton);
    layout.member("m_pMark", m_pMark);
}

void DButtonSelect::setSelected(bool selected) {
    if (!m_pMark) return;
    if (selected) {
        m_pMark->selected();
    } else {
        m_pMark->unselected();
    }
}
