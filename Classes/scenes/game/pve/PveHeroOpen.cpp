/*
 * Announces the opening of the hero trials; its go button closes the popup and asks the delegate
 * for the hero chapter list.
 */
#include "scenes/game/pve/PveHeroOpen.h"

#include "scenes/game/pve/PveDelegate.h"
#include "utils/Lang.h"

bool PveHeroOpen::init() {
    if (!DPopup::init(true) || !addLayout("ui/ccb/pve/pveHeroOpen")) return false;
    m_pContent->setString(localText("HeroOpen"));
    return true;
}

void PveHeroOpen::bind(LayoutBinder& layout) {
    layout.member("m_pContent", m_pContent);
    layout.menu("goCallBack", &PveHeroOpen::goCallBack);
    layout.menu("closeCallBack", &PveHeroOpen::doClosePopup);
}

void PveHeroOpen::goCallBack() {
    // closePopup may release the last reference, and m_delegate is read after it.
    RefPtr<PveHeroOpen> keep(this);
    closePopup();
    if (m_delegate) m_delegate->showChapterView(true);
}
