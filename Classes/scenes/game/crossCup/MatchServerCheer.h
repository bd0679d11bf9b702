#pragma once

#include "components/DPopup.h"
#include "components/ListView.h"
#include "components/SubView.h"
#include "model/matchserver/MatchServerRecords.h"

class DButton;
class MatchFormation;
class MatchPlay;
class MatchServerModel;

// Cheering for a pairing with a player of the own server: the cheers and bonus of each side, one or ten cheers for
// cheer items, the player's own cheer total towards the next reward tier.
class MatchServerCheer : public DPopup, public LayoutOwner {
public:
    static MatchServerCheer* create() { return engine::make<MatchServerCheer>(); }
    bool init();
    void setData(match::VSInfo* pairing);
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void updateCheerTime();
    void help(unsigned times, const char* itemsKey);
    void lookItem();

    RefPtr<match::VSInfo> m_pairing;
    SubView<MatchFormation> m_formation;
    MatchServerModel* m_model = nullptr;
    RefPtr<engine::Node> m_pTwo, m_pOwn1, m_pOwn2, m_pOne, m_pGift1, m_pGift2, m_pGift3, m_pCheerInfo;
    RefPtr<MatchPlay> m_pPlay1, m_pPlay2, m_pOnePlay1, m_pOnePlay2;
    RefPtr<engine::Label> m_pServerTTF1, m_pServerTTF2, m_pPOPTTF, m_pPOPTTF1, m_pAddTTF, m_pAddTTF1,
        m_pOneServerTTF1, m_pOneServerTTF2, m_pOnePOPTTF, m_pOnePOPTTF1, m_pOneAddTTF, m_pOneAddTTF1, m_pLimitTTF,
        m_ItemTTF1, m_ItemTTF2, m_pNumOneTTf, m_pNumTenTTf, m_pTimeTTf, m_pNumTTf;
    RefPtr<DButton> m_pHelpButton, m_pHelpTenButton;
};

// A tier's title row: its gift and the cheers it needs.
class MatchRewardTitleCell : public ListCell {
public:
    void updateCellView(unsigned tier);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Node> m_pGift1, m_pGift2, m_pGift3;
    RefPtr<engine::Label> m_pNumTTF;
};

// One reward of a tier.
class MatchRewardCell : public ListCell {
public:
    void updateCellView(const marchServer::MatchServerConfig* row);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_pNum, m_pName;
    RefPtr<engine::Node> m_pContainer;
};

// The rewards of the three cheer tiers of a stage; closing it cheers on.
class MatchRewardView : public DPopup, public LayoutOwner {
public:
    static MatchRewardView* create() { return engine::make<MatchRewardView>(); }
    bool init();
    virtual match::VSInfo* getVsInfo() const { return m_pairing; }
    virtual void setVsInfo(match::VSInfo* pairing) { m_pairing = pairing; }
    // Each tier's title, then its rows; a tier without rows shows its title alone.
    void updateView(const ArrayOf<marchServer::MatchServerConfig>& rows);

private:
    struct Row {
        unsigned tier;  // 1 to 3
        RefPtr<marchServer::MatchServerConfig> reward;  // null for the tier's title
    };

    void bind(LayoutBinder& layout) override;
    void close();

    RefPtr<match::VSInfo> m_pairing;
    std::vector<Row> m_rows;
    RefPtr<ListView<ListCell>> m_table;
    RefPtr<engine::Node> m_pContainer;
};
