/*
 * Plays a finger on the game's screen: it finds a target, waits for it to be free and still, and
 * sends touch phases to the session. Presses and drags end in `lift`, which lets the game settle
 * and then logs layout errors on whatever screen the touch led to. A press on a target also
 * checks, between touch down and lift, that the button there took the touch.
 */
#include "tools/drive/Finger.h"

#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/View.h"
#include "engine/widget/Control.h"
#include "engine/widget/MenuItem.h"
#include "host/desktop/TextDialog.h"
#include "tools/drive/Failure.h"

namespace drive {
namespace {

using engine::Point;
using host::native::TouchPhase;

constexpr double kPatience = 3, kLongestMove = 0.6, kRestSeconds = 0.2;
constexpr int kDragFrames = 20;

bool isPressed(const Node* node) {
    if (auto* control = dynamic_cast<const engine::Control*>(node)) return control->isPushed();
    auto* item = dynamic_cast<const engine::MenuItem*>(node);
    return item && item->isSelected();
}

// The buttons held down at this moment; `press` takes this list before its touch, to tell later
// which one the touch added.
std::vector<Node*> pressedButtons() {
    std::vector<Node*> nodes = nodesOnStage();
    std::erase_if(nodes, std::not_fn(isPressed));
    return nodes;
}

// Who got the touch that a button did not.
std::string nameRival(Node* cover, const std::vector<Node*>& pressedBefore) {
    // A button that is pressed now and was not before the touch is the one that took it. This
    // works only while the touch is still down.
    for (Node* button : pressedButtons()) {
        if (std::ranges::count(pressedBefore, button) == 0) return "covered by " + describe(button);
    }
    if (cover) return "covered by " + describe(cover);
    return "not reached: a layer in front takes the touch, or it lies outside the size of one of its parents";
}

}  // namespace

Node* Finger::waitFor(const Target& target, double seconds) {
    if (!m_session.runUntil([&] { return target.find(); }, seconds)) fail("{}", target.explainAbsence());
    return target.find();
}

Node* Finger::waitUntilReady(const Target& target) {
    // Running out of time is not a failure here: `press` goes on to look at what covers the target
    // and can name it.
    m_session.runUntil([&] { return target.find(true) && !coverOf(target.find(true)); }, kPatience);

    std::optional<engine::Rect> last;
    // At rest means the same visible area on two looks in a row. A node seen at x 10, 30 and 30 is
    // at rest on the third look. A node that has gone ends the wait too.
    auto isAtRest = [&] {
        Node* node = target.find(true);
        return !node || std::exchange(last, visibleArea(node)) == visibleArea(node);
    };
    m_session.runUntil(isAtRest, kLongestMove);

    // Looks the target up again, since the game may have replaced or removed the node while the
    // frames ran.
    Node* node = target.find(true);
    if (!node) fail("{}", target.explainAbsence());
    return node;
}

void Finger::press(const Target& target, double seconds) {
    Node* node = waitUntilReady(target);
    Point point = visibleArea(node)->center();
    // The references keep both nodes alive through the touch, whose handlers may take them off the
    // stage.
    engine::RefPtr<Node> button = buttonFor(node, point), cover = coverOf(node);
    if (button && isDisabled(button)) fail("{} is disabled", target.toString());
    host::TextDialog* dialog = m_session.device().textDialog();
    if (dialog && dialog->containsWorldPoint(point)) fail("{} is covered by the text dialog", target.toString());
    // A cover may let touches through, as a tutorial does, but only a button shows that it got one.
    if (!button && cover) fail("{} is covered by {}", target.toString(), describe(cover));

    std::vector<Node*> pressedBefore = pressedButtons();
    send(TouchPhase::kBegan, point);
    // A target without a button has no pressed state to check, so its touch goes straight on to
    // the lift.
    if (button && !isPressed(button)) {
        std::string rival = nameRival(cover, pressedBefore);
        // The rival is named first, since cancelling lets go of the buttons. Cancelling rather
        // than ending the touch keeps the rival from being taken as clicked.
        send(TouchPhase::kCancelled, point);
        fail("{} at {:.0f},{:.0f} is {}", target.toString(), point.x, point.y, rival);
    }
    lift(point, seconds);
}

// A bare point has no target to wait for, so the touch goes down at once, whatever lies there.
void Finger::press(Point point, double seconds) {
    send(TouchPhase::kBegan, point);
    lift(point, seconds);
}

void Finger::drag(Point from, Point to) {
    send(TouchPhase::kBegan, from);
    // A frame runs before each move, so the game sees the finger travel. A drag of 200 points
    // moves 10 at a time, and the twentieth move lands exactly on `to`.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        m_session.runFrames();
        send(TouchPhase::kMoved, from + (to - from) * frame / kDragFrames);
    }
    lift(to, kRestSeconds);
}

void Finger::send(TouchPhase phase, Point point) { m_session.touch(phase, engine::View::shared().worldToFrame(point)); }

void Finger::lift(Point point, double afterSeconds) {
    // With zero seconds the touch ends without a frame in between.
    if (afterSeconds > 0) m_session.run(afterSeconds);
    send(TouchPhase::kEnded, point);
    m_session.settle();
    // Whatever a touch opened is held to the window once it is at rest, at every size that a scenario plays.
    for (Node* cut : buttonsPastTheEdge()) {
        // What the checks from here on find is logged and does not end the scenario.
        const engine::Rect box = cut->worldBoundingBox();
        engine::logError("{} of {} lies partly past the window's edge, at {:.0f},{:.0f} {:.0f}x{:.0f}", describe(cut),
                         screenName(), box.origin.x, box.origin.y, box.size.width, box.size.height);
    }
    // Nothing that a screen opens over itself lies under the floating chat button or the notice bar's text, and the
    // chat button hides no text or button.
    auto report = [](const char* what, const std::vector<Node*>& under) {
        for (Node* node : under) {
            // A node with no inked area is still reported, with a box of zeros.
            const engine::Rect box = inkedArea(node).value_or(engine::Rect{});
            engine::logError("{} lies over {} of {}, at {:.0f},{:.0f} {:.0f}x{:.0f}", what, describe(node),
                             screenName(), box.origin.x, box.origin.y, box.size.width, box.size.height);
        }
    };
    report("the chat button", childrenUnderTheChatButton());
    report("the chat button", coveredByTheChatButton());
    if (chatButtonFindsNoPlace()) engine::logError("the chat button finds no place to show on {}", screenName());
    report("the notice bar's text", childrenUnderTheNoticeBar());
}

}  // namespace drive
