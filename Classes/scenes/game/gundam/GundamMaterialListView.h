#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/ListView.h"
#include "model/gundam/GundamMaterialInfo.h"

class GundamDelegate;

// One material of the list: its icon, grade and name; a tap opens its compose view.
class GundamMaterialCell : public engine::Node, public LayoutOwner {
public:
    static GundamMaterialCell* create() { return engine::make<GundamMaterialCell>(); }
    gundam::GundamMaterialInfo* getMaterialInfo() const { return m_material; }
    GundamDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GundamDelegate* delegate) { m_delegate = delegate; }
    // Hidden without one.
    void setMaterialInfo(gundam::GundamMaterialInfo* material);
    void updateView();

private:
    void bind(LayoutBinder& layout) override;
    void touchGundamMaterial();

    RefPtr<gundam::GundamMaterialInfo> m_material;
    GundamDelegate* m_delegate = nullptr;
    RefPtr<engine::Node> m_pContainer, m_pGrade;
    RefPtr<engine::Label> m_pName;
};

// Three materials to a row.
class GundamMaterialListCell : public ListCell {
public:
    static constexpr unsigned kPerRow = 3;

    void setListData(GundamDelegate* delegate, const std::array<gundam::GundamMaterialInfo*, kPerRow>& materials);

private:
    void bind(LayoutBinder& layout) override;

    std::array<RefPtr<GundamMaterialCell>, kPerRow> m_cells;
};

// The third tab: every material that can be composed, by grade.
class GundamMaterialListView : public DLayer {
public:
    static constexpr engine::Size kRow{640, 190};

    static GundamMaterialListView* create(GundamDelegate* delegate, engine::Size size);

    void onEnter() override;

private:
    bool init(GundamDelegate* delegate, engine::Size size);
    void fillCell(GundamMaterialListCell* cell, unsigned index);

    GundamDelegate* m_delegate = nullptr;
    ArrayOf<gundam::GundamMaterialInfo> m_materials;
    RefPtr<ListView<GundamMaterialListCell>> m_table;
};
