#include "scenes/game/navigation/Screens.h"

#include "scenes/game/NotAvailable.h"
#include "scenes/game/home/HomeView.h"
#include "scenes/game/pve/Pve.h"
#include "scenes/game/warrior/Warrior.h"

using namespace navigation;

engine::Node* createScreen(NavigationType type, NavigationDelegate* delegate) {
    switch (type) {
    case kNavChargePrize: return nullptr;
    case kNavPve: return Pve::create();
    case kNavWarrior: return Warrior::create();
    default: break;
    }
    if (engine::Node* page = NotAvailable::screen(type)) return page;
    return HomeView::create(delegate);
}

bool isHomeScreen(const engine::Node* screen) { return dynamic_cast<const HomeView*>(screen); }
