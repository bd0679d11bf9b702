#pragma once

#include <map>

#include "components/DPopup.h"
#include "components/ListView.h"

namespace announce {
class AnnounceInfo;
}
namespace engine {
class NineSlice;
class TtfLabel;
}  // namespace engine

class AnnounceDelegate {
public:
    virtual ~AnnounceDelegate() = default;
    virtual void NavigationTo(announce::AnnounceInfo* info) = 0;
};

// One announcement: its title, a picture, its words and, when it leads somewhere, a button.
class AnnounceCell : public ListCell {
public:
    static constexpr const char* kLayout = "ui/ccb/notice/noticeCell";

    bool init();
    void setDelegate(AnnounceDelegate* delegate) { m_delegate = delegate; }
    void setAnnounce(announce::AnnounceInfo* info);
    float getHeight() const { return m_height; }

private:
    void bind(LayoutBinder& layout) override;
    void navCallBack();

    WeakRef<AnnounceDelegate> m_delegate;
    RefPtr<announce::AnnounceInfo> m_info;
    float m_height = 0;
    RefPtr<engine::Node> m_root, m_pContainer, m_pButtonContainer, m_pButton2Container, m_pImageGroup,
        m_pImageContainer;
    RefPtr<engine::TtfLabel> m_pTitle, m_pContent;
    RefPtr<engine::NineSlice> m_pBgSpirite;
};

// The announcements of the day, over the game; a button leads to the announced screen or page.
class Announce : public DPopup, public LayoutOwner, public AnnounceDelegate {
public:
    static constexpr const char* kLayout = "ui/ccb/notice/notice";

    static Announce* create() { return engine::make<Announce>(); }
    bool init();
    void NavigationTo(announce::AnnounceInfo* info) override;
    std::vector<std::string> layoutsAhead() const override { return {kLayout, AnnounceCell::kLayout}; }

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(AnnounceCell* cell, unsigned index);
    engine::Size sizeOf(unsigned index);
    announce::AnnounceInfo* announcementAt(unsigned index) const;

    RefPtr<engine::Node> m_pContainer;
    RefPtr<ListView<AnnounceCell>> m_table;
    std::map<unsigned, engine::Size> m_sizes;  // by row
};
