#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"

namespace activeness {
class ActivenessInfo;
class UserActiveness;
}  // namespace activeness
namespace engine {
class RichLabel;
class TtfLabel;
}  // namespace engine

// One task: its name, points and progress, with the way to its screen until it is done.
class ActivenessCell : public ListCell {
public:
    static constexpr const char* kLayout = "ui/ccb/activeness/activenessCell";

    void setActivenessInfo(activeness::ActivenessInfo* task, activeness::UserActiveness* progress);
    void updateView();

private:
    void bind(LayoutBinder& layout) override;
    void onGotoClick();
    void makeTitle();

    RefPtr<activeness::ActivenessInfo> m_task;
    Watched<activeness::UserActiveness> m_progress{this};
    RefPtr<engine::Node> m_pBgCompleted, m_pBgInProgress, m_pContainer;
    RefPtr<engine::Label> m_pPoint, m_pProgress;
    RefPtr<engine::MenuItem> m_pButton, m_pButtonGo;
    RefPtr<engine::TtfLabel> m_pTitle, m_pOpensAt;
    RefPtr<engine::RichLabel> m_title;
};

// Every daily task, in table order.
class ActivenessTableView : public DLayer {
public:
    static ActivenessTableView* create(engine::Size size) { return engine::make<ActivenessTableView>(size); }
    bool init(engine::Size size);

    void onEnter() override;
    void updateView();

private:
    void fillCell(ActivenessCell* cell, unsigned index);

    ArrayOf<activeness::ActivenessInfo> m_tasks{nullptr};
    RefPtr<ListView<ActivenessCell>> m_table;
};
