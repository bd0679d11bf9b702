/*
 * Previews a list of awards under a name, with both the OK and the close button ending the popup.
 * The name label comes from the layout, so setAwardName may be called only after a successful
 * init.
 */
#include "scenes/game/common/BoxPreviewView.h"

#include "components/gui/DButton.h"

void BoxPreviewView::bind(LayoutBinder& layout) {
    BaseAwardListView::bind(layout);
    layout.member("m_pButtonOK", m_pButtonOK);
    layout.member("m_pCloseButton", m_pCloseButton);
    layout.member("m_pButtonUse", m_pButtonUse);
    layout.member("m_pName", m_pName);
    layout.member("m_pUse", m_pUse);
    layout.member("m_pAmount", m_pAmount);
}

bool BoxPreviewView::addChildrenBeforeList() {
    if (!addLayout("ui/ccb/common/boxView")) return false;
    for (DButton* button : {m_pButtonOK.get(), m_pCloseButton.get()})
        button->getButton()->setCallback({this, &BoxPreviewView::doClosePopup});
    m_pName->setString("");
    // The elements of a braced list must share one type, hence the cast to Node*.
    for (Node* hidden : {static_cast<Node*>(m_pButtonUse), m_pUse.get(), m_pAmount.get()}) hidden->setVisible(false);
    return true;
}

void BoxPreviewView::setAwardName(const std::string& name) { m_pName->setString(name); }
