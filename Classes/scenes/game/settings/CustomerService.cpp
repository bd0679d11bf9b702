/*
 * Joins the shared gift-code box to the submit button of this page's layout; checking, sending and
 * emptying are left to giftcode.
 */
#include "scenes/game/settings/CustomerService.h"

#include "engine/widget/EditBox.h"
#include "engine/widget/MenuItem.h"
#include "scenes/game/settings/GiftCode.h"

bool CustomerService::init() {
    // The layout has to load first, because bind fills the members used below.
    if (!DLayer::init() || !addLayout("ui/ccb/settings/QA")) return false;
    m_pButtonSubmit->setCallback({this, &CustomerService::callBackSubmit});
    m_input = giftcode::addInput(m_pContainer, "", m_pButtonSubmit);
    return true;
}

void CustomerService::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pButtonSubmit", m_pButtonSubmit);
}

void CustomerService::callBackSubmit() { giftcode::submit(m_input, this); }
