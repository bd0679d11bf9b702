/*
 * Shows what a gundam's next promotion needs, sends one request to fill a single part and another
 * to promote, and pops up the change once the promotion succeeds. GundamPromoteView::updateView
 * hands each need to a part and then tells it whether the gundam has that need filled. The part
 * works out a state from the stock and keeps it, and a later tap acts on that stored state. A
 * successful fill goes back to the owner's updateView, so the parts and the confirm button are
 * worked out again together.
 */
#include "scenes/game/gundam/GundamPromoteView.h"

#include <fmt/format.h>

#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "components/gui/UIAnimate.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/gundam/GundamEvents.h"
#include "model/gundam/GundamModel.h"
#include "model/item/ItemEvents.h"
#include "model/item/ItemModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/gundam/GundamDelegate.h"
#include "utils/Lang.h"

using namespace gundam;

namespace {

const LayoutWidget<GundamPromotionMaterial> kWidget{"GundamPromotionMaterial", "ui/ccb/gundam/gundamPromotionMaterial"};

// Takes a value already in percent and rounds it to a whole number: 12.6 gives "13%". The
// additions of a need are fractions instead and are multiplied by 100 where they are shown.
std::string percent(float value) { return fmt::format("{:.0f}%", value); }

}  // namespace

void GundamPromotionMaterial::bind(LayoutBinder& layout) {
    layout.member("m_pAdd", m_pAdd);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pUpLevel", m_pUpLevel);
    layout.member("m_pName", m_pName);
    layout.member("m_pNum", m_pNum);
    layout.member("m_pUnActiveBg", m_pUnActiveBg);
    layout.member("m_pCanActiveBg", m_pCanActiveBg);
    layout.member("m_pUnActive", m_pUnActive);
    layout.member("m_pCanCompose", m_pCanCompose);
    layout.member("m_pCanActive", m_pCanActive);
    layout.member("m_pActived", m_pActived);
    layout.member("m_pAniActive", m_pAniActive);
    layout.member("m_pTouchMenu", m_pTouchMenu);
    layout.menu("onRefineClick", {this, &GundamPromotionMaterial::onRefineClick});
}

// The recipe is looked up once here and kept for updateRefined and onRefineClick. With null the
// part hides, and the null m_need makes the other methods stop early.
void GundamPromotionMaterial::setPromoteNeed(GundamPromoteNeed* need) {
    m_need = need;
    setVisible(need != nullptr);
    if (!need) return;
    m_material = models()->getGundamModel()->getMaterialInfoById(need->getNeedId());
    updateView();
}

void GundamPromotionMaterial::updateView() {
    // Both holders are reset before the early returns, so a part that gets a need with no known
    // base data does not keep the picture of the one before.
    fillHolder(m_pContainer, nullptr);
    fillHolder(m_pUpLevel, nullptr);
    m_pAdd->setString("+0%");
    if (!m_need) return;
    if (m_need->getType() == GundamPromoteNeed::kItem) {
        ItemModel* items = models()->getItemModel();
        const item::ItemBase* base = items->getItemBaseByID(m_need->getNeedId());
        if (!base) return;
        fillHolder(m_pContainer, resources()->getItemIcon50P(base->getResID()));
        m_pGrade->setColor(items->getItemColorByGrade(base->getItemGrade()));
        m_pName->setString(base->getItemName());
    } else if (m_need->getType() == GundamPromoteNeed::kSameGundam) {
        // The need carries no picture of its own here: a spare must be of the same kind as the
        // gundam being promoted, so icon, colour and name come from that gundam.
        const GundamInfo* gundam = m_view ? m_view->getGundamInfo() : nullptr;
        const GundamBaseInfo* base = gundam ? gundam->getBaseInfo() : nullptr;
        if (!base) return;
        fillHolder(m_pContainer, resources()->getGundamIcon50P(base->getResId()));
        if (const GundamGradeInfo* grade = base->getGradeInfo()) m_pGrade->setColor(grade->getColor());
        fillHolder(m_pUpLevel, resources()->getUpLevel(std::int8_t(m_need->getGundamLv())));
        m_pName->setString(base->getGName());
    }
}

// The shader goes on the pictures inside the holder, not on the holder. It must therefore be set
// again whenever updateView has put in a new icon.
void GundamPromotionMaterial::shade(const char* shader) {
    for (engine::Node* part : m_pContainer->getChildren()) part->setShader(shader);
}

