#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "scenes/game/chat/ChatDelegate.h"

namespace chat {
class ChatEmoticonInfo;
}

// One emoticon of the picker's grid.
class ChatEmoticonCell : public ListCell {
public:
    static constexpr const char* kLayout = "ui/ccb/chat/chatEmoticonCell";
    void setChatEmoticonInfo(chat::ChatEmoticonInfo* info);

private:
    void bind(LayoutBinder& layout) override { layout.member("m_pEmoticon", m_pEmoticon); }

    RefPtr<engine::Node> m_pEmoticon;
};

// The emoticons, common and month-card ones on two tabs. A pick adds its markup to the input or sends it at once;
// month-card ones need a month card. Any pick, or a tap beside the panel, closes it.
class ChatEmoticon : public DLayer, public LayoutOwner {
public:
    static constexpr const char* kLayout = "ui/ccb/chat/chatEmoticon";
    static constexpr float kCell = 50;

    // The grid of a group: at least one cell to a row, however narrow the area.
    struct Grid {
        unsigned perRow, rows;
        unsigned cellsInRow(unsigned row, unsigned count) const {
            return (row + 1) * perRow < count ? perRow : count - row * perRow;
        }
    };
    static Grid gridFor(float width, unsigned count);

    static ChatEmoticon* create() { return engine::make<ChatEmoticon>(); }
    bool init();

    ChatDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(ChatDelegate* delegate) { m_delegate = delegate; }
    void selectGroup(unsigned group);

private:
    void bind(LayoutBinder& layout) override;
    ArrayOf<chat::ChatEmoticonInfo>& group() { return m_selected == 0 ? m_common : m_month; }
    void pick(unsigned index);
    void close() { removeFromParent(); }
    void commonCallBack() { selectGroup(0); }
    void monthCallBack() { selectGroup(1); }

    ArrayOf<chat::ChatEmoticonInfo> m_common, m_month;
    unsigned m_selected = 0;
    Grid m_grid{1, 0};
    std::vector<RefPtr<ListView<ChatEmoticonCell>>> m_rowTables;
    WeakRef<ChatDelegate> m_delegate;
    RefPtr<engine::Node> m_pContainer, m_pCommonBg, m_pMonthBg;
};
