#pragma once

#include "engine/base/Boxed.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/scene/Node.h"

namespace engine {

class Timeline : public Object {
public:
    Timeline(int id, LayoutDocument::Timeline data) : m_id(id), m_data(std::move(data)) {}

    int getSequenceId() const { return m_id; }
    void setSequenceId(int id) { m_id = id; }
    const std::string& getName() const { return m_data.name; }
    void setName(const std::string& name) { m_data.name = name; }
    float getDuration() const { return m_data.duration; }
    void setDuration(float seconds) { m_data.duration = seconds; }
    // The one that follows; -1 for none.
    int getChainedSequenceId() const { return m_data.next; }
    void setChainedSequenceId(int id) { m_data.next = id; }

private:
    int m_id;
    LayoutDocument::Timeline m_data;
};

class TimelineDelegate {
public:
    virtual void completedAnimationSequenceNamed(const std::string& name) = 0;

protected:
    virtual ~TimelineDelegate() = default;
};

using TimelineTrack = Boxed<LayoutTrack>;

// Plays the timelines of one layout, one at a time. Time passes only while the layout's root is on stage.
class TimelinePlayer : public Object {
public:
    static constexpr int kNone = -1;

    static TimelinePlayer* create(const LayoutDocument& document) { return make<TimelinePlayer>(document); }
    bool init(const LayoutDocument& document);
    // The one that a layout's root holds, or null.
    static TimelinePlayer* pickFromNode(Node* root);

    Array* getSequences() const { return m_timelines; }
    int getAutoPlaySequenceId() const { return m_autoPlay; }
    void setAutoPlaySequenceId(int id) { m_autoPlay = id; }
    // Empty when none runs.
    std::string getRunningSequenceName() const { return m_running ? m_running->getName() : ""; }

    Node* getRootNode() const { return m_root; }
    void setRootNode(Node* root) { m_root = root; }
    Size getRootContainerSize() const { return m_containerSize; }
    void setRootContainerSize(Size size) { m_containerSize = size; }
    Size getContainerSize(Node* node) const { return node ? node->getContentSize() : m_containerSize; }

    // The delegate is held.
    TimelineDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(TimelineDelegate* delegate);

    // The node's present values become its base values, which it takes in timelines that do not animate them.
    void addTracks(Node* node, const std::vector<LayoutTrack>& tracks);
    // The same from a dictionary of TimelineTracks, or of dictionaries of them.
    void addNode(Node* node, Dictionary* tracks);
    // The value is a boxed number or flag, or an array of numbers.
    void setBaseValue(Object* value, Node* node, const std::string& property);

    // The nodes first move to the timeline's start in `tween` seconds. An unknown timeline runs nothing.
    void runAnimationsForSequenceId(int id, float tween = 0);
    // Gives the timeline's id, or kNone.
    int runAnimations(const std::string& name, float tween = 0);

private:
    using Value = std::array<float, 4>;

    // One property of one node.
    struct Channel {
        WeakRef<Node> node;
        std::string property;
        Point origin;  // what "move" starts from
        Value base, beforeTween;
        std::vector<LayoutTrack> tracks;

        Value read() const;
        void write(const Value& value) const;
        const LayoutTrack* trackIn(int timeline) const;
    };

    Channel& channelFor(Node* node, const std::string& property);
    void show(bool starting) const;
    void update(float dt);

    ArrayOf<Timeline> m_timelines;
    std::vector<Channel> m_channels;
    WeakRef<Node> m_root;
    Size m_containerSize;
    TimelineDelegate* m_delegate = nullptr;
    RefPtr<Object> m_heldDelegate;
    RefPtr<Timeline> m_running;
    int m_autoPlay = kNone;
    float m_time = 0, m_tween = 0;  // the time is negative during the tween
};

}  // namespace engine