// Starts with the marks off and the state at kCannot, then turns on what applies. For an item need
// of 10, holding 12 gives kCanFill; holding 4 gives kCanCompose if the recipe can make all 10,
// else kCannot.
void GundamPromotionMaterial::updateRefined(bool filled) {
    for (engine::Node* mark :
         {m_pUnActiveBg.get(), m_pUnActive.get(), m_pCanCompose.get(), static_cast<engine::Node*>(m_pCanActive.get())})
        mark->setVisible(false);
    m_pCanActiveBg->setVisible(filled);
    m_pActived->setVisible(filled);
    m_pAniActive->setVisible(filled);
    // A filled part takes no more taps, so it cannot ask for the same need twice.
    m_pTouchMenu->setEnabled(!filled);
    m_state = kCannot;
    if (!m_need) return;
    if (filled) {
        shade("shader_mask");
        // An addition of 0.05 shows as "+5%". An unfilled part keeps the "+0%" that updateView
        // wrote.
        m_pAdd->setString(fmt::format("+{:.0f}%", m_need->getAdd() * 100));
        return;
    }
    m_pUnActiveBg->setVisible(true);
    shade("shader_mask_gray");
    if (m_need->getType() == GundamPromoteNeed::kItem) {
        const unsigned held = models()->getItemModel()->getItemNum(m_need->getNeedId());
        if (held >= m_need->getNum())
            m_state = kCanFill;
        else if (m_material && m_material->canComposeAll(m_need->getNum()))
            m_state = kCanCompose;
    } else if (m_need->getType() == GundamPromoteNeed::kSameGundam) {
        const GundamInfo* gundam = m_view ? m_view->getGundamInfo() : nullptr;
        if (!gundam) return;
        // The count is taken for this gundam and the promotion level that the need asks for, so
        // the model decides which gundams may be given up.
        const unsigned spare = models()->getGundamModel()->getGundamNumForPromote(gundam, int(m_need->getGundamLv()));
        if (spare >= m_need->getNum()) {
            m_state = kCanFill;
            m_pCanActiveBg->setVisible(true);
        }
    } else {
        // A need of any other type stays at kCannot with none of the three marks below.
        return;
    }
    // The state has one value at a time, so exactly one of these three marks shows.
    m_pCanActive->setVisible(m_state == kCanFill);
    m_pCanCompose->setVisible(m_state == kCanCompose);
    m_pUnActive->setVisible(m_state == kCannot);
    // A place that can be neither filled nor made takes the tap to say so; its mark shows it shut.
    m_pTouchMenu->setReady(m_state == kCanFill || (m_need->getType() == GundamPromoteNeed::kItem && m_material));
}

void GundamPromotionMaterial::onRefineClick() {
    if (!m_need) return;
    if (m_state != kCanFill) {
        if (m_need->getType() == GundamPromoteNeed::kSameGundam) return prompts::tip(localText("GundamMCNotEnough"));
        // An item that no recipe makes has no compose view of its own.
        if (!m_material) return prompts::tip(localText("GundamCannotCompose"));
        // Reached with a recipe in both other states: the compose view opens even when the
        // materials do not suffice for the full number.
        if (m_view && m_view->getDelegate())
            m_view->getDelegate()->showGundamMaterialCompose(m_material, int(m_need->getNum()),
                                                             GundamDelegate::kGundamViewPromote);
        return;
    }
    const GundamInfo* gundam = m_view ? m_view->getGundamInfo() : nullptr;
    if (!gundam) return;
    // The id is the one that updateView passes to getRefinedWithIndex. It narrows to eight bits
    // here, so it has to stay within 255 to arrive unchanged.
    httpClient()->promotePartGundam(gundam->getId(), std::uint8_t(m_need->getId()),
                                    {this, &GundamPromotionMaterial::responseRefine});
}

// Success redraws the whole view and not just this part, because the last fill also enables the
// confirm button and the spent stock may change what other parts can do.
void GundamPromotionMaterial::responseRefine(JsonView, JsonView reply) {
    if (succeeded(reply) && m_view) return m_view->updateView();
    setPromoteNeed(m_need);
}

bool GundamPromoteResultView::init() { return DPopup::init(true) && addLayout("ui/ccb/gundam/gundamPromotionResult"); }

void GundamPromoteResultView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pName", m_pName);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pUpLevel", m_pUpLevel);
    layout.member("m_pToUpLevel", m_pToUpLevel);
    layout.member("m_pAbility", m_pAbility);
    layout.member("m_pToAbility", m_pToAbility);
    layout.menu("touchResult", {this, &GundamPromoteResultView::closePopup});
}

