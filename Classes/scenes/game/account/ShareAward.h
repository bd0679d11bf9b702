#pragma once

#include "components/DPopup.h"
#include "components/ListView.h"

class DButton;
class ShareModel;
namespace drop {
class Drop;
}
namespace share {
class ShareInfo;
}

// One share platform: its icon.
class ShareAwardCell : public ListCell {
public:
    void setIcon(const std::string& path);

private:
    void bind(LayoutBinder&) override {}
};

// Where to share a text, with a hint while sharing still earns a gift.
class ShareAward : public DPopup, public LayoutOwner {
public:
    static ShareAward* create(const std::string& text, const std::string& url, engine::Array* platforms);
    bool init(const std::string& text, const std::string& url, engine::Array* platforms);
    void updateView();

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(ShareAwardCell* cell, unsigned index);
    void onTapCell(ShareAwardCell* cell, unsigned index);

    std::string m_text, m_url;
    ArrayOf<share::ShareInfo> m_platforms;
    ShareModel* m_model = nullptr;
    RefPtr<ListView<ShareAwardCell>> m_table;
    RefPtr<engine::Node> m_pContainer, m_pNodeReward;
};

// The points that a share earned.
class AwardShareItemView : public DPopup, public LayoutOwner {
public:
    // Null without a drop.
    static AwardShareItemView* create(drop::Drop* drop);
    bool init(drop::Drop* drop);
    bool setPointInfo(unsigned points);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<drop::Drop> m_drop;
    RefPtr<engine::Label> m_pName, m_pItemNum, m_pDesc;
    RefPtr<engine::Node> m_pContainer, m_pEffectNode;
    RefPtr<DButton> m_pButton;
};
