/*
 * Shows one gundam in full and starts what can be done with it: enhance, promote, change or
 * decompose. The view type decides which buttons appear and what the shared decompose callback
 * does. Enhancing, promoting and changing are passed to the delegate, while decomposing stays
 * here: a check, a question where needed, the request, and then the reply, which closes the view
 * or draws it again.
 */
#include "scenes/game/gundam/GundamInfoView.h"

#include <fmt/format.h>
#include <json/value.h>

#include "components/DMessageBox.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/skill/SkillModel.h"
#include "network/HttpClient.h"
#include "scenes/game/gundam/GundamDelegate.h"
#include "utils/Lang.h"

using namespace gundam;

GundamInfoView* GundamInfoView::create(GundamInfoViewType type) {
    auto* view = engine::construct<GundamInfoView>();
    return view->init(type) ? view : nullptr;
}

bool GundamInfoView::init(GundamInfoViewType type) {
    m_viewType = type;
    if (!DLayer::init() || !addLayout("ui/ccb/gundam/gundamInfo")) return false;
    m_pCloseBtn->getButton()->setCallback({this, &GundamInfoView::onCloseClick});
    m_pDecomposeBtn->getButton()->setCallback({this, &GundamInfoView::onDecomposeClick});
    m_pEnhanceBtn->getButton()->setCallback({this, &GundamInfoView::onEnhanceClick});
    m_pPromoteBtn->getButton()->setCallback({this, &GundamInfoView::onPromoteClick});
    return true;
}

void GundamInfoView::bind(LayoutBinder& layout) {
    bindHead(layout, "m_pGundamContainer");
    m_stats.bind(layout, "m_p");
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pPropHurt", m_pPropHurt);
    layout.member("m_pPropHeal", m_pPropHeal);
    layout.member("m_pSpeed", m_pSpeed);
    layout.member("m_pSkillZone", m_pSkillZone);
    layout.member("m_pCloseBtn", m_pCloseBtn);
    layout.member("m_pOperate", m_pOperate);
    layout.member("m_pCloseOnly", m_pCloseOnly);
    layout.member("m_pPromoteNode", m_pPromoteNode);
    layout.member("m_pNodeChange", m_pNodeChange);
    layout.member("m_pNodeDecompose", m_pNodeDecompose);
    layout.member("m_pDecomposeBtn", m_pDecomposeBtn);
    layout.member("m_pEnhanceBtn", m_pEnhanceBtn);
    layout.member("m_pPromoteBtn", m_pPromoteBtn);
}

void GundamInfoView::updateView() {
    // Close-only shows its own node and hides the operate node; the other two types show the
    // operate node with either the change or the decompose part. This comes before the null check,
    // so the buttons suit the type even without a gundam. A type set on an open view shows at the
    // next updateView.
    m_pOperate->setVisible(m_viewType != kTypeCloseOnly);
    m_pCloseOnly->setVisible(m_viewType == kTypeCloseOnly);
    m_pNodeChange->setVisible(m_viewType == kTypeChange);
    m_pNodeDecompose->setVisible(m_viewType == kTypeOperate);
    const GundamInfo* gundam = m_gundam;
    if (!gundam) return;

    showHead(*gundam);
    if (const GundamBaseInfo* base = gundam->getBaseInfo()) {
        m_pDesc->setString(base->getDesc());
        m_pSpeed->setString(fmt::format("{}", base->getSpeed()));
        // A grade whose highest promotion is 0 cannot be promoted at all, so the button is
        // disabled.
        if (const GundamGradeInfo* grade = base->getGradeInfo())
            m_pPromoteBtn->getButton()->setEnabled(grade->getMaxPromote() != 0);
    }
    m_stats.show(gundam);

    // A gundam without a skill leaves the zone text and both marks as they were.
    if (const skill::Skill* skill = gundam->getSkill()) {
        if (const skill::SkillZoneInfo* zone = models()->getSkillModel()->getSkillZoneInfo(skill->zone))
            m_pSkillZone->setString(zone->desc);
        m_pPropHeal->setVisible(skill->type == skill::kSkillHeal);
        m_pPropHurt->setVisible(skill->type != skill::kSkillHeal);
    }
}

void GundamInfoView::onEnhanceClick() {
    if (m_delegate) m_delegate->showInfoView(GundamDelegate::kGundamViewEnhance, m_gundam, kTypeCloseOnly);
}

void GundamInfoView::onPromoteClick() {
    if (m_delegate) m_delegate->showInfoView(GundamDelegate::kGundamViewPromote, m_gundam, kTypeCloseOnly);
}

void GundamInfoView::onDecomposeClick() {
    GundamInfo* gundam = m_gundam;
    // In change mode the tap means "swap this gundam", so the decompose checks below do not apply.
    // The gundam is passed on even if it is null.
    if (m_viewType == kTypeChange) {
        if (m_delegate) m_delegate->changeGundam(this, gundam);
        return;
    }
    if (!gundam) return;
    // A gundam that is equipped or in the formation is refused with a tip, before any question is
    // asked.
    if (gundam->getFid() != 0) return prompts::tip(localText("GundamEquip"));
    if (gundam->getIsFormation()) return prompts::tip(localText("GundamInfor"));
    prompts::confirmIf(gundam->needConfirmDecompose(), "ConfirmGundamDecompose",
                       {this, &GundamInfoView::confirmDecompose});
}

void GundamInfoView::confirmDecompose() {
    GundamInfo* gundam = m_gundam;
    // Checked again, because the gundam may have changed or gone while the question was open.
    if (!gundam || !gundam->canDecompose()) return;
    // The request takes an array of ids; here it holds just one.
    Json::Value ids(Json::arrayValue);
    ids.append(gundam->getId());
    // The reply removes the gundam from the model; the view holds it until then.
    httpClient()->decomposeGundam(ids,
                                  {this, [this](JsonView, JsonView reply) { responseDecompose(succeeded(reply)); }});
}

void GundamInfoView::responseDecompose(bool ok) {
    // After a failure the gundam still exists, so the view stays open and is drawn from its
    // present state.
    if (!ok) return updateView();
    // The gundam is let go first and the removal comes last, as the view may not outlive it.
    m_gundam.reset();
    removeFromParent();
}
