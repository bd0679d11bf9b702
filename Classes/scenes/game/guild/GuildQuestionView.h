/*
 * Declares a quiz layer that takes its nodes from a layout through bind and talks to its owner
 * through a delegate. An answer is sent as one of the two kAnswer numbers, and callBackAnswer has
 * the shape of a reply handler, with the request's arguments first and the reply second. The nodes
 * are kept in counted references.
 */
#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "scenes/game/guild/GuildDelegates.h"
#include "utils/JsonView.h"

class GuildHead;
class GuildModel;
namespace engine {
class BitmapLabel;
}

// The guild's quiz: the question on offer with its two answers, and the time to the next question.
class GuildQuestionView : public DLayer, public LayoutOwner {
public:
    // On the wire.
    static constexpr unsigned kAnswerYes = 2, kAnswerNo = 1;

    static GuildQuestionView* create() { return engine::make<GuildQuestionView>(); }
    bool init();
    void onEnter() override;
    void onExit() override;
    std::vector<std::string> layoutsAhead() const override { return {"ui/ccb/guild/guildBook"}; }

    GuildQuestionViewDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GuildQuestionViewDelegate* delegate) { m_delegate = delegate; }
    void update(float dt) override;
    void updateView();
    void updateQuestion();
    void updateNotice();

private:
    void bind(LayoutBinder& layout) override;
    void answer(unsigned answer);
    void callBackAnswer(JsonView args, JsonView reply);
    void callBackShowExp();
    void callBackCancel();

    // Held weakly, so the view does not keep its delegate alive.
    WeakRef<GuildQuestionViewDelegate> m_delegate;
    // A plain pointer, null until it is set: the view does not own the model.
    GuildModel* m_model = nullptr;
    float m_countdown = 0;
    bool m_filled = false;
    unsigned m_sequence = 0;
    RefPtr<GuildHead> m_head;
    RefPtr<engine::Label> m_pQuestion, m_pAnswer0, m_pAnswer1;
    RefPtr<engine::MenuItem> m_pYes, m_pNo;
    RefPtr<engine::BitmapLabel> m_pTime;
    RefPtr<engine::Node> m_pNext;
    RefPtr<engine::Node> m_gain;
};
