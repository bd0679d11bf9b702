/*
 * Declares the chapter list of the team dungeon: a layer that shows chapters as rows of a ListView
 * and is itself a delegate for such rows. A row is the argument of both delegate calls, so the
 * receiver can read the chapter and the row number back from it. The layer's own link to the other
 * views is its TeamViewDelegate.
 */
#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "scenes/game/team/TeamDelegate.h"

class FriendsModel;
class TeamChapterCell;
namespace friends {
class ChapterInfo;
}

class TeamChapterCellDelegate {
public:
    virtual ~TeamChapterCellDelegate() = default;
    virtual void TeamChapterCellSelected(TeamChapterCell* cell) = 0;
    virtual void TeamChapterCellViewItem(TeamChapterCell* cell) = 0;
};

// A chapter: its name, scene and main drop, whether today's run is free or needs a reset, and the new mark.
class TeamChapterCell : public ListCell {
public:
    static constexpr const char* kLayout = "ui/ccb/team/teamChapterCell";
    static constexpr engine::Size kSize{600, 176};

    void setDelegate(TeamChapterCellDelegate* delegate) { m_delegate = delegate; }
    void setData(friends::ChapterInfo* chapter);
    friends::ChapterInfo* getData() const { return m_data; }
    void setNew(bool isNew);
    unsigned getRow() const { return m_row; }
    void setRow(unsigned row) { m_row = row; }

private:
    void bind(LayoutBinder& layout) override;
    void showDrop(unsigned type, unsigned id);

    WeakRef<TeamChapterCellDelegate> m_delegate;
    // Held by a counted reference, while the delegate above is a weak one: a row keeps its chapter
    // alive, but not the list that it reports to.
    RefPtr<friends::ChapterInfo> m_data;
    unsigned m_row = 0;
    RefPtr<engine::Node> m_pNodeBG, m_pNodeDropContainer, m_pNodeFree, m_pNodePayed, m_pNodeNew;
    RefPtr<engine::Label> m_pTTFName;
    RefPtr<engine::Sprite> m_pRgbaColor;
};

// The chapters cleared so far and the next one, and the button of the help rewards.
class TeamChapter : public DLayer, public LayoutOwner, public TeamChapterCellDelegate {
public:
    static constexpr const char* kLayout = "ui/ccb/team/teamChapter";

    static TeamChapter* create() { return engine::make<TeamChapter>(); }
    bool init();
    void setDelegate(TeamViewDelegate* delegate) { m_delegate = delegate; }

    void onEnter() override;
    void updateView();
    void updateRewardBtn();
    unsigned getRowCount() const;
    void TeamChapterCellSelected(TeamChapterCell* cell) override;
    void TeamChapterCellViewItem(TeamChapterCell* cell) override;

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(TeamChapterCell* cell, unsigned row);
    void getReceiveBtnCallBack();

    WeakRef<TeamViewDelegate> m_delegate;
    FriendsModel* m_model = nullptr;
    RefPtr<engine::Node> m_pNodeContainer, m_pNewBg;
    RefPtr<engine::MenuItem> m_helpBtn;
    RefPtr<ListView<TeamChapterCell>> m_table;
    RefPtr<engine::Array> m_chapters = engine::Array::create();
    // Signed, unlike the row number of a cell, so that -1 can lie outside the range of rows. Take
    // care when comparing it with getRow(): converted to unsigned, -1 becomes the largest value.
    int m_row = -1;
};
