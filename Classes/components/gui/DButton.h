#pragma once

#include "components/LayoutOwner.h"

// The root of a button's nodes in a layout.
class DButton : public engine::Node, public engine::LayoutTarget {
public:
    static DButton* create() { return engine::make<DButton>(); }

    engine::MenuItemImage* getButton() const { return m_pButton; }

protected:
    void bind(LayoutBinder& layout) override { layout.member("m_pButton", m_pButton); }

private:
    RefPtr<engine::MenuItemImage> m_pButton;
};

// A button with a mark that shows whether it is chosen.
class DButtonSelect : public engine::Node, public engine::LayoutTarget {
public:
    static DButtonSelect* create() { return engine::make<DButtonSelect>(); }

    engine::MenuItemImage* getButton() const { return m_pButton; }
    void setSelected(bool selected);

private:
    void bind(LayoutBinder& layout) override;
    void onNodeLoaded() override;

    RefPtr<engine::MenuItemImage> m_pButton, m_pMark;
};
