#pragma once

#include "components/DPopup.h"
#include "components/ListView.h"
#include "model/stars/StarInfo.h"
#include "scenes/game/stars/StarCard.h"
#include "scenes/game/stars/StarSelecteDelegate.h"

class DButton;

// A star's row in the picker and in the decomposition list: its card and a check.
class StarSelectViewCell : public ListCell {
public:
    // The star is never null; the row does not follow its changes.
    void setData(stars::StarCurInfo* star);
    stars::StarCurInfo* getData() const { return m_star; }
    void setSelected(bool selected);
    void setDelegate(StarListTableDelegate* owner) { m_owner = owner; }

private:
    void bind(LayoutBinder& layout) override;
    void onSelectClick();

    RefPtr<stars::StarCurInfo> m_star;
    StarListTableDelegate* m_owner = nullptr;
    StarCard m_card;
    RefPtr<engine::MenuItem> m_pSelectButton;
};

// Picks one star of a side that is in the bag, for a slot of the constellation. It refuses a fifth star of one type on
// a side, and a star that needs more power than the side has left with what the replaced star frees.
class StarSelectView : public DPopup, public LayoutOwner, public StarListTableDelegate {
public:
    static constexpr unsigned kMostOfAType = 4;

    static StarSelectView* create() { return engine::make<StarSelectView>(); }
    bool init();

    // The opener sets these before each showing.
    void setDelegate(StarSelecteDelegate* owner) { m_owner = owner; }
    StarSelecteDelegate* getDelegate() const { return m_owner; }
    void setPType(stars::StarPType side) { m_side = side; }
    stars::StarPType getPType() const { return m_side; }
    // The power that the star being replaced frees; 0 for an empty slot.
    void setNeed(unsigned need) { m_need = need; }
    unsigned getNeed() const { return m_need; }

    void upData();
    void setSelectedCell(StarSelectViewCell* cell) override;
    int getSelected() const { return m_selected; }

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(StarSelectViewCell* cell, unsigned index);
    void confirmButtonCallBack();
    void cancelButtonCallBack();

    StarSelecteDelegate* m_owner = nullptr;
    stars::StarPType m_side = stars::kStarFront;
    unsigned m_need = 0;
    ArrayOf<stars::StarCurInfo> m_list;
    int m_selected = -1;
    RefPtr<ListView<StarSelectViewCell>> m_table;
    RefPtr<engine::Node> m_pContainer;
    RefPtr<DButton> m_pCancelButton, m_pConfirmButton;
};
