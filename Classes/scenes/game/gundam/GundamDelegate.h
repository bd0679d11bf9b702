#pragma once

#include <array>

#include "components/BackKeyInterface.h"
#include "components/SubView.h"
#include "model/gundam/GundamInfo.h"
#include "model/item/InventoryDelegate.h"
#include "scenes/game/gundam/GundamInfoView.h"

class GundamDetailView;
class GundamEnhanceView;
class GundamMaterialComposeView;
class GundamMultiDecomposeView;
class GundamPromoteView;
class ItemInfoView;
class Observing;
namespace engine {
class Node;
}
namespace gundam {
class GundamMaterialInfo;
}

// The host of the gundam views: the detail, enhance, promote, material compose, item and decompose views, each made
// once and opened in the container as a child of its screen, with the way back from the item and compose views to the
// view they came from. The back key closes the top one, as it closes any child.
class GundamDelegate : public InventoryDelegate, public BackKeyInterface {
public:
    enum GundamViewType : int {
        kGundamViewNone = 0,
        kGundamViewInfo = 1,
        kGundamViewEnhance = 2,
        kGundamViewPromote = 4,
        kGundamViewCompose = 5,  // only as a way back
    };

    GundamDelegate();
    ~GundamDelegate() override;

    using InventoryDelegate::showInfoView;
    // The item view closes: back to the view that opened it.
    void closeInfoView(InventoryType type) override;
    virtual void showInfoView(GundamViewType type, gundam::GundamInfo* gundam,
                              GundamInfoView::GundamInfoViewType infoViewType);
    // A null material keeps the one shown; a non-zero `returnType` is where closing leads.
    virtual void showGundamMaterialCompose(gundam::GundamMaterialInfo* material, int count, GundamViewType returnType);
    virtual void closeGundamMaterialCompose();
    virtual void changeGundam(GundamInfoView* infoView, gundam::GundamInfo* gundam);
    virtual void showItemInfo(item::ItemInfo* item, GundamViewType returnType);
    virtual void showMultiDecoposeView();
    virtual engine::Node* getContainer() const { return m_container; }
    virtual void setContainer(engine::Node* container) { m_container = container; }

    gundam::GundamInfo* getGundam() const { return m_gundam; }

protected:
    // The view whose children the gundam views are: this one, unless it is a page of a screen.
    virtual Observing* viewHost();
    // Whether one of the views of the chain is open.
    bool hasOpenView() const;
    // Whether any gundam view is open, the batch decompose included.
    bool isCovered() const;
    // Takes every gundam view off the container.
    void closeAllViews();

private:
    void addToContainer(engine::Node* view, bool forBackKey = true);
    // Shows the gundam in the view, which the container takes when there is one.
    void addDetailView(GundamDetailView& view, gundam::GundamInfo* gundam);
    void endChain();
    // The views of the chain, the batch decompose aside.
    std::array<engine::Node*, 5> chainViews() const;

    RefPtr<gundam::GundamInfo> m_gundam;
    GundamViewType m_itemReturn = kGundamViewNone, m_composeReturn = kGundamViewNone;
    SubView<GundamInfoView> m_info;
    SubView<GundamEnhanceView> m_enhance;
    SubView<GundamPromoteView> m_promote;
    SubView<GundamMaterialComposeView> m_compose;
    SubView<ItemInfoView> m_itemInfo;
    SubView<GundamMultiDecomposeView> m_decompose;
    engine::Node* m_container = nullptr;
};
