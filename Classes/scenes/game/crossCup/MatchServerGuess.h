#pragma once

#include <vector>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/match/MatchRecords.h"

class DSlideView;
class MatchBetMenu;
class MatchDelegate;
class MatchServerModel;
class MatchUserHead;

// The pairings of one round of the cross-server last eight, with the players' servers and the player's bets.
class MatchServerGuessView : public DLayer, public LayoutOwner {
public:
    // Null for a stage without a page.
    static MatchServerGuessView* create(match::MatchFinalCat stage, MatchDelegate* delegate);
    bool init(match::MatchFinalCat stage);
    void setDelegate(MatchDelegate* delegate) { m_delegate = delegate; }
    void setData(const ArrayOf<match::VSInfo>& pairings);
    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    virtual void updateVSInfo();
    virtual void updateBetInfo();
    void betCallBack(unsigned index);
    void reset();
    match::VSInfo* pairingAt(unsigned index) const;

    match::MatchFinalCat m_stage = 8;
    MatchServerModel* m_model = nullptr;
    MatchDelegate* m_delegate = nullptr;
    ArrayOf<match::VSInfo> m_pairings;
    std::vector<RefPtr<MatchUserHead>> m_heads;
    std::vector<RefPtr<MatchBetMenu>> m_bets;
};

class MatchServerGuessView8 : public MatchServerGuessView {
public:
    bool init() { return MatchServerGuessView::init(8); }
};

class MatchServerGuessView4 : public MatchServerGuessView {
public:
    bool init() { return MatchServerGuessView::init(4); }
};

class MatchServerGuessView2 : public MatchServerGuessView {
public:
    bool init() { return MatchServerGuessView::init(2); }
};

// The cross-server last eight on three pages, with each round's fight hour.
class MatchServerGuessListView : public DLayer, public LayoutOwner {
public:
    static MatchServerGuessListView* create(MatchDelegate* delegate) {
        return engine::make<MatchServerGuessListView>(delegate);
    }
    bool init(MatchDelegate* delegate);
    void setViewData(engine::Array* list);
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    ArrayOf<match::VSInfo> getVSListByFinalNum(match::MatchFinalCat stage) const;

    RefPtr<engine::Label> m_pTfTimes, m_pTfNum, m_pTfTime8, m_pTfTime4, m_pTfTime2;
    RefPtr<engine::Node> m_pTxtNode, m_pTitleNode;
    ArrayOf<match::VSInfo> m_list;
    std::vector<RefPtr<MatchServerGuessView>> m_pages;
    RefPtr<DSlideView> m_slides;
    MatchDelegate* m_delegate = nullptr;
    MatchServerModel* m_model = nullptr;
};
