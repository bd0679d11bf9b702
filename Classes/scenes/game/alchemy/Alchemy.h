#pragma once

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "components/SubView.h"
#include "model/alchemy/AlchemyDelegate.h"
#include "scenes/game/alchemy/AlchemyMultiSelect.h"

class AlchemyEnhance;
class AlchemyInfoView;
class DTabView;

// Alchemy: the furnace and the pill bag in two tabs, and one view of a pill at a time in their place.
class Alchemy : public DLayer,
                public LayoutOwner,
                public AlchemyDelegate,
                public AlchemyMultiSelecteDelegate,
                public BackKeyInterface {
public:
    static Alchemy* create() { return engine::make<Alchemy>(); }
    // Starts decoding the pictures and reading the furnace's fire that the first opening shows.
    static void preloadPictures();
    bool init();

    void showInfoView(AlchemyViewType type, alchemy::AlchemyCurInfo* pill, engine::Object* sender) override;
    void closeInfoView(AlchemyViewType type) override;
    void setTabEnable(bool enable) override;
    void selectedAlchemys(engine::Array* pills) override;
    void onBackKey() override;

    void showAlchemyList();

private:
    void bind(LayoutBinder& layout) override { layout.member("m_pContainer", m_pContainer); }
    void showInContent(engine::Node* view);
    void showAlchemyInfo(alchemy::AlchemyCurInfo* pill);
    void showAlchemyEnhance(alchemy::AlchemyCurInfo* pill);
    void showDecompose();

    RefPtr<engine::Node> m_pContainer, m_content;
    RefPtr<DTabView> m_tabs;
    SubView<AlchemyInfoView> m_info;
    SubView<AlchemyEnhance> m_enhance;
    SubView<AlchemyMultiSelect> m_decompose;
};
