#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"

namespace otherFormation {
struct GundamEFInfo;
}

// One position of an engineer line-up, read-only: the player's own by its index, or another line-up's entry.
class GundamEngineerFItem : public engine::Node, public LayoutOwner {
public:
    static GundamEngineerFItem* create() { return engine::make<GundamEngineerFItem>(); }
    // Starts decoding the pictures of the player's engineers, which the editor's engineer places show too.
    static void preloadPictures();

    // Takes the index of the touched position.
    void setOnTouch(Callback<unsigned> onTouch) { m_onTouch = std::move(onTouch); }
    // The player's own unlocked position of that index; a position still locked names its level.
    void setIndex(unsigned index);
    void updateView();
    // Another line-up's engineer, or an empty position for an entry without a hero.
    void updateView(const otherFormation::GundamEFInfo* entry);

    void setLock(bool locked);
    void setEmpty(bool empty);

private:
    void bind(LayoutBinder& layout) override;
    void showHero(unsigned wid, unsigned avatarId, unsigned upLevel);
    void touchEngineerItem();

    int m_index = -1;
    Callback<unsigned> m_onTouch;
    RefPtr<engine::Node> m_pDefaultEngineer, m_pUnlock, m_pNameBg, m_pGrade, m_pContainer, m_pUpLevel;
    RefPtr<engine::Label> m_pName;
    RefPtr<engine::MenuItem> m_pTouchMenu;
};
