#pragma once

#include "components/ListView.h"
#include "model/warrior/WarriorCurInfo.h"

class WarriorHeadSmall;
namespace gundam {
class GundamInfo;
}

// One head of a line-up's strip: a hero, a locked position, the gundam or the stars.
class FormationListViewCell : public ListCell {
public:
    enum Kind { kHero = 1, kGundam, kStars };

    void setType(Kind kind);
    void setLock(bool locked);
    void setUnLockInfo(int level);
    void setHighlight(bool lit);
    // An own hero, redrawn whenever it changes.
    void setWarriorInfo(warrior::WarriorCurInfo* hero);
    // Another line-up's hero, by its row and the picture that it wears; no row empties the head.
    void setWarriorInfo(const warrior::WarriorBaseInfo* base, unsigned avatarId);
    // The gundam that a line-up's engineers drive; null shows none.
    void setGundam(gundam::GundamInfo* gundam);
    // The player's own fighting gundam, followed while the head lives.
    void setGundamInfo();
    // Starts decoding the head of that gundam.
    static void preloadPictures(const gundam::GundamInfo* gundam);

private:
    void bind(LayoutBinder& layout) override;
    void refreshWarrior();
    void onFightingGundam();

    Watched<warrior::WarriorCurInfo> m_hero{this};
    RefPtr<gundam::GundamInfo> m_gundam;
    bool m_gundamShown = false;
    RefPtr<WarriorHeadSmall> m_pWarrior;
    RefPtr<engine::Node> m_pUnlock, m_pGundam, m_pContainer, m_pGundamLock, m_pGundamUnlock, m_pHighLight, m_pStars,
        m_pStarLock, m_pStarUnlock;
    RefPtr<engine::Label> m_pUnlockLevel;
    RefPtr<engine::Sprite> m_pGrade;
    RefPtr<engine::MenuItem> m_pSoundItem;
};

// The strip of heads under a line-up's pages, for the player's own line-up and for another's. Its owner counts and
// fills the heads and answers their taps; the strip keeps the lit head one place from its left edge.
class FormationListView : public engine::Node {
public:
    using Heads = ListView<FormationListViewCell>;
    static constexpr engine::Size kHeadSize{110, 150};

    static FormationListView* create(Heads::CellCallback fill, Heads::CellCallback touch) {
        return engine::make<FormationListView>(std::move(fill), std::move(touch));
    }
    bool init(Heads::CellCallback fill, Heads::CellCallback touch);
    void updateView(unsigned count, unsigned litHead);
    // Lights another head, the others as they were filled.
    void light(unsigned litHead);
    // Shows the heads at the strip's end for a moment, laid out, and goes back, so that the threads paint their texts'
    // glyphs before a turn brings them in. False while the strip moves, which leaves it as it is.
    bool layOutHeadsAhead();
    Heads* getView() const { return m_table; }

private:
    void scrollTo(unsigned litHead);

    RefPtr<Heads> m_table;
};
