#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "model/gundam/GundamInfo.h"

class DButton;
class GundamDelegate;

// A gundam's row: head, name, level, power, promotion, its skill's kind and who carries it.
class GundamCell : public ListCell {
public:
    gundam::GundamInfo* getGundam() const { return m_gundam; }
    GundamDelegate* getGundamDelegate() const { return m_delegate; }
    void setGundamDelegate(GundamDelegate* delegate) { m_delegate = delegate; }
    void setGundam(gundam::GundamInfo* gundam);
    virtual void updateView();

protected:
    void bind(LayoutBinder& layout) override;

    GundamDelegate* m_delegate = nullptr;
    Watched<gundam::GundamInfo> m_gundam{this};
    RefPtr<engine::Node> m_pBgGrade, m_pGrade, m_pEquipedNode, m_pFightSp, m_pHealSp, m_pUnequipedSp, m_pUpLevel,
        m_pInFormation, m_pAvatorContainer;
    RefPtr<engine::Label> m_pName, m_pLevel, m_pAbility, m_pEquiped;
};

// A row of the gundam list, which opens in place on its details, enhance, promote and decompose buttons.
class GundamListCell : public GundamCell {
public:
    bool getExploded() const { return m_exploded; }
    void setExploded(bool exploded) { m_exploded = exploded; }
    void setOnExplode(Callback<> onExplode) { m_onExplode = std::move(onExplode); }
    void updateView() override;
    void updatePos();

private:
    void bind(LayoutBinder& layout) override;
    void onAvatarClick();
    void onPromoteClick();
    void onEnhanceClick();
    void onDecomposeClick();
    void confirmDecompose();

    bool m_exploded = false;
    Callback<> m_onExplode;
    RefPtr<engine::Node> m_pRoot, m_pUpAvailable, m_pExplodeContainer;
    RefPtr<engine::MenuItem> m_pExplodeBtn, m_pAvatarBtn;
    RefPtr<DButton> m_pPromoteBtn, m_pEnhanceBtn, m_pDecomposeBtn;
};

// The first tab: the owned gundams, strongest first; one row at a time stands open.
class GundamListView : public DLayer {
public:
    static constexpr engine::Size kRow{640, 112}, kOpenRow{640, 205};

    static GundamListView* create(GundamDelegate* delegate, engine::Size size);
    void updateView();

    void onEnter() override;

private:
    bool init(GundamDelegate* delegate, engine::Size size);
    void fillCell(GundamListCell* cell, unsigned index);
    void onExplode(GundamListCell* cell);

    GundamDelegate* m_delegate = nullptr;
    ArrayOf<gundam::GundamInfo> m_gundams;
    // The open row follows its gundam through reloads.
    RefPtr<gundam::GundamInfo> m_selected;
    RefPtr<ListView<GundamListCell>> m_table;
    RefPtr<engine::Label> m_empty;
};
