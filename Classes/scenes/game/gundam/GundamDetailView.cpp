/*
 * Holds the gundam that the detail views share and draws the parts they have in common.
 * setGundamInfo puts a new gundam under watch with updateView as the handler, so a change to the
 * record leads to the subclass's drawing, which in turn calls showHead and the stat labels. The
 * members that bindHead fills from the layout must be there before the first draw.
 */
#include "scenes/game/gundam/GundamDetailView.h"

#include <fmt/format.h>

#include "components/ResourceManager.h"
#include "engine/widget/Menu.h"
#include "model/gundam/GundamEvents.h"
#include "scenes/game/common/gui/Holder.h"

using namespace gundam;

void GundamDetailView::setGundamInfo(GundamInfo* gundam) {
    // The gundam is already under watch, so a redraw is enough and the watch is left as it is.
    if (gundam == m_gundam.get()) return updateView();
    m_gundam.watch(gundam, kGundamInfoUpdate, &GundamDetailView::updateView);
}

void GundamDetailView::onExit() {
    // Once the view has left the scene m_gundam is null, which late replies in the subclasses test
    // for.
    m_gundam.reset();
    DLayer::onExit();
}

void GundamDetailView::bindHead(LayoutBinder& layout, const std::string& pictureHolder) {
    layout.member(pictureHolder, m_pGundamContainer);
    layout.member("m_pName", m_pName);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pUpLevel", m_pUpLevel);
    layout.menu("closeCallBack", {this, &GundamDetailView::onCloseClick});
}

void GundamDetailView::showHead(const GundamInfo& gundam) {
    const GundamBaseInfo* base = gundam.getBaseInfo();
    // Without base data the holder gets a null picture, while the name and the grade colour keep
    // what they last showed.
    fillHolder(m_pGundamContainer, base ? resources()->getGundamIcon50PForDetail(base->getResId()) : nullptr);
    if (base) {
        m_pName->setString(base->getGName());
        if (const GundamGradeInfo* grade = base->getGradeInfo()) m_pGrade->setColor(grade->getColor());
    }
    m_pLevel->setString(fmt::format("{}", gundam.getLevel()));
    fillHolder(m_pUpLevel, resources()->getUpLevel(std::int8_t(gundam.getUpLevel())));
}

void GundamStatLabels::bind(LayoutBinder& layout, const std::string& prefix) {
    layout.member(prefix + "Ability", m_ability);
    layout.member(prefix + "Attack", m_attack);
    layout.member(prefix + "Defence", m_defence);
    layout.member(prefix + "Hp", m_hp);
}

void GundamStatLabels::show(const GundamInfo* gundam) {
    // Rounds for display only: 1234.6 is shown as "1235".
    const auto whole = [](float value) { return fmt::format("{:.0f}", value); };
    m_ability->setString(gundam ? whole(gundam->getAbility()) : "");
    m_attack->setString(gundam ? whole(gundam->getAttack()) : "");
    m_defence->setString(gundam ? whole(gundam->getDefense()) : "");
    m_hp->setString(gundam ? whole(gundam->getHp()) : "");
}
