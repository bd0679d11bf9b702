#pragma once

#include <array>

#include "components/DOneArmBandit.h"
#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "components/OwnBackKeyRule.h"
#include "model/loginreward/LoginRewardModel.h"

namespace engine {
class MenuItem;
}
namespace user {
class UserInfoDiff;
}

// One face of a reel: its picture with its amount across the foot.
class LoginRewardNode : public engine::Node {
public:
    static LoginRewardNode* create(const std::string& picture, const std::string& text) {
        return engine::make<LoginRewardNode>(picture, text);
    }
    bool init(const std::string& picture, const std::string& text);
};

// The first three login days, each with its reel and its claim. A claimed day's reel spins and stops on the award
// that the server granted, which the header bar holds back until then. It closes once no day waits; the back key closes
// it only while no reel spins.
class LoginReward : public DPopup, public LayoutOwner, public DOneArmBanditDelegate, public OwnBackKeyRule {
public:
    static constexpr const char* kLayout = "ui/ccb/LoginReward";
    static constexpr unsigned kDays = loginreward::kDays;

    static LoginReward* create() { return engine::make<LoginReward>(); }
    bool init();

    void UpdateInfo();
    void onStart(engine::Node* reel) override;
    void onComplete(engine::Node* reel) override;
    void onBackKey() override;
    std::vector<std::string> layoutsAhead() const override { return {kLayout}; }

private:
    void bind(LayoutBinder& layout) override;
    void onGetReward(engine::MenuItem* sender);
    void GetRewardResult(JsonView args, JsonView reply);
    void onTouchBack();
    void spin(unsigned day, unsigned type, unsigned amount);

    std::array<RefPtr<engine::Node>, kDays> m_background, m_holder, m_title, m_pEffectNode;
    std::array<RefPtr<engine::MenuItem>, kDays> m_claim;
    RefPtr<engine::Node> m_TouchBack;
    std::array<RefPtr<DOneArmBandit>, kDays> m_reels;
    std::array<RefPtr<user::UserInfoDiff>, kDays> m_pending;
    std::array<bool, kDays> m_claiming{}, m_done{};
};
