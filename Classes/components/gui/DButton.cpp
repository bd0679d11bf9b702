#include "components/gui/DButton.h"

void DButtonSelect::bind(LayoutBinder& layout) {
    layout.member("m_pButton", m_pButton);
    layout.member("m_pMark", m_pMark);
}

// The mark is only a picture: it takes no touches from the button, and does not look disabled for it.
void DButtonSelect::onNodeLoaded() {
    if (!m_pMark) return;
    m_pMark->setDisabledImage(nullptr);
    m_pMark->setEnabled(false);
}

void DButtonSelect::setSelected(bool selected) {
    if (!m_pMark) return;
    if (selected) {
        m_pMark->selected();
    } else {
        m_pMark->unselected();
    }
}
