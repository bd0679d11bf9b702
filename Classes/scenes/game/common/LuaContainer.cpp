/*
 * Hosts a screen built by a Lua script and shows the game's info views over it. The first onEnter
 * calls runLua, from which a subclass can use runModule to publish the screen to Lua and execute
 * its module. The showInfoView overloads mostly follow one path: tell the delegate base, open the
 * kept sub view, set its data, and place it through putOnInfoLayer. The matching closes empty the
 * info layer and then tell the base, except that closing a skill may lead back to its hero.
 */
#include "scenes/game/common/LuaContainer.h"

#include "engine/script/Lua.h"
#include "engine/script/ScriptEngine.h"
#include "scenes/game/alchemy/AlchemyInfoView.h"
#include "scenes/game/dress/DressInfo.h"
#include "scenes/game/equip/EquipInfoView.h"
#include "scenes/game/inventory/ItemInfoView.h"
#include "scenes/game/skill/SkillInfoView.h"
#include "scenes/game/stars/StarsInfoView.h"
#include "scenes/game/warrior/WarriorInfoView.h"

LuaContainer::~LuaContainer() {
    // The cached objects and the children go first, so the script hears "dealloc" when the screen
    // is already empty. The script engine may be gone by then, hence the test.
    m_pMemberCache.clear();
    removeAllChildren();
    if (engine::ScriptEngine* scripts = engine::ScriptEngine::current(); scripts && getScriptHandler()) {
        scripts->executeEvent(getScriptHandler(), "dealloc");
    }
}

// The layers are there from the start, so that a screen that a script made with `new` is usable.
LuaContainer::LuaContainer() {
    m_pViewLayer = engine::Node::create();
    addChild(m_pViewLayer, kViewLayerZ);
    m_pInfoLayer = engine::Node::create();
    addChild(m_pInfoLayer, kInfoLayerZ);
}

bool LuaContainer::init() { return DLayer::init() && addLayout(kBackground); }

void LuaContainer::onEnter() {
    DLayer::onEnter();
    // The exchange reads the flag and clears it in one step, so a later return to the stage does
    // not start the script again.
    if (!std::exchange(m_bFirstEnter, false)) return;
    RefPtr<LuaContainer> self = this;  // the script may navigate away at once
    runLua();
}

void LuaContainer::runModule(const char* type, const char* module) {
    engine::ScriptEngine* scripts = engine::ScriptEngine::current();
    // Failure is assumed until the module has run, so the early return for a missing engine also
    // leaves the back key with BackKeyInterface.
    m_moduleFailed = true;
    if (!scripts) return logError("no script engine for {}", module);
    scripts->clean();
    scripts->pushObject(this, type);
    // This pops the pushed object off the Lua stack. The global is shared by the whole Lua state,
    // so the next screen that runs a module replaces it.
    lua_setglobal(scripts->state(), "this");
    m_moduleFailed = scripts->executeScriptFile(module) != 0;
}

void LuaContainer::passBackKey(const EventName& event) {
    m_moduleFailed ? BackKeyInterface::onBackKey() : globalEvents()->postNotification(event);
}

// Each info view is a child of the screen, so that the back key and the screen's leaving close it through the base; as
// the last one closes, by whatever route, a skill opened later leads back to no hero.
void LuaContainer::putOnInfoLayer(engine::Node* view, bool emptyFirst) {
    // Opening the view again with new data lands here, and must not close and reopen what is
    // already showing.
    if (view->getParent() == m_pInfoLayer && isChildOpen(view)) return;
    const ChildPlace place{.parent = m_pInfoLayer, .zOrder = 0, .alone = emptyFirst};
    // Without emptying, the view joins whatever the layer already holds, and the hero callback
    // below is not attached.
    if (!emptyFirst) {
        openChild(view, place);
        return;
    }
    openInstead(view, place, [this] { WarriorDelegate::closeInfoView(kWarriorNone); });
}

void LuaContainer::emptyInfoLayer() { closeChildrenIn(m_pInfoLayer); }

void LuaContainer::showInfoView(WarriorViewType type, warrior::WarriorCurInfo* hero, engine::Object* sender) {
    // The base is told first, because closeInfoView later asks it for the previous view type and
    // the shown record.
    WarriorDelegate::showInfoView(type, hero, sender);
    if (type == kWarriorInfo) {
        m_pWarriorInfoView.open([&](WarriorInfoView& view) {
            view.m_delegate = this;
            view.setWarrior(hero);
            putOnInfoLayer(&view);
        });
    } else if (type == kSkillInfoView) {
        m_pSkillInfoView.open([&](SkillInfoView& view) {
            view.setDelegate(this);
            // The sender carries the skill's number as an Integer; a null sender or another type
            // gives 0.
            auto* skill = dynamic_cast<engine::Integer*>(sender);
            view.setSkillInfo(hero, skill ? unsigned(skill->getValue()) : 0);
            putOnInfoLayer(&view);
        });
    } else {
        emptyInfoLayer();
    }
}

