/*
 * Declares a layer that holds the container and button found in its layout, and the text box that
 * init adds, which the submit callback reads later.
 */
#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"

namespace engine {
class EditBox;
}

// The gift-code entry of the settings.
class CustomerService : public DLayer, public LayoutOwner {
public:
    static CustomerService* create() { return engine::make<CustomerService>(); }
    bool init();

private:
    void bind(LayoutBinder& layout) override;
    void callBackSubmit();

    RefPtr<engine::Node> m_pContainer;
    RefPtr<engine::MenuItem> m_pButtonSubmit;
    RefPtr<engine::EditBox> m_input;
};
