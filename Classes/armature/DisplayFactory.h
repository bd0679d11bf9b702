#pragma once

#include "armature/DisplayData.h"

namespace engine {
class Node;
}

namespace sp {

class Bone;
class DecorativeDisplay;
class FrameData;

// Makes, shows and moves the nodes of one display type. By default they go into the BatchNodeManager's layer.
class DisplayFactory : public engine::Object {
public:
    // Gives the entry a copy of `data`, and a node made from it.
    void addDisplay(Bone* bone, DecorativeDisplay* display, const DisplayData* data);
    // The entry is left without a node when what its record names is missing.
    virtual void createDisplay(Bone* bone, DecorativeDisplay* display) = 0;
    // Called when the bone, showing nothing, is to show the entry.
    virtual void changeDisplay(Bone* bone, DecorativeDisplay* display);
    virtual void updateDisplay(Bone* bone, DecorativeDisplay* display, const FrameData* pose);
    // Called when a movement starts.
    virtual void resetDisplay(DecorativeDisplay*) {}
    virtual void setVisible(DecorativeDisplay*, bool /*visible*/) {}

protected:
    // Makes it the bone's render node, inside `container` when there is one.
    static void setDisplay(Bone* bone, engine::Node* node, engine::Node* container);
};

class DisplayFactoryManager {
public:
    // An unknown type counts as a sprite.
    static DisplayFactory* getFactory(int type);
    static void addtoMap(int type, DisplayFactory* factory);
    static DisplayData* createDisplayData(int type);
};

}  // namespace sp
