/*
 * Fills the picker from the two emoticon lists of the chat model and hands a pick to the delegate.
 * Each row of the grid is a horizontal list of its own, so selectGroup rebuilds the rows whenever
 * a group is chosen, and its callbacks turn a row and a cell back into one index of the group. The
 * layout must be loaded before the first selectGroup, which uses the nodes that bind fetches.
 */
#include "scenes/game/chat/ChatEmoticon.h"

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/chat/ChatModel.h"
#include "model/user/UserInfo.h"
#include "model/user/UserModel.h"
#include "scenes/game/chat/ChatDelegate.h"
#include "utils/Lang.h"

void ChatEmoticonCell::setChatEmoticonInfo(chat::ChatEmoticonInfo* info) {
    // A cell may be filled again, so the old picture goes first; without info the cell stays
    // empty.
    m_pEmoticon->removeAllChildren();
    if (!info) return;
    engine::Node* picture = nullptr;
    if (info->getType() == 0) {
        picture = engine::Sprite::create(info->getRes());
        if (picture) picture->setPosition(ChatEmoticon::kCell / 2, ChatEmoticon::kCell / 2);
    } else if (info->getType() == 1) {
        picture = resources()->getUIAnimate(info->getRes());
    }
    if (!picture) return;
    picture->setAnchorPoint({0.5f, 0.5f});
    // Each axis is stretched on its own to the 50 of a cell: a picture given as 100 by 80 gets 0.5
    // and 0.625. Without a size the scale is left alone, which avoids dividing by zero.
    if (info->getWidth() > 0 && info->getHeight() > 0) {
        picture->setScaleX(ChatEmoticon::kCell / info->getWidth());
        picture->setScaleY(ChatEmoticon::kCell / info->getHeight());
    }
    m_pEmoticon->addChild(picture);
}

bool ChatEmoticon::init() {
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    ChatModel* chat = models()->getChatModel();
    m_common = chat->getChatEmoticonInfoList();
    m_month = chat->getChatEmoticonMonthInfoList();
    selectGroup(m_selected);
    return true;
}

void ChatEmoticon::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pCommonBg", m_pCommonBg);
    layout.member("m_pMonthBg", m_pMonthBg);
    layout.menu("touchCallBack", &ChatEmoticon::close);
    layout.menu("commonCallBack", &ChatEmoticon::commonCallBack);
    layout.menu("monthCallBack", &ChatEmoticon::monthCallBack);
}

void ChatEmoticon::selectGroup(unsigned selected) {
    m_selected = selected == 0 ? 0 : 1;
    m_rowTables.clear();
    m_pContainer->removeAllChildren();
    m_pCommonBg->setVisible(m_selected == 0);
    m_pMonthBg->setVisible(m_selected == 1);

    const engine::Size area = m_pContainer->getContentSize();
    m_grid = gridFor(area.width, group().size());
    float y = area.height - kCell;
    for (unsigned row = 0; row < m_grid.rows; ++row, y -= kCell) {
        auto fill = [this, row](ChatEmoticonCell* cell, unsigned index) {
            cell->setChatEmoticonInfo(group().at(row * m_grid.perRow + index));
        };
        auto* table = ListView<ChatEmoticonCell>::create({area.width, kCell}, {kCell, kCell}, ChatEmoticonCell::kLayout,
                                                         {this, fill});
        table->setDirection(engine::kScrollHorizontal);
        table->setOnTap({this, [this, row](ChatEmoticonCell*, unsigned index) { pick(row * m_grid.perRow + index); }});
        table->setPosition(0, y);
        m_pContainer->addChild(table);
        m_rowTables.emplace_back(table);
    }
    for (unsigned row = 0; row < m_grid.rows; ++row) m_rowTables[row]->setCount(m_grid.cellsInRow(row, group().size()));
}

// Rounds the rows up: a width of 320 gives 6 to a row, so 14 emoticons take (14 + 5) / 6 = 3 rows,
// the last with 2. A width under 50 still gives 1, which keeps the divisor from being zero, and an
// empty group gives no rows.
ChatEmoticon::Grid ChatEmoticon::gridFor(float width, unsigned count) {
    const unsigned perRow = std::max(1u, static_cast<unsigned>(std::max(width, 0.0f) / kCell));
    return {perRow, (count + perRow - 1) / perRow};
}

void ChatEmoticon::pick(unsigned index) {
    chat::ChatEmoticonInfo* emoticon = index < group().size() ? group().at(index) : nullptr;
    if (emoticon && m_delegate) {
        // Without the month card only the tip shows and the picker stays open, since this returns
        // before close.
        if (emoticon->getIsMonth() && !player()->getMonthCard()) {
            return prompts::tip(localText("ChatEmoticonNotMonthCard"));
        }
        RefPtr<ChatEmoticon> held = this;
        emoticon->getIsSend() ? m_delegate->sendEmoticon(emoticon->getId())
                              : m_delegate->addEmoticonToEditBox(emoticon->getId());
    }
    close();
}
