#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "components/SubView.h"
#include "model/match/MatchRecords.h"

class DButton;
class MatchModel;
class WarriorHeadSmall;
namespace item {
class ItemInfo;
}

// A player's portrait block in the bet popups.
class MatchPlay : public engine::Node, public LayoutOwner {
public:
    void upDataView(const std::string& name, unsigned level, unsigned portraitId, bool mirrored);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Node> m_pContainer;
    RefPtr<engine::Label> m_pLvTTF, m_pNameTTf;
};

// Both line-ups of a pairing, by battle position, over the popup that opened them.
class MatchFormation : public DLayer, public LayoutOwner {
public:
    static MatchFormation* create() { return engine::make<MatchFormation>(); }
    bool init();
    // The cross-server cup puts its own server's player on the left.
    void updateVSInfo(match::VSInfo* pairing, bool isServer);

private:
    void bind(LayoutBinder& layout) override;
    static void fill(const std::array<RefPtr<WarriorHeadSmall>, 9>& heads, const match::VSPlayer* player);

    RefPtr<match::VSInfo> m_pairing;
    std::array<RefPtr<WarriorHeadSmall>, 9> m_left, m_right;
};

// The bet on one pairing of the last eight: both players with their share of the bets, the bet item owned, the
// player's bet, the replay once decided and both line-ups.
class MatchDefaultBet : public DPopup, public LayoutOwner {
public:
    static MatchDefaultBet* create() { return engine::make<MatchDefaultBet>(); }
    bool init();
    virtual match::VSInfo* getVSInfo() const { return m_pairing; }
    virtual void setVSInfo(match::VSInfo* pairing);
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void updateVSInfo();
    void updateBetView();
    void updateReplay();
    void updateItemView();
    void updateItemCount();
    void updateRates();
    // The upper side of the drawn bracket is the left one.
    match::VSPlayer* left() const;
    match::VSPlayer* right() const;
    void doCupBet(unsigned finalNum, unsigned mid, unsigned betUser);
    void betOn(bool leftSide);
    void replay();
    void lookUp();

    Watched<match::VSInfo> m_pairing{this};
    Watched<item::ItemInfo> m_betItem{this};
    SubView<MatchFormation> m_formation;
    MatchModel* m_model = nullptr;
    RefPtr<MatchPlay> m_pPlay1, m_pPlay2;
    RefPtr<engine::Label> m_ItemTTF1, m_ItemTTF2, m_zhichiTTF1, m_zhichiTTF2, m_pNumTTf1, m_pNumTTf2, m_pTfItemCost,
        m_pTfItemHas, m_pNumTTF;
    RefPtr<engine::Node> m_pIsBet1, m_pIsBet2, m_pReplayMenu, m_liveSprite, m_replaySprite, m_pBetBtnLeft,
        m_pBetBtnRight;
    RefPtr<DButton> m_pBetBtn1, m_pBetBtn2;
};
