#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"
#include "model/battle/BattleDialogInfo.h"

// The story dialogue box of a battle: the speaker's portrait on its side, its name and its line. A tap anywhere asks
// for the next line.
// TODO(StoryTalk): give way to the common dialogue box once it exists.
class BattleTalk : public engine::Node, public LayoutOwner {
public:
    static BattleTalk* create(Callback<> next) { return engine::make<BattleTalk>(std::move(next)); }
    bool init(Callback<> next);

    void showInfo(battle::BattleDialogInfo* line);

private:
    void bind(LayoutBinder& layout) override;
    void onNext();

    Callback<> m_next;
    RefPtr<engine::Node> m_pLeftPortrait, m_pRightPortrait;
    RefPtr<engine::Label> m_pName, m_pContent;
};
