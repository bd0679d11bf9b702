#pragma once

#include <string>

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/gundam/GundamInfo.h"

class GundamDelegate;

// What the gundam's info, enhance and promote views share: the host, the gundam shown, drawn again whenever it
// changes, and its head: picture, name, grade colour, level and promotion badge. Each closes by its own button.
class GundamDetailView : public DLayer, public LayoutOwner {
public:
    GundamDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GundamDelegate* delegate) { m_delegate = delegate; }
    gundam::GundamInfo* getGundamInfo() const { return m_gundam; }
    // The same gundam again is drawn as it is now.
    void setGundamInfo(gundam::GundamInfo* gundam);
    virtual void updateView() = 0;

    void onExit() override;

protected:
    // The head's members, with the picture's holder as the view's layout names it, and the close callback.
    void bindHead(LayoutBinder& layout, const std::string& pictureHolder);
    void showHead(const gundam::GundamInfo& gundam);
    void onCloseClick() { removeFromParent(); }

    GundamDelegate* m_delegate = nullptr;
    Watched<gundam::GundamInfo> m_gundam{this};
    RefPtr<engine::Node> m_pGundamContainer, m_pGrade, m_pUpLevel;
    RefPtr<engine::Label> m_pName, m_pLevel;
};

// A gundam's ability, attack, defence and hp as whole numbers; empty for no gundam.
struct GundamStatLabels {
    // "m_pAbility" and the others, after `prefix`: "m_p" or "m_pTo".
    void bind(LayoutBinder& layout, const std::string& prefix);
    void show(const gundam::GundamInfo* gundam);

    RefPtr<engine::Label> m_ability, m_attack, m_defence, m_hp;
};
