#include "scenes/game/navigation/Screens.h"

#include "scenes/game/NotAvailable.h"
// TODO(HomeView): #include "scenes/game/home/HomeView.h"

using namespace navigation;

engine::Node* createScreen(NavigationType type, NavigationDelegate* delegate) {
    switch (type) {
    case kNavChargePrize: return nullptr;
    default: break;
    }
    if (engine::Node* page = NotAvailable::screen(type)) return page;
    // TODO(HomeView): return HomeView::create(delegate);
    return delegate ? DLayer::create() : nullptr;
}

bool isHomeScreen(const engine::Node* screen) { return screen && typeid(*screen) == typeid(DLayer); }
