#pragma once

#include <functional>

#include "engine/base/Scheduler.h"
#include "utils/Notification.h"

namespace engine {
class Node;
}

// Where a child view shows: in `parent` (the view itself when null) at `zOrder`. A child opened `alone` first closes
// the view's other children at that place, so that one shows there at a time. One not for the back key leaves the key
// to the view's own rule while it is on top (as the gundam screen's batch decompose does), unless the view closes every
// child at once. `back`, when given, is what the key does while the child is on top in place of closing it, such as
// leading back to the view that the child was opened from.
struct ChildPlace {
    engine::Node* parent = nullptr;
    int zOrder = 100;
    bool alone = true;
    bool backKey = true;
    std::function<void()> back = nullptr;
};

// What a screen, popup or cell listens to and waits for on the server's clock. Both start at once; once the node has
// been on stage they pause while it is off stage and come back when it returns, and they end with it. So whatever
// `init` or `onEnter` subscribes to lives while the node is shown, and nothing is ever unsubscribed by hand.
//
// Two rules hold for every node on this base. A node back on stage shows its records as they are now: the catching
// up runs once its whole `onEnter` is done, so only for the records it then shows, and a handler of a record it no
// longer shows never runs. A node that leaves the stage, by whatever route, takes with it what it opened, shut or
// borrowed (`openInside`, `whenLeaving`).
//
// A view's children (its popups, info views, sub-pages, pickers and message boxes) are opened, shown again and closed
// through it (`openChild`): the back key closes the top one, and a view closed for good, by whatever route, closes
// every child it opened wherever it shows them, each settling what it holds (`whenClosed`).
class Observing {
public:
    // What one press of the back key closes while the view has children open: the top one, or every one.
    enum class BackKey { top, all };

    // Whether `observe` also calls the handler at once, and again each time the node comes back to the stage, to catch
    // up with what it missed.
    enum class Refresh { later, now };

    Observing() = default;
    Observing(const Observing&) = delete;
    Observing& operator=(const Observing&) = delete;
    virtual ~Observing() = default;

    // `observe(player(), kUpdateUserInfo, &HomeView::onUpdateUserInfo, Refresh::now)`; see Observer for what the
    // method may take. Observing the same name of the same source again replaces the handler. A null source is ignored.
    template <class T, class Result, class... Params>
    void observe(Notification* source, std::string_view name, Result (T::*method)(Params...),
                 Refresh refresh = Refresh::later) {
        add(nullptr, source, name, Observer::handlerFor(dynamic_cast<T*>(this), method), refresh);
    }
    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) void observe(Notification* source, std::string_view name,
                                                                        Function function,
                                                                        Refresh refresh = Refresh::later) {
        add(nullptr, source, name, Observer::handlerFor(owner(), std::move(function)), refresh);
    }

    // Hears the event off stage as well, as a screen must that a battle covers; it still ends with the node.
    template <class T, class Result, class... Params>
    void observeAlways(Notification* source, std::string_view name, Result (T::*method)(Params...)) {
        if (source) source->addObserver(Observer::handlerFor(dynamic_cast<T*>(this), method), name);
    }

    // Timers on the server's clock that stand still while the node is off stage; see engine::Scheduler.
    void scheduleOnServer(engine::Scheduler::Tick tick, float interval, unsigned repeat = engine::Scheduler::kForever,
                          float delay = 0);
    void scheduleOnceOnServer(engine::Scheduler::Tick tick, float delay);
    void scheduleUpdateOnServer(engine::Scheduler::Tick tick);
    template <class T, class Result, class... Params>
    void unscheduleOnServer(Result (T::*method)(Params...)) {
        unscheduleOnServer(engine::MethodId(method));
    }
    void unscheduleUpdateOnServer();
    // A one-off timer set to what is due next: in `delay` seconds, or never when `delay` is below 0.
    void dueOnServer(engine::Scheduler::Tick tick, float delay);
    // A poll that starts afresh each time the view enters the stage: `poll` runs then, and whatever the view has
    // scheduled on the server's clock ends as it leaves instead of waiting paused.
    void pollOnEntry(engine::Scheduler::Tick poll);

    // Undone, once, when the node next leaves the stage, whether by its own button, the back key, a navigation or a
    // script: `whenLeaving([] { navigation()->setNavEnabled(true); })`. The last one given runs first.
    void whenLeaving(std::function<void()> undo);
    // A picker or other view opened over this one, as its child: it goes when this node leaves the stage, so that it
    // never comes back stale with the node. One already open stays as it is.
    void openInside(engine::Node* view, int zOrder = 0);

    // Shows `child` above the view's other children, or brings it to the top when it is open already. A null child
    // (one that could not be built), or one that holds the place it would open in, opens nothing and gives false.
    bool openChild(engine::Node* child, ChildPlace place = {});
    // As `openChild`, for a view that shows one child at a time in place of what it shows without: the child at that
    // place before closes once this one is open, and `whenNoneOpen` runs as the last child closes, by whatever route.
    bool openInstead(engine::Node* child, ChildPlace place, std::function<void()> whenNoneOpen);
    // Takes the child off; a popup closes as its own close button would close it.
    void closeChild(engine::Node* child);
    void closeChildren();
    // Those opened in that parent, the last opened first.
    void closeChildrenIn(const engine::Node* parent);
    // Whether that one is open as a child of this view.
    bool isChildOpen(const engine::Node* child) const;
    bool hasChildren() const { return topChild() != nullptr; }
    // Those open, the first opened first.
    std::vector<engine::Node*> openChildren() const;
    // Every view open over this one: its open children, then those opened inside it.
    std::vector<engine::Node*> viewsOver() const;
    // The child opened last of those still open.
    engine::Node* topChild() const;
    void setBackKeyCloses(BackKey closes) { m_backKey = closes; }
    // The back key, given to this view: its top child's own children first, then its top child (or, as declared,
    // every one). False when it closed nothing.
    bool closeOnBackKey();
    // Run once when the view is closed for good, whether by its own button, the back key, its screen's leaving, a
    // navigation, a logout or a script: what it holds is settled there, `whenClosed([this] { showAward(); })`.
    void whenClosed(std::function<void()> settle);