// Back from a skill to the hero it was opened from.
void LuaContainer::closeInfoView(WarriorViewType type) {
    if (type == kSkillInfoView && WarriorDelegate::getPreviousViewType() == kWarriorInfo) {
        // The hero is held by a reference of its own, since showInfoView hands it back to the base
        // that supplied it. For example, opening kWarriorInfo, then kSkillInfoView, and closing
        // the latter shows the same hero again.
        RefPtr<warrior::WarriorCurInfo> hero = WarriorDelegate::getShownRecord();
        return showInfoView(kWarriorInfo, hero, nullptr);
    }
    emptyInfoLayer();
    WarriorDelegate::closeInfoView(type);
}

void LuaContainer::showInfoView(EquipViewType type, equip::EquipCurInfo* piece, engine::Object* sender) {
    EquipDelegate::showInfoView(type, piece, sender);
    // Any other type has no view here, so it only clears the layer.
    if (type != kEquipInfo) return emptyInfoLayer();
    m_pEquipInfoView.open(
        [&](EquipInfoView& view) {
            view.setDelegate(this);
            view.setEquip(piece);
            putOnInfoLayer(&view);
        },
        EquipInfoView::kTypeEnhanceOnly);
}

void LuaContainer::closeInfoView(EquipViewType type) {
    emptyInfoLayer();
    EquipDelegate::closeInfoView(type);
}

void LuaContainer::showInfoView(InventoryType type, item::ItemInfo* item, engine::Object* sender) {
    InventoryDelegate::showInfoView(type, item, sender);
    m_pItemInfoView.open([&](ItemInfoView& view) {
        view.setDelegate(this);
        view.setItemInfo(item);
        putOnInfoLayer(&view);
    });
}

void LuaContainer::closeInfoView(InventoryType type) {
    emptyInfoLayer();
    InventoryDelegate::closeInfoView(type);
}

void LuaContainer::showInfoView(alchemy::AlchemyCurInfo* pill, engine::Object* sender) {
    AlchemyDelegate::showInfoView(kAlchemyInfo, pill, sender);
    m_pAlchemyInfoView.open([&](AlchemyInfoView& view) {
        view.setDelegate(this);
        view.setAlchemy(pill);
        putOnInfoLayer(&view);
    });
}

void LuaContainer::closeInfoView(AlchemyViewType type) {
    emptyInfoLayer();
    AlchemyDelegate::closeInfoView(type);
}

void LuaContainer::showInfoView(unsigned dressId) {
    m_pDressInfo.open([&](DressInfo& view) {
        view.m_container = this;
        view.setDressId(dressId);
        putOnInfoLayer(&view);
    });
}

void LuaContainer::showInfoView(GundamInfoView::GundamInfoViewType type, gundam::GundamInfo* gundam, engine::Object*) {
    m_pGundamInfoView.open(
        [&](GundamInfoView& view) {
            view.setGundamInfo(gundam);
            putOnInfoLayer(&view, false);
        },
        type);
}

void LuaContainer::showInfoView(StarsViewType type, stars::StarCurInfo* star, engine::Object* sender) {
    StarsDelegate::showInfoView(type, star, sender);
    // The base has heard of the call by now, but without a star no view is opened or changed.
    if (!star) return;
    // This must be read before open, which makes the view on first use; showCloseOnly is thus
    // applied once, to the new view.
    const bool made = m_pStarsInfoView.kept();
    m_pStarsInfoView.open([&](StarsInfoView& view) {
        if (!made) view.showCloseOnly();
        view.setDelegate(this);
        view.setData(star);
        putOnInfoLayer(&view, false);
    });
}

void LuaContainer::closeInfoView(StarsViewType type) {
    emptyInfoLayer();
    StarsDelegate::closeInfoView(type);
}

void LuaContainer::showInfoView(engine::Node* view, bool onViewLayer) {
    engine::Node* layer = onViewLayer ? m_pViewLayer.get() : m_pInfoLayer.get();
    // A view that the game shows elsewhere (a header, the navigation, another screen) is not the script's to move.
    if (view && view->getParent() && view->getParent() != layer) {
        return logError("a script's info view is shown elsewhere already");
    }
    // A null view is allowed and just leaves the chosen layer empty.
    closeChildrenIn(layer);
    if (view) openChild(view, {.parent = layer, .zOrder = 0});
}

void LuaContainer::closeInfoView() { closeChildrenIn(m_pViewLayer); }

void LuaContainer::cacheMember(engine::Object* object) {
    // Keeps the object referenced for the script's sake; the destructor empties the cache.
    if (object) m_pMemberCache.add(object);
}
