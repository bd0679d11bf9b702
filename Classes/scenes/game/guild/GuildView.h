#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "components/gui/DMarqueeView.h"
#include "model/guild/GuildRecords.h"
#include "scenes/game/guild/GuildDelegates.h"
#include "utils/JsonView.h"

class DProgressBar;
class GuildModel;
class GuildView;
namespace engine {
class BitmapLabel;
class RichLabel;
}  // namespace engine

// One of the home page's function cards, greyed or not, with a countdown where its card has one.
class GuildCell : public ListCell {
public:
    void setGuildView(GuildView* view) { m_view = view; }
    GuildView* getGuildView() const { return m_view; }
    void setFileName(const std::string& path);
    void setEnabled(bool enabled);
    // Hidden at 0.
    void setTime(unsigned seconds);
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void touchCallBack();
    void showPage();

    WeakRef<GuildView> m_view;
    std::string m_fileName;
    bool m_enabled = true, m_waiting = false;
    RefPtr<engine::Node> m_pPageEnabled, m_pPageDisabled, m_pTimePos1, m_pTimePos2;
    RefPtr<engine::BitmapLabel> m_pTime;
    RefPtr<engine::MenuItem> m_pTouch1, m_pTouch2;
};

// The guild's home page: the guild and the player's place in it, the newest notices, the announcement scrolling by,
// the doors to the sub-screens and the function cards with the sign-in and quiz countdowns.
class GuildView : public DLayer, public LayoutOwner, public DMarqueeViewDataSouce {
public:
    static constexpr const char* kLayout = "ui/ccb/guild/guild";
    static constexpr const char* kCellLayout = "ui/ccb/guild/guildCell";
    enum MenuType { kMenuSign, kMenuTree, kMenuQuestion, kMenuShop };

    static GuildView* create() { return engine::make<GuildView>(); }
    bool init();
    void onEnter() override;
    std::vector<std::string> layoutsAhead() const override { return {kLayout, kCellLayout}; }

    GuildViewDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GuildViewDelegate* delegate) { m_delegate = delegate; }

    void updateView();
    void updateViewWithDurOfPB(float duration);
    void updateNoticeView();
    engine::String* getMarqueeText() override;
    void tableCellTouched(GuildCell* cell);

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(GuildCell* cell, unsigned index);
    void update(float dt) override;
    void updateQuestion(float dt);
    void callBackSign(JsonView args, JsonView reply);
    void callBackShowExp();
    void showGain();
    void showCardTime(unsigned index, unsigned seconds);

    WeakRef<GuildViewDelegate> m_delegate;
    GuildModel* m_model = nullptr;
    ArrayOf<guild::GuildFunc> m_funcs;
    RefPtr<engine::Label> m_guildName, m_guildPosition, m_notices[3], m_guildAnnounce;
    RefPtr<engine::RichLabel> m_richNotices[3];
    RefPtr<engine::BitmapLabel> m_guildLevel, m_guildExp, m_guildNextExp;
    RefPtr<DProgressBar> m_guildExpBar;
    RefPtr<engine::Node> m_pContainer, m_pNodeRequestNum;
    RefPtr<DMarqueeView> m_marquee;
    RefPtr<ListView<GuildCell>> m_table;
    RefPtr<engine::Node> m_gain;
    float m_signCountdown = 0, m_questionCountdown = 0;
};
