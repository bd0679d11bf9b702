#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// What a player could tell by looking at the screen.
namespace drive {

using engine::Node;

// What the driver reads of the stage is kept for a look: until the session runs a frame or takes an input, or until
// this is called by what else changes the game between frames.
void forgetLook();
// Tells one look from the next.
unsigned long currentLook();

// The nodes of the scene and of the device's panels, from the back to the front.
std::vector<Node*> nodesOnStage(bool withHidden = false);
bool isInside(const Node* node, const Node* ancestor);

const std::string& className(const Node* node);
// A class of the engine's, not of the game's.
bool isEngineClass(const Node* node);
// The name of the armature's bone that shows the node; nothing for a node that no bone shows.
std::optional<std::string> boneOf(const Node* node);
// Nothing for a node that shows no text of its own.
std::optional<std::string> textOf(const Node* node);
// Both of those, read once a look: a target is matched against every node on stage, many times a look.
struct Words {
    std::optional<std::string> text, bone;
};
const Words& wordsOf(const Node* node);
// Its own text, or those of its visible descendants joined by blanks.
std::string textWithin(Node* node);

// The part of the node that is on the screen and inside the lists around it. A node without a size takes that of its
// children, or is a dot. Nothing when it is hidden or out of view.
std::optional<engine::Rect> visibleArea(Node* node);

// The visible area, or for a text only that of its lines, which may be narrower than its box.
std::optional<engine::Rect> inkedArea(Node* node);

bool isButton(const Node* node);
bool isDisabled(const Node* button);

// A sprite or a nine-slice panel that is not wholly transparent.
bool isPicture(const Node* node);
// Whether an action runs on the node or on what holds it.
bool isMoving(Node* node);
// The texts and pictures that lie under the node, of the layers of the scene below its own: those of the screen, the
// bars and the popups on show that it would hide, from the dimming of the topmost popup on, unless a colour layer of
// its own, of full opacity, hides them first. In drawing order.
std::vector<Node*> beneath(Node* node);
// The texts and pictures drawn after the node and what it holds, that lie over it. In drawing order.
std::vector<Node*> over(Node* node);
// The button that the node is, is part of, or has at that point; null when there is none.
Node* buttonFor(Node* node, engine::Point point);

// The buttons on show, at rest, that lie partly past the window's edge, such as a popup's close button in a corner
// that a narrow window cuts off. Buttons inside a list or a clipped area, which scroll, press areas without a picture
// and those that take a touch anywhere on the window are not counted.
std::vector<Node*> buttonsPastTheEdge();

// The views opened over the screen, and over them, that the chat button on show and at rest lies over.
std::vector<Node*> childrenUnderTheChatButton();
// The texts and buttons that the chat button on show and at rest hides, of what is drawn under it and at rest too: a
// text that it lies over, a button whose middle or a quarter of it it lies over.
std::vector<Node*> coveredByTheChatButton();
// Whether the chat button hides for want of a place on the screen, with no view under it.
bool chatButtonFindsNoPlace();
// The views opened over the screen, and over them, that the scrolling text of the notice bar is drawn over.
std::vector<Node*> childrenUnderTheNoticeBar();

// The modal layer, or the dimming of a popup, that lies over the node; null when there is none.
Node* coverOf(Node* node);

// The node, and the game's class that it belongs to: `MenuItemImage m_pOk in DMessageBox`.
std::string describe(const Node* node);
// The game scene's focus screen, or else the scene's root layer.
std::string screenName();
// One line for each node that has a name, a text or a class of the game's.
std::string dumpTree(bool withHidden = false);

}  // namespace drive
