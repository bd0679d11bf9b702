/*
 * Fills a box from its layout, or with a bare label if that fails, and shows it on the shared
 * container. The buttons, or any touch on the bare box, lead to `answer`, which runs the callback,
 * then the script, and removes the box. `m_answered` lets that happen once; `cleanup` sets it too,
 * so a box taken down unanswered reports nothing.
 */
#include "components/DMessageBox.h"

#include "components/DesignSize.h"
#include "engine/widget/TtfLabel.h"

namespace {

// The reference is allocated and not deleted, so no destructor releases the node while the program
// exits.
auto& s_pContainer = *new RefPtr<engine::Node>;

}  // namespace

void DMessageBox::setContainer(Node* container) { s_pContainer = container; }

DMessageBox* DMessageBox::showMessageBox(const std::string& text, Answer answer) {
    DMessageBox* box = create(text, std::move(answer));
    if (s_pContainer) {
        s_pContainer->addChild(box);
    } else {
        logError("no container for the message box \"{}\"", text);
    }
    return box;
}

DMessageBox* DMessageBox::confirm(const std::string& text, Callback<> onOk) {
    const auto answer = [onOk](MessageType type, DMessageBox*) {
        if (type == kMessageTypeOk) onOk();
    };
    // The target is passed along with the lambda so that `init` can find it and keep it alive.
    return showMessageBox(text, {onOk.target(), answer});
}

DMessageBox* DMessageBox::showFor(Observing* view, const std::string& text, Answer answer) {
    if (!view) return showMessageBox(text, std::move(answer));
    for (engine::Node* child : view->openChildren()) {
        auto* box = dynamic_cast<DMessageBox*>(child);
        // An answered box can still be among the children while its callback runs, so it is
        // skipped and the callback may ask the same question again. If an open box is returned,
        // the new `answer` is dropped.
        if (box && box->m_text == text && !box->m_answered) return box;
    }
    if (!s_pContainer) {
        logError("no container for the message box \"{}\"", text);
        return nullptr;
    }
    DMessageBox* box = create(text, std::move(answer));
    view->openChild(box, {.parent = s_pContainer, .zOrder = 0, .alone = false});
    return box;
}

bool DMessageBox::init(const std::string& text, Answer answer) {
    DLayerModal::init();
    m_text = text;
    setTouchPriority(kTouchPriorityMessageBox);
    // Read before the next line moves `answer` away.
    m_pTarget = answer.target();
    m_pfnCallback = std::move(answer);
    if (Node* root = loadLayout("ui/ccb/common/messageBox")) {
        addChild(root);
    } else {
        showPlainly(text);
    }
    if (m_msg) m_msg->setString(text);
    return true;
}

// Without its layout (already logged) the box still shows its text, and a touch anywhere cancels it.
void DMessageBox::showPlainly(const std::string& text) {
    m_plain = true;
    auto* label = engine::TtfLabel::create(text, "fonts/regular.ttf", 28, {480, 0}, engine::TextAlignment::kCenter);
    label->setPosition(kDesignSize.center());
    addChild(label);
}

void DMessageBox::dTouchEnded(engine::Touch* touch) {
    DLayerModal::dTouchEnded(touch);
    if (m_plain) answer(kMessageTypeCancel);
}

void DMessageBox::bind(LayoutBinder& layout) {
    layout.member("m_msg", m_msg);
    layout.menu("onOk", &DMessageBox::onTouchOk);
    layout.menu("onCancel", &DMessageBox::onTouchCancel);
}

void DMessageBox::answer(MessageType type) {
    if (std::exchange(m_answered, true)) return;
    // The callback may drop the last outside reference to the box or the target, yet both are
    // needed until the end of this method. Moving the target out also ends the box's own hold on
    // it.
    RefPtr<Object> held[] = {this, std::move(m_pTarget)};
    m_pfnCallback(type, this);
    scriptTouchCallBack(type);
    removeFromParent();
}

// An unanswered box lets go of its target, which may hold the box in turn.
void DMessageBox::cleanup() {
    DLayerModal::cleanup();
    // Keeps a late tap from calling the callback that is emptied below.
    m_answered = true;
    m_pTarget = nullptr;
    m_pfnCallback = {};
}

void DMessageBox::scriptTouchCallBack(MessageType type) {
    if (engine::ScriptEngine* scripts = m_nScriptTapHandler.engine()) {
        scripts->pushInt(type);
        scripts->executeFunction(m_nScriptTapHandler.id(), 1);
    }
}
