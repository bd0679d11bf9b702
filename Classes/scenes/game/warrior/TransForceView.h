/*
 * Declares the view that transfers experience from a source hero to a target, with the filter that
 * offers the sources, the head that shows either hero, and the modal view of the target
 * afterwards. TransForceView receives its target through setWarrior and its source through the
 * WarriorSelectDelegate callback or by id. It holds both as watched records and keeps the widgets
 * of its two grades in one array.
 */
#pragma once

#include "components/DLayer.h"
#include "components/DLayerModal.h"
#include "components/DMessageBox.h"
#include "components/LayoutOwner.h"
#include "scenes/game/warrior/HeroViews.h"
#include "scenes/game/warrior/WarriorList.h"

class ItemBox;
namespace sp {
class Armature;
}

// Offers as sources the heroes that have experience to give, other than the target.
class TransForceWarriorFilter : public WarriorFilterDelegate {
public:
    // The target's id is stored after engine::make has returned, so anything that runs while the
    // object is made still sees 0. A failed make gives null.
    static TransForceWarriorFilter* create(unsigned targetWid) {
        auto* filter = engine::make<TransForceWarriorFilter>();
        if (filter) filter->m_targetWid = targetWid;
        return filter;
    }
    bool init() { return true; }
    bool operator()(warrior::WarriorCurInfo* hero) override;

private:
    unsigned m_targetWid = 0;
};

// The small head of the source and of the target.
class TransForceHead : public engine::Node, public LayoutOwner {
public:
    static TransForceHead* create() { return engine::make<TransForceHead>(); }
    void reset();
    // The two overloads differ only in pointer type, so a bare nullptr is ambiguous here and needs
    // a typed pointer.
    void setWarriorInfo(warrior::WarriorCurInfo* hero);
    void setWarriorInfo(warrior::WarriorBaseInfo* base);
    void updateWarriorInfo(warrior::WarriorBaseInfo* base);

    // The getters lend plain pointers; the head keeps the references, and the fields are null
    // until bind has filled them.
    engine::Sprite* getGrade() const { return m_pGrade; }
    engine::Node* getHeadContainer() const { return m_pContainer; }
    engine::Label* getLevel() const { return m_pLevel; }
    engine::Label* getName() const { return m_pName; }
    WarriorTypeMark* getWarriorTypeMark() const { return m_pWarriorTypeMark; }

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Sprite> m_pGrade;
    RefPtr<engine::Node> m_pContainer;
    RefPtr<engine::Label> m_pLevel, m_pName;
    RefPtr<WarriorTypeMark> m_pWarriorTypeMark;
};

// Moves experience, skill experience and some training pills from a source hero to the target, for one pill.
class TransForceView : public DLayer, public LayoutOwner, public WarriorSelectDelegate {
public:
    static TransForceView* create() { return engine::make<TransForceView>(); }
    bool init();
    void setWarrior(warrior::WarriorCurInfo* target);
    void setFromWarriorID(unsigned wid);
    void setSelectedWarrior(warrior::WarriorCurInfo* hero) override;

    void onExit() override;

    WarriorDelegate* m_delegate = nullptr;

private:
    // Numbers and widgets of one grade, kept together so that both grades can be handled by index.
    struct Grade {
        unsigned pill = 0, requestType = 0;
        bool capped = false;
        RefPtr<engine::Label> exp, level, skill, pills, held;
        RefPtr<ItemBox> box;
        RefPtr<DButton> submit;
    };

    void bind(LayoutBinder& layout) override;
    void updateTransForce();
    void updateTransForceFrom();
    void updateTransForceExp();
    void selectCallBack();
    void submitCallBack(engine::MenuItem* sender);
    void inheritWarrior(MessageType answer, DMessageBox* box);
    void send(unsigned grade);
    void closeCallBack();

    // Both watchers are constructed with this view, the object whose methods they call on a
    // change.
    Watched<warrior::WarriorCurInfo> m_target{this}, m_source{this};
    Grade m_grades[2];
    RefPtr<sp::Armature> m_addButton;
    RefPtr<engine::Node> m_pSelectFrom;
    RefPtr<TransForceHead> m_pFrom, m_pTo;
};

// The target after a transfer.
class WarriorTransForceSettleView : public DLayerModal, public LayoutOwner {
public:
    static WarriorTransForceSettleView* create() { return engine::make<WarriorTransForceSettleView>(); }
    bool init();

    void onEnter() override;
    void onExit() override;

    WarriorDelegate* m_delegate = nullptr;
    // The counted reference keeps the record alive for as long as this view may show it.
    RefPtr<warrior::WarriorCurInfo> m_hero;

private:
    void bind(LayoutBinder& layout) override;
    void menuCallBack();

    HeroShowcase m_showcase;
};
