#pragma once

#include <string>

#include "components/DLayerModal.h"
#include "components/LayoutOwner.h"
#include "engine/script/ScriptHandler.h"

namespace engine {
class TtfLabel;
}

enum MessageType { kMessageTypeOk = 0, kMessageTypeCancel = 1 };

// A question or notice above everything else, with an OK and a cancel button. It answers once, then removes itself.
class DMessageBox : public DLayerModal, public LayoutOwner {
public:
    // The box keeps the callback's target alive until it answers or is cleaned up unanswered, as when the scene that
    // holds it is taken down; the target is often that scene.
    using Answer = Callback<MessageType, DMessageBox*>;

    static DMessageBox* create(const std::string& text, Answer answer = {}) {
        return engine::make<DMessageBox>(text, std::move(answer));
    }
    bool init(const std::string& text, Answer answer);

    // The node that boxes are shown on.
    static void setContainer(Node* container);
    static DMessageBox* showMessageBox(const std::string& text, Answer answer = {});
    // For a question whose cancel does nothing.
    static DMessageBox* confirm(const std::string& text, Callback<> onOk);
    // A box that `view` opens as its child: it goes when the view is closed for good, answered or not, and while one
    // of the same text is open for the view no second is shown over it.
    static DMessageBox* showFor(Observing* view, const std::string& text, Answer answer = {});
    const std::string& getText() const { return m_text; }

    void onTouchOk() { answer(kMessageTypeOk); }
    void onTouchCancel() { answer(kMessageTypeCancel); }

    // The script's function gets the MessageType, after the callback.
    void registerScriptTapHandler(int handler) { m_nScriptTapHandler.reset(handler); }
    void unregisterScriptTapHandler() { m_nScriptTapHandler.reset(); }

    void cleanup() override;
    void dTouchEnded(engine::Touch* touch) override;

private:
    void bind(LayoutBinder& layout) override;
    void answer(MessageType type);
    void scriptTouchCallBack(MessageType type);
    void showPlainly(const std::string& text);

    RefPtr<Object> m_pTarget;
    Answer m_pfnCallback;
    std::string m_text;
    RefPtr<engine::TtfLabel> m_msg;
    engine::ScriptHandler m_nScriptTapHandler;
    bool m_answered = false;
    bool m_plain = false;
};
