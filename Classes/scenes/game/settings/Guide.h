#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"

namespace settings {
class GuideInfo;
}

// One entry of the guide: its title over its text.
class GuideCell : public ListCell {
public:
    void setGuideInfo(settings::GuideInfo* info);

private:
    void bind(LayoutBinder& layout) override;
    void updateView();

    RefPtr<settings::GuideInfo> m_info;
    RefPtr<engine::Label> m_pInfoTTF, m_pTitleTTF;
};

// The guide's entries, in table order.
class Guide : public DLayer, public LayoutOwner {
public:
    static Guide* create() { return engine::make<Guide>(); }
    bool init();

private:
    void bind(LayoutBinder& layout) override { layout.member("m_pContainer", m_pContainer); }
    void fillCell(GuideCell* cell, unsigned index);

    RefPtr<engine::Node> m_pContainer;
    RefPtr<ListView<GuideCell>> m_table;
};
