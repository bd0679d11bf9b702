#pragma once

#include <array>

#include "components/DPopup.h"
#include "components/LayoutOwner.h"

class DButton;
namespace sp {
class Armature;
}
namespace warrior {
class SoulInfo;
class WarriorBaseInfo;
class WarriorCurInfo;
}  // namespace warrior

// The reveal of one drawn hero, or of the souls of one, then its card: name, stats and grade, with the way to its
// details and to sharing. A tap skips the reveal. Whoever opened it hears once that it closed, by any route.
class LotteryEffect : public DPopup, public LayoutOwner {
public:
    static constexpr const char* kLayout = "ui/ccb/lottery/lotteryResult";
    static constexpr unsigned kGradeNodes = 4;

    static LotteryEffect* create(warrior::WarriorCurInfo* hero) { return engine::make<LotteryEffect>(hero); }
    static LotteryEffect* create(warrior::SoulInfo* soul) { return engine::make<LotteryEffect>(soul); }
    bool init(warrior::WarriorCurInfo* hero);
    bool init(warrior::SoulInfo* soul);
    // The common part, from the hero's configuration.
    bool init(warrior::WarriorBaseInfo* config);

    void setCallBack(Callback<LotteryEffect*> callback) { m_callback = std::move(callback); }

private:
    void bind(LayoutBinder& layout) override;
    void callback();
    void animateEnd();
    void showPanel();
    void menuCallBack();
    void checkCallBack();
    void closeCallBack();
    void shareCallBack();

    Callback<LotteryEffect*> m_callback;
    bool m_called = false;
    warrior::WarriorBaseInfo* m_config = nullptr;  // the warrior model's
    RefPtr<engine::Node> m_panel;
    RefPtr<sp::Armature> m_show;
    RefPtr<engine::MenuItem> m_pCloseButton;
    RefPtr<engine::Label> m_pName, m_pNum, m_pSpeed, m_pHp, m_pDefence, m_pAttack;
    RefPtr<engine::Node> m_pSoulMark, m_pNode1;
    RefPtr<DButton> m_pShareButton, m_pCheckButton;
    std::array<RefPtr<engine::Node>, kGradeNodes> m_pNodeGrade;
};
