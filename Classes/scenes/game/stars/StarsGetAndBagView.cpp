/*
 * Joins the divination page and the star bag as two tabs under the user header, and opens the
 * popups that act on a star. The bag has this screen as its delegate and asks through
 * showInfoView, as does the details popup when its enhance button is pressed. Each popup is built
 * at its first request, then held and given its star again at each later one.
 */
#include "scenes/game/stars/StarsGetAndBagView.h"

#include "scenes/game/Game.h"
#include "scenes/game/stars/StarMultiSelectView.h"
#include "scenes/game/stars/StarsBagView.h"
#include "scenes/game/stars/StarsEnhance.h"
#include "scenes/game/stars/StarsGet.h"
#include "scenes/game/stars/StarsInfoView.h"
#include "scenes/game/user/UserInfoView.h"

using namespace stars;

namespace {

// The strip lies above the pages, under the header bar.
const engine::Rect kTabs{0, 0, 640, 784};
constexpr float kTabGap = 30;
constexpr int kZHeader = 1, kZDecompose = 2;

}  // namespace

bool StarsGetAndBagView::init(NavigationDelegate*) {
    // The layout comes first because the bag below is sized from m_pContainer, which the layout
    // binds.
    if (!DLayer::init() || !addLayout("ui/ccb/constellation/astrologyAndBag")) return false;
    UserInfoView::showIn(this, kZHeader);
    m_tabs = DTabView::create(kTabs, kTabGap);
    m_get = StarsGet::create();
    m_bag = StarsBagView::create(m_pContainer->getContentSize());
    if (!m_tabs || !m_get || !m_bag) return false;
    m_tabs->setTopMenuisLeftAlignment(false);
    m_tabs->setDelegate(this);
    m_bag->setDelegate(this);
    m_tabs->addTabWithFontImg(m_get, "ui/constellation/font_zhanxing.png");
    m_tabs->addTabWithFontImg(m_bag, "ui/constellation/font_xingxiu.png");
    addChild(m_tabs);
    return true;
}

std::vector<std::string> StarsGetAndBagView::layoutsAhead() const {
    return {"ui/ccb/constellation/astrology", "ui/ccb/constellation/astrologyListSelectCell",
            "ui/ccb/constellation/astrologyResult"};
}

void StarsGetAndBagView::showInfoView(StarsViewType type, StarCurInfo* star, engine::Object* sender) {
    StarsDelegate::showInfoView(type, star, sender);
    // Only a star without base info stops here; a null star passes, since kStarsDecompose needs
    // none.
    if (star && !star->getBaseInfo()) return;
    if (type == kStarsInfo && star) {
        if (!m_info) {
            if (!(m_info = StarsInfoView::create())) return;
            m_info->showBagActions();
            m_info->setDelegate(this);
        }
        m_info->setData(star);
        game()->openPopup(m_info);
    } else if (type == kStarsEnhance && star) {
        if (!m_enhance && !(m_enhance = StarsEnhance::create())) return;
        m_enhance->setData(star);
        game()->openPopup(m_enhance);
    } else if (type == kStarsDecompose) {
        if (!m_decompose && !(m_decompose = StarMultiSelectView::create())) return;
        // This view is a plain child above the header, so a request while it is still on show must
        // not add it twice.
        if (!m_decompose->getParent()) addChild(m_decompose, kZDecompose);
    }
}