// Expects a gundam that has already been promoted: the current level is the "after" and one less
// is the "before". A gundam now at level 3 shows 2 and then 3.
void GundamPromoteResultView::setGundamInfo(GundamInfo* gundam) {
    for (engine::Node* holder : {m_pContainer.get(), m_pUpLevel.get(), m_pToUpLevel.get()}) fillHolder(holder, nullptr);
    if (!gundam) return;
    const GundamBaseInfo* base = gundam->getBaseInfo();
    if (base) {
        fillHolder(m_pContainer, resources()->getGundamIcon80P(base->getResId()));
        m_pName->setString(base->getGName());
        if (const GundamGradeInfo* grade = base->getGradeInfo()) m_pGrade->setColor(grade->getColor());
    }
    fillHolder(m_pUpLevel, resources()->getUpLevel(std::int8_t(int(gundam->getUpLevel()) - 1)));
    fillHolder(m_pToUpLevel, resources()->getUpLevel(std::int8_t(gundam->getUpLevel())));
    m_pAbility->setString(percent(gundam->getPrevGradePerc()));
    m_pToAbility->setString(percent(gundam->getGradePerc()));
}

// The buttons come from the layout, so their callbacks can be set only after addLayout has
// succeeded.
bool GundamPromoteView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/gundam/gundamPromotion")) return false;
    m_pCancelBtn->getButton()->setCallback({this, &GundamPromoteView::onCloseClick});
    m_pConfirmBtn->getButton()->setCallback({this, &GundamPromoteView::onPromoteClick});
    return true;
}

void GundamPromoteView::bind(LayoutBinder& layout) {
    // Binds m_pItemBox0 to m_pItemBox3, so the names in the layout must count from zero up to
    // kParts - 1.
    for (unsigned part = 0; part < kParts; ++part) layout.member(fmt::format("m_pItemBox{}", part), m_parts[part]);
    bindHead(layout, "m_pContainer");
    layout.member("m_pConfirmBtn", m_pConfirmBtn);
    layout.member("m_pCancelBtn", m_pCancelBtn);
}

void GundamPromoteView::onEnter() {
    DLayer::onEnter();
    // The number of items held decides whether a part can be filled, so a change in the item list
    // redraws the parts while the view is up.
    observe(models()->getItemModel(), kUpdateItemList, &GundamPromoteView::updateView);
}

void GundamPromoteView::updateView() {
    const GundamInfo* gundam = m_gundam;
    if (!gundam) return;
    showHead(*gundam);

    // Begins true and is lowered by the first unfilled need: true, true, false, true ends as
    // false. With no needs at all it stays true, and onPromoteClick still asks canPromte.
    m_allFilled = true;
    const ArrayOf<GundamPromoteNeed> needs(models()->getGundamModel()->getPromoteNeeds(gundam));
    for (unsigned slot = 0; slot < kParts; ++slot) {
        GundamPromotionMaterial* part = m_parts[slot];
        // Set before the need, because drawing a same-gundam need reads the gundam through this
        // view.
        part->setDelegate(this);
        // With three needs the fourth slot gets null and hides, and it does not count against
        // m_allFilled.
        GundamPromoteNeed* need = slot < needs.size() ? needs.at(slot) : nullptr;
        part->setPromoteNeed(need);
        if (!need) continue;
        const bool filled = gundam->getRefinedWithIndex(need->getId());
        // Must follow setPromoteNeed, which puts in a fresh icon and "+0%"; this call then shades
        // the icon and writes the real addition.
        part->updateRefined(filled);
        m_allFilled = m_allFilled && filled;
    }
    m_pConfirmBtn->getButton()->setEnabled(m_allFilled);
}

void GundamPromoteView::onPromoteClick() {
    const GundamInfo* gundam = m_gundam;
    if (!gundam) return;
    // Asked first, so that a gundam at its last promotion gets that message and not the one about
    // unfilled parts.
    if (!gundam->canPromte()) return prompts::tip(localText("GundamPromoteMax"));
    if (!m_allFilled) return prompts::tip(localText("GundamPromoteNotEnough"));
    httpClient()->promoteGundam(gundam->getId(), {this, &GundamPromoteView::responsePromoteResult});
}

void GundamPromoteView::responsePromoteResult(JsonView, JsonView reply) {
    if (!succeeded(reply) || !m_gundam) return;
    auto* result = GundamPromoteResultView::create();
    if (!result) return;
    game()->openPopup(result);
    result->setGundamInfo(m_gundam);
    // After the last possible promotion there is nothing left to fill, so the view goes away. This
    // comes last because removal may destroy the view.
    if (!m_gundam->canPromte()) removeFromParent();
}