protected:
    // The node base calls these from its `onEnter` (`startPoll` before its children enter),
    // `onEnterTransitionDidFinish` and `onExit`, and `closeForGood` from its `cleanup`.
    void startPoll();
    void enterStage();
    void catchUp();
    void leaveStage();
    void closeForGood();
    // Ends for good what the node observes on that source, as a scene must that stays on stage while it is taken
    // down. Only a scene's own teardown needs it: whatever else is observed ends with the node.
    void endObserving(Notification* source);

private:
    template <class Record>
    friend class Watched;

    struct Entry {
        const void* slot;  // the Watched that made it, or null
        WeakRef<Notification> source;
        std::string name;
        Observer::Handler handler;
        bool refresh, live;
        bool stale;              // it may have missed a post
        bool catchesUp = false;  // a watched record's own event, caught up after a post missed off stage
        bool missed = false;
    };

    engine::Object* owner() { return dynamic_cast<engine::Object*>(this); }
    void add(const void* slot, Notification* source, std::string_view name, Observer::Handler handler, Refresh refresh,
             bool catchesUp = false);
    void drop(const void* slot);
    void attach(Entry& entry);
    void listenAway(Entry& entry);
    void unscheduleOnServer(engine::MethodId method);

    struct Child {
        WeakRef<engine::Node> node;
        engine::Node* parent;  // where it was opened; compared, never used
        int zOrder;
        bool backKey;
        std::function<void()> back;
    };
    void pruneChildren();

    std::vector<Entry> m_entries;
    std::vector<std::function<void()>> m_undos, m_settles;
    std::vector<Child> m_children;
    std::vector<WeakRef<engine::Node>> m_inside;
    BackKey m_backKey = BackKey::top;
    bool m_away = false;            // off stage after having been on it
    bool m_usesServerTime = false;  // so that nodes without timers never touch the server's scheduler
    engine::Scheduler::Tick m_poll;
};

// A view's hold on the one record that it shows, `Watched<GiftInfo> m_gift{this};`. Watching another record lets the
// earlier one go with its subscription.
template <class Record>
class Watched {
public:
    explicit Watched(Observing* view) : m_view(view) {}
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched&) = delete;

    // Calls `update` now (unless told otherwise), again whenever this record posts the event, and on the return to
    // the stage after a post that the view missed (with `Refresh::now`, on every return). Watching the same record
    // again binds it again. Only the record watched now is ever handled.
    template <class View>
    void watch(Record* record, std::string_view event, void (View::*update)(),
               Observing::Refresh refresh = Observing::Refresh::now) {
        m_view->drop(this);
        m_record = record;
        if (!record && refresh == Observing::Refresh::now) return (dynamic_cast<View*>(m_view)->*update)();
        m_view->add(this, record, event, whileShown(Observer::handlerFor(dynamic_cast<View*>(m_view), update)), refresh,
                    true);
    }
    // One more event of the same record, until the next `watch`; a post missed off stage is not caught up.
    template <class View, class Result, class... Params>
    void alsoWatch(std::string_view event, Result (View::*handler)(Params...)) {
        m_view->add(this, m_record, event, whileShown(Observer::handlerFor(dynamic_cast<View*>(m_view), handler)),
                    Observing::Refresh::later);
    }

    void reset() {
        m_view->drop(this);
        m_record.reset();
    }

    Record* get() const { return m_record; }
    Record* operator->() const { return m_record; }
    operator Record*() const { return m_record; }

private:
    Observer::Handler whileShown(Observer::Handler handler) {
        Record* shown = m_record;
        engine::Object* target = handler.target();
        return {target, [this, shown, handler](engine::Object* sender, engine::Object* object) {
                    if (m_record.get() == shown) handler(sender, object);
                }};
    }

    Observing* m_view;
    RefPtr<Record> m_record;
};

// Gives a node that has no screen or popup base of its own, such as a cell or a menu, the same life on stage.
template <class Node>
class OnStage : public Node, public Observing {
public:
    void onEnter() override {
        startPoll();
        Node::onEnter();
        enterStage();
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        catchUp();
    }
    void onExit() override {
        leaveStage();
        Node::onExit();
    }
    void cleanup() override {
        closeForGood();
        Node::cleanup();
    }
};
