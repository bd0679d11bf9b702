#include "engine/layout/TimelinePlayer.h"

#include "engine/action/Easing.h"

namespace engine {
namespace {

using Value = std::array<float, 4>;

Value mix(Value from, const Value& to, float t) {
    for (std::size_t index = 0; index < from.size(); ++index) from[index] = std::lerp(from[index], to[index], t);
    return from;
}

Value valueAt(const LayoutTrack& track, float time) {
    auto next = std::ranges::upper_bound(track.keys, time, {}, &LayoutTrack::Key::time);
    if (next == track.keys.begin()) return next->value;
    const LayoutTrack::Key& previous = *(next - 1);
    if (next == track.keys.end() || track.property == "visible") return previous.value;
    float t = (time - previous.time) / (next->time - previous.time);
    return mix(previous.value, next->value, ease(static_cast<Easing>(track.easing), t));
}

std::uint8_t toByte(float value) { return std::clamp(std::round(value), 0.f, 255.f); }

float unbox(Object* value) {
    if (auto* number = dynamic_cast<Float*>(value)) return number->getValue();
    if (auto* integer = dynamic_cast<Integer*>(value)) return integer->getValue();
    auto* flag = dynamic_cast<Bool*>(value);
    return flag && flag->getValue();
}

}  // namespace

Value TimelinePlayer::Channel::read() const {
    if (!node) return {};
    Color3B color = node->getColor();
    if (property == "move") return {node->getPositionX() - origin.x, node->getPositionY() - origin.y};
    if (property == "scale") return {node->getScaleX(), node->getScaleY()};
    if (property == "rotation") return {node->getRotation()};
    if (property == "opacity") return {float(node->getOpacity())};
    if (property == "color") return {float(color.r), float(color.g), float(color.b)};
    return {float(node->isVisible())};
}

void TimelinePlayer::Channel::write(const Value& value) const {
    if (!node) return;
    if (property == "move") return node->setPosition(origin + Point(value[0], value[1]));
    if (property == "rotation") return node->setRotation(value[0]);
    if (property == "opacity") return node->setOpacity(toByte(value[0]));
    if (property == "color") return node->setColor({toByte(value[0]), toByte(value[1]), toByte(value[2])});
    if (property == "visible") return node->setVisible(value[0] > 0.5f);
    if (property != "scale") return;
    node->setScaleX(value[0]);
    node->setScaleY(value[1]);
}

const LayoutTrack* TimelinePlayer::Channel::trackIn(int timeline) const {
    auto found = std::ranges::find(tracks, timeline, &LayoutTrack::timeline);
    return found == tracks.end() || found->keys.empty() ? nullptr : &*found;
}

bool TimelinePlayer::init(const LayoutDocument& document) {
    for (const auto& timeline : document.timelines) m_timelines.add(construct<Timeline>(m_timelines.size(), timeline));
    m_autoPlay = document.autoPlay;
    return true;
}

TimelinePlayer* TimelinePlayer::pickFromNode(Node* root) {
    return root ? dynamic_cast<TimelinePlayer*>(root->getUserObject()) : nullptr;
}

void TimelinePlayer::setDelegate(TimelineDelegate* delegate) {
    m_delegate = delegate;
    m_heldDelegate = dynamic_cast<Object*>(delegate);
}

TimelinePlayer::Channel& TimelinePlayer::channelFor(Node* node, const std::string& property) {
    for (Channel& channel : m_channels) {
        if (channel.node == node && channel.property == property) return channel;
    }
    Channel& channel = m_channels.emplace_back(Channel{node, property, node->getPosition(), {}, {}, {}});
    channel.base = channel.read();
    return channel;
}

void TimelinePlayer::addTracks(Node* node, const std::vector<LayoutTrack>& tracks) {
    for (const LayoutTrack& track : tracks) channelFor(node, track.property).tracks.push_back(track);
}

void TimelinePlayer::addNode(Node* node, Dictionary* tracks) {
    if (!node) return;
    for (Object* entry : DictionaryOf<Object>(tracks)) {
        if (auto* track = dynamic_cast<TimelineTrack*>(entry)) addTracks(node, {track->getValue()});
        if (auto* inner = dynamic_cast<Dictionary*>(entry)) addNode(node, inner);
    }
}

void TimelinePlayer::setBaseValue(Object* value, Node* node, const std::string& property) {
    if (!node) return;
    auto* list = dynamic_cast<Array*>(value);
    Value& base = channelFor(node, property).base;
    for (unsigned index = 0; index < base.size(); ++index)
        base[index] = unbox(list ? list->objectAtIndex(index) : value);
}

int TimelinePlayer::runAnimations(const std::string& name, float tween) {
    Timeline* timeline = m_timelines.find([&](Timeline* each) { return each->getName() == name; });
    if (!timeline) return kNone;
    runAnimationsForSequenceId(timeline->getSequenceId(), tween);
    return timeline->getSequenceId();
}

void TimelinePlayer::runAnimationsForSequenceId(int id, float tween) {
    Timeline* timeline = m_timelines.find([id](Timeline* each) { return each->getSequenceId() == id; });
    if (!timeline || id < 0) return;
    m_running = timeline;
    m_tween = std::max(0.f, tween);
    m_time = -m_tween;
    for (Channel& channel : m_channels) channel.beforeTween = channel.read();
    show(true);
    Scheduler::main()->schedule({this, &TimelinePlayer::update}, 0);
}

// Once a timeline has started, what it does not animate is left to others.
void TimelinePlayer::show(bool starting) const {
    for (const Channel& channel : m_channels) {
        const LayoutTrack* track = channel.trackIn(m_running->getSequenceId());
        if (!track && !starting) continue;
        Value value = track ? valueAt(*track, m_time) : channel.base;
        channel.write(m_time < 0 ? mix(value, channel.beforeTween, -m_time / m_tween) : value);
    }
}

void TimelinePlayer::update(float dt) {
    if (!m_running) return Scheduler::main()->unschedule(this, &TimelinePlayer::update);
    if (!m_root || !m_root->isRunning()) return;
    bool tweening = m_time < 0;
    m_time = std::min(m_time + dt, m_running->getDuration());
    show(tweening);
    if (m_time < m_running->getDuration()) return;

    RefPtr<Timeline> ended = std::exchange(m_running, nullptr);
    if (RefPtr<Object> held = m_heldDelegate; m_delegate) m_delegate->completedAnimationSequenceNamed(ended->getName());
    if (!m_running) runAnimationsForSequenceId(ended->getChainedSequenceId());
}

}  // namespace engine
