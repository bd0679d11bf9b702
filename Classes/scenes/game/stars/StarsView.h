#pragma once

#include <array>

#include "scenes/game/stars/ConstellationView.h"
#include "scenes/game/stars/StarSelecteDelegate.h"
#include "scenes/game/stars/StarsDelegate.h"

class FormationDelegate;
class StarsEnhance;
class StarsInfoView;
class UIAnimate;
namespace sp {
class Armature;
}

// The player's constellation on the line-up's stars page: the twelve slots of the side in view, the power left on it
// and the sums of its stats. Slots unlock with the player's level; a tap inlays, shows or changes a star.
class StarsView : public ConstellationView, public StarSelecteDelegate, public StarsDelegate {
public:
    // The power that a side must have left before an empty slot offers the picker.
    static constexpr unsigned kLeastPowerToInlay = 80;
    static constexpr const char* kLayout = "ui/ccb/constellation/starsView";

    static StarsView* create() { return engine::make<StarsView>(); }
    bool init();
    // Starts decoding the icons of the stars inlaid on the front, the side that every entry shows.
    static void preloadPictures();

    void setDelegate(FormationDelegate* delegate) { m_delegate = delegate; }
    FormationDelegate* getDelegate() const { return m_delegate; }

    void upDataBox() override;
    void upData() override;

    void selectedStar(stars::StarCurInfo* star) override;
    void showInfoView(StarsViewType type, stars::StarCurInfo* star, engine::Object* sender) override;

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void showTurned() override { upData(); }
    void starBoxCallback(engine::MenuItem* sender);
    void openStarsSeleteView(unsigned need);

    FormationDelegate* m_delegate = nullptr;
    int m_tapped = -1;
    RefPtr<sp::Armature> m_install;
    RefPtr<StarsInfoView> m_info;
    RefPtr<StarsEnhance> m_enhance;
    std::array<RefPtr<engine::MenuItem>, ConstellationFace::kSlots> m_touches;
    RefPtr<UIAnimate> m_pEffect;
};

// The stars page in the line-up's page list; the constellation covers it while shown.
class StarsFormation : public DLayer, public LayoutOwner {
public:
    static StarsFormation* create() { return engine::make<StarsFormation>(); }
    bool init() { return DLayer::init() && addLayout("ui/ccb/constellation/constellation"); }
    engine::Node* getImg() const { return m_pImg; }
    void setImg(engine::Node* image) { m_pImg = image; }

private:
    void bind(LayoutBinder& layout) override { layout.member("m_pImg", m_pImg); }

    RefPtr<engine::Node> m_pImg;
};
