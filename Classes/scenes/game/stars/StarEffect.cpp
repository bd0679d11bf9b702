/*
 * Plays the reveal of a drawn star and then puts its card on top. init() prepares both and starts
 * the animation; from there either the animation's end or a tap brings in the card. Closing goes
 * through callback(), which tells the listener at most once however many paths reach it.
 */
#include "scenes/game/stars/StarEffect.h"

#include <fmt/format.h>

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "armature/Bone.h"
#include "components/DesignSize.h"
#include "components/ResourceManager.h"
#include "components/gui/DMenuItemImageSound.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/stars/StarsModel.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "scenes/game/stars/StarLook.h"
#include "scenes/game/stars/StarPropertyType.h"
#include "utils/Lang.h"

using namespace stars;

bool StarEffect::init(StarCurInfo* star) {
    const StarBaseInfo* base = star ? star->getBaseInfo() : nullptr;
    if (!DPopup::init() || !base) return false;
    // Its owner hears that it is done however it closes, by its button, the back key or its screen's leaving.
    whenClosed([this] { callback(); });
    // Held in a RefPtr, so the card survives being taken off its parent and can be added again
    // when the reveal is over.
    m_panel = loadLayout("ui/ccb/constellation/astrologyResult");
    if (!m_panel) return false;
    m_pPtyoeMark->setStarInfo(base->getPType());
    m_pCloseButton->setCallback({this, &StarEffect::closeCallBack});
    m_pPtype->setString(localText(base->getPType() == kStarFront ? "StarPos1" : "StarPos2"));
    m_pCost->setString(fmt::format("{}", base->getNeed()));
    m_pPropType1->setStarType(starMainPropType(base));
    m_pPropType2->setStarType(base->getAddPropType());
    m_pProp1->setString(mainPropText(star));
    m_pPropBg2->setVisible(star->getAddProp() > 0);
    m_pProp2->setString(addPropText(star));
    m_pName->setString(base->getName());
    showStarQuality(m_pQ, star);

    // The backdrop is optional and is skipped when its animation can't be had; the reveal below is
    // required, and init() fails without it.
    if (sp::Armature* backdrop = resources()->getUIAnimate("constellation_base", sp::BATCHNODE_ZORDER)) {
        backdrop->setPosition(kDesignSize.center());
        addChild(backdrop);
        backdrop->getAnimation()->playByIndex(0);
    }
    m_reveal = resources()->getUIAnimate("constellation_warriorshow", sp::ZORDER);
    if (!m_reveal) return false;
    // Registered before playByIndex(0), so that the end of the reveal can't be missed.
    m_reveal->getAnimation()->addObserver({this, &StarEffect::animateEnd}, sp::COMPLETE);
    // Puts this star's own icon in place of the armature's picture; an armature without this bone
    // still plays.
    if (sp::Bone* character = m_reveal->getBone("character"))
        character->replaceDisplayAt(resources()->getStarIcon(base->getType()), 0);
    if (sp::Bone* grade = m_reveal->getBone("grade"))
        grade->setColor(models()->getStarsModel()->getStarColorByGrade(star->getGrade()));
    m_reveal->setPosition(kDesignSize.center());
    addChild(m_reveal);
    m_reveal->getAnimation()->playByIndex(0);

    addChild(tapAnywhere({this, &StarEffect::menuCallBack}));

    // The better the star, the higher the decoration that it shows; a white star shows none.
    for (unsigned i = 0; i < kGradeNodes; ++i) m_gradeNodes[i]->setVisible(false);
    const int grade = star->getGrade();
    // Red gives index 0, which is "m_pNodeGrade1", and each grade lower moves one node further.
    // The range test also keeps the subtraction from giving a negative index.
    if (grade >= kStarGradeGreen && grade <= kStarGradeRed) m_gradeNodes[kStarGradeRed - grade]->setVisible(true);
    setOpacity(0);
    return true;
}

void StarEffect::bind(LayoutBinder& layout) {
    layout.member("m_pQ", m_pQ);
    layout.member("m_pCloseButton", m_pCloseButton);
    layout.member("m_pName", m_pName);
    layout.member("m_pPtype", m_pPtype);
    layout.member("m_pCost", m_pCost);
    layout.member("m_pPtyoeMark", m_pPtyoeMark);
    layout.member("m_pIconNode", m_pIconNode);
    layout.member("m_pProp1", m_pProp1);
    layout.member("m_pProp2", m_pProp2);
    layout.member("m_pPropType1", m_pPropType1);
    layout.member("m_pPropType2", m_pPropType2);
    layout.member("m_pPropBg2", m_pPropBg2);
    layout.members("m_pNodeGrade{}", m_gradeNodes, 1);
}

void StarEffect::callback() {
    // The member is emptied before the call. When the button closes the card, closeCallBack()
    // calls this first and the whenClosed hook calls it again, and the second call finds nothing
    // to run.
    if (auto done = std::exchange(m_callback, {})) done(this);
}

void StarEffect::closeCallBack() {
    // The listener may let go of this popup, yet closePopup() still has to run on it.
    RefPtr<StarEffect> self = this;
    callback();
    closePopup();
}

void StarEffect::animateEnd() {
    m_reveal->getAnimation()->playByIndex(1);
    // Detached first, so that a card which already has a parent isn't added a second time.
    m_panel->removeFromParent();
    addChild(m_panel, 2, 0);
}

// Skips to the end: the resting reveal and the card, and nothing else.
void StarEffect::menuCallBack() {
    // The reveal is being cut short, so its completion must no longer lead to animateEnd().
    m_reveal->getAnimation()->removeObserver(this, sp::COMPLETE);
    m_reveal->getAnimation()->playByIndex(1);
    m_panel->removeFromParent();
    RefPtr<sp::Armature> reveal = m_reveal;
    // Takes off the backdrop and the tap layer along with the reveal, so a second tap can't come
    // back here. The references held to the reveal and the panel keep them alive to be added
    // again.
    removeAllChildren();
    addChild(reveal);
    addChild(m_panel, 2, 0);
}
