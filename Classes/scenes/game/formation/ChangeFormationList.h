#pragma once

#include "components/ListView.h"
#include "model/gundam/GundamInfo.h"
#include "model/warrior/WarriorCurInfo.h"

class WarriorTypeMark;

// An entry of the editor's lists: a hero off both line-ups, or a gundam that could lead the engineers.
class ChangeFormationListViewCell : public ListCell {
public:
    void setWarriorInfo(warrior::WarriorCurInfo* hero);
    void setGundamInfo(gundam::GundamInfo* gundam);
    unsigned getWarriorID() const { return m_hero ? m_hero->getWid() : 0; }
    unsigned getGundamID() const { return m_gundam ? m_gundam->getId() : 0; }
    // The id of what it shows, of either kind.
    unsigned getEntryId() const { return m_hero ? getWarriorID() : getGundamID(); }
    void setSelected(bool selected);
    void setChangeState(bool on);
    // Start decoding the pictures of an entry.
    static void preloadPictures(const warrior::WarriorCurInfo* hero);
    static void preloadPictures(const gundam::GundamInfo* gundam);

private:
    void bind(LayoutBinder& layout) override;
    void updateWarriorView();
    void updateGundamView();

    Watched<warrior::WarriorCurInfo> m_hero{this};
    Watched<gundam::GundamInfo> m_gundam{this};
    RefPtr<engine::Label> m_pPrice, m_pName, m_pWarriorName, m_pLevel;
    RefPtr<WarriorTypeMark> m_pWarriorTypeMark;
    RefPtr<engine::Node> m_pSelected, m_pCanChange, m_pUpLevel, m_pContainer;
    RefPtr<engine::Sprite> m_pGrade;
};

class ChangeFormationView;

// The editor's list under the slots: the heroes off both line-ups, or the gundams that could lead. Its marks follow
// the editing state of the page that holds it.
class ChangeFormationListView : public OnStage<engine::Node> {
public:
    enum Entries { kHeroes, kGundams };

    static ChangeFormationListView* create(Entries entries, ChangeFormationView* editor) {
        return engine::make<ChangeFormationListView>(entries, editor);
    }
    bool init(Entries entries, ChangeFormationView* editor);
    // Starts decoding the pictures of the entries that the list shows first.
    static void preloadPictures(Entries entries);
    void onEnter() override;
    void updateView() { m_table->setCount(m_entries.size()); }

    // Refills the entries and reloads.
    void onFormationJoined();
    // The entries as the models have them now, redrawn.
    void updateWarriorList() { onFormationJoined(); }
    void setChangeState(bool on);
    void resetChangeState();
    unsigned entryCount() const { return m_entries.size(); }

private:
    static void collect(Entries kind, engine::Array* entries);
    void fillCell(ChangeFormationListViewCell* cell, unsigned index);
    void touchCell(ChangeFormationListViewCell* cell, unsigned index);

    Entries m_kind = kHeroes;
    ChangeFormationView* m_editor = nullptr;
    ArrayOf<engine::Object> m_entries;
    RefPtr<ListView<ChangeFormationListViewCell>> m_table;
};
