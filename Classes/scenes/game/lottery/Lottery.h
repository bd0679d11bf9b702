#pragma once

#include <array>

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/DMessageBox.h"
#include "components/LayoutOwner.h"
#include "utils/JsonView.h"

class ActivitySoulExchange;
class CardButton;
class LotteryEffect;
class NavigationDelegate;
namespace card {
class CardInfo;
}
namespace engine {
class MenuItem;
}

// The recruit draws: one button a draw type, free or priced, with the countdown to the next free draw, and the soul
// exchange panel while that runs. A single draw shows its hero in the draw effect, the ten-draw its awards, best first,
// after one confirmation a visit.
class Lottery : public DLayer, public LayoutOwner, public BackKeyInterface {
public:
    static constexpr const char* kLayout = "ui/ccb/lottery/lottery";
    static constexpr unsigned kTypes = 4;

    static Lottery* create(NavigationDelegate* delegate) { return engine::make<Lottery>(delegate); }
    bool init(NavigationDelegate* delegate);

    void updateView();
    void resetView();
    void onBackKey() override;
    std::vector<std::string> layoutsAhead() const override;

private:
    void bind(LayoutBinder& layout) override;
    void addSoulExchange(float);
    void menuCallBack(engine::MenuItem* sender);
    void confirmLotteryTen(MessageType type, DMessageBox* box);
    void draw(card::CardInfo* card);
    void onLottery(JsonView args, JsonView reply);
    void onShowed(LotteryEffect* effect);
    void closeCallBack();

    WeakRef<NavigationDelegate> m_delegate;
    std::array<RefPtr<CardButton>, kTypes> m_pCard;
    RefPtr<engine::Node> m_pEffectNode;
    RefPtr<ActivitySoulExchange> m_soulExchange;
    bool m_confirmTen = true;
};
