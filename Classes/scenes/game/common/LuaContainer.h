#pragma once

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "components/SubView.h"
#include "model/alchemy/AlchemyDelegate.h"
#include "model/equip/EquipDelegate.h"
#include "model/item/InventoryDelegate.h"
#include "model/warrior/WarriorDelegate.h"
#include "scenes/game/gundam/GundamInfoView.h"
#include "scenes/game/stars/StarsDelegate.h"

class AlchemyInfoView;
class DressInfo;
class EquipInfoView;
class ItemInfoView;
class SkillInfoView;
class StarsInfoView;
class WarriorInfoView;

// The host of a screen that a script builds: the common background, a layer for the script's views (z 50) and one for
// the info views (z 100) above it, and the info views of heroes, skills, equipment, items, pills, dresses, gundams and
// stars, each made on first use and kept. Every view that it or its script shows is a child of the screen: the back key
// closes the top one (a script's view that takes the key itself hears it), and only then does the screen's own rule
// answer. The script starts on the first entry to the stage only, and hears "dealloc" through the node's script
// handler when the host goes.
class LuaContainer : public DLayer,
                     public WarriorDelegate,
                     public EquipDelegate,
                     public InventoryDelegate,
                     public AlchemyDelegate,
                     public BackKeyInterface,
                     public StarsDelegate,
                     public LayoutOwner {
public:
    static constexpr int kViewLayerZ = 50, kInfoLayerZ = 100;
    static constexpr const char* kBackground = "ui/ccb/common/bg";

    LuaContainer();
    ~LuaContainer() override;
    bool init();
    void onEnter() override;
    std::vector<std::string> layoutsAhead() const override { return {kBackground}; }

    // Each subclass starts its script here.
    virtual void runLua() = 0;

    void closeInfoView(WarriorViewType type) override;
    void closeInfoView(EquipViewType type) override;
    void showInfoView(WarriorViewType type, warrior::WarriorCurInfo* hero, engine::Object* sender) override;
    virtual void showInfoView(unsigned dressId);
    void showInfoView(EquipViewType type, equip::EquipCurInfo* piece, engine::Object* sender) override;
    void showInfoView(InventoryType type, item::ItemInfo* item, engine::Object* sender) override;
    virtual void showInfoView(alchemy::AlchemyCurInfo* pill, engine::Object* sender);
    void closeInfoView(InventoryType type) override;
    // A script's own view: on the view layer, else on the info layer; either is emptied first.
    virtual void showInfoView(engine::Node* view, bool onViewLayer = true);
    // Empties the view layer.
    virtual void closeInfoView();
    virtual void cacheMember(engine::Object* object);
    void closeInfoView(AlchemyViewType type) override;
    virtual void showInfoView(GundamInfoView::GundamInfoViewType type, gundam::GundamInfo* gundam,
                              engine::Object* sender);
    // Scripts reach every numbered close through this one, so it closes whatever info view is open.
    void closeInfoView(StarsViewType type) override;
    void showInfoView(StarsViewType type, stars::StarCurInfo* star, engine::Object* sender) override;

    engine::Node* getViewLayer() const { return m_pViewLayer; }
    engine::Node* getInfoLayer() const { return m_pInfoLayer; }

protected:
    // Hands the screen to its script as the global "this", under its script type, and requires the module. A module
    // that is already loaded runs again only if it took itself out of `package.loaded`.
    void runModule(const char* type, const char* module);
    // The back key, once no child is open, goes to the script as that event; but when the screen's module failed,
    // nobody would hear it, and the key leaves the screen, as it leaves one refused by name.
    void passBackKey(const EventName& event);

private:
    // Empties the info layer first unless told not to; a view already on it stays where it is.
    void putOnInfoLayer(engine::Node* view, bool emptyFirst = true);
    void emptyInfoLayer();

    RefPtr<engine::Node> m_pInfoLayer, m_pViewLayer;
    ArrayOf<engine::Object> m_pMemberCache;
    SubView<EquipInfoView> m_pEquipInfoView;
    SubView<ItemInfoView> m_pItemInfoView;
    SubView<WarriorInfoView> m_pWarriorInfoView;
    SubView<SkillInfoView> m_pSkillInfoView;
    SubView<DressInfo> m_pDressInfo;
    SubView<AlchemyInfoView> m_pAlchemyInfoView;
    SubView<GundamInfoView> m_pGundamInfoView;
    SubView<StarsInfoView> m_pStarsInfoView;
    bool m_bFirstEnter = true;
    bool m_moduleFailed = false;
};
