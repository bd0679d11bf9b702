/*
 * Declares the fragment tab and its row. The list view owns the table and the fragments behind it,
 * and hands each cell its delegate and fragment as the cell is filled; the cell keeps a watch on
 * that fragment and opens previews through the delegate.
 */
#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "model/gundam/GundamInfo.h"

class DButton;
class GundamDelegate;

// A kind's fragments: the count held against the count that makes one, and the compose button once enough are held.
class GundamFragListCell : public ListCell {
public:
    GundamDelegate* getGundamDelegate() const { return m_delegate; }
    void setGundamDelegate(GundamDelegate* delegate) { m_delegate = delegate; }
    gundam::GundamFragInfo* getGundamFrag() const { return m_frag; }
    void setGundamFrag(gundam::GundamFragInfo* frag);
    void updateView();

private:
    void bind(LayoutBinder& layout) override;
    void onAvatarClick();
    void onComposeClick();

    // Null until the list fills the cell; without it a tap on the avatar does nothing.
    GundamDelegate* m_delegate = nullptr;
    Watched<gundam::GundamFragInfo> m_frag{this};
    RefPtr<engine::Node> m_pBgGrade, m_pAvatorContainer, m_pComposeNode, m_pNotEnoughSp, m_pComposedSp;
    RefPtr<engine::Label> m_pName, m_pNum;
    RefPtr<engine::MenuItem> m_pAvatarBtn;
    RefPtr<DButton> m_pComposeBtn;
};

// The second tab: the fragments held, by grade.
class GundamFragListView : public DLayer {
public:
    // Width and height of a row, as given to the table.
    static constexpr engine::Size kRow{640, 112};

    static GundamFragListView* create(GundamDelegate* delegate, engine::Size size);
    void updateView();

    void onEnter() override;

private:
    bool init(GundamDelegate* delegate, engine::Size size);
    void fillCell(GundamFragListCell* cell, unsigned index);

    GundamDelegate* m_delegate = nullptr;
    // Rows in display order: a cell's index is a position in this array.
    ArrayOf<gundam::GundamFragInfo> m_frags;
    RefPtr<ListView<GundamFragListCell>> m_table;
    RefPtr<engine::Label> m_empty;
};
