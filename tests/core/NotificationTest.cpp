/*
 * Exercises observers and posts on a ValueObjcet and on globalEvents(): which arguments a callback
 * receives for its signature, who hears a post while the list changes, and how long a delayed post
 * keeps its sender. Listener records what it was given, so a callback that did not run shows as a
 * null pointer or a count that did not move.
 */
#include "model/Model.h"
#include "tests/support/Support.h"

using engine::construct;
using engine::Integer;
using engine::Object;

namespace {

// The two differ in case alone, and a post of one must not reach observers of the other.
const EventName kE{"e"};
const EventName kOtherE{"E"};

struct Listener : Object {
    void none() { ++calls; }
    void one(Object* object) { first = object; }
    void number(Integer* value) { first = value; }
    void two(Object* sender, Object* object) {
        first = sender;
        second = object;
    }
    int calls = 0;
    Object *first = nullptr, *second = nullptr;
};

}  // namespace

TEST(Notification, EachKindOfCallbackGetsItsArguments) {
    auto* source = construct<ValueObjcet>();
    auto *one = construct<Listener>(), *two = construct<Listener>(), *typed = construct<Listener>();
    EXPECT_TRUE(source->addObserver(one, &Listener::one, kE));
    // An object can observe an event once: this second callback is refused and stays uncalled
    // below.
    EXPECT_FALSE(source->addObserver(one, &Listener::none, kE));
    source->addObserver(two, &Listener::two, kE);
    source->addObserver(typed, &Listener::number, kE);

    // Without an object, a one-argument callback gets the sender, unless it asks for a type that
    // the sender is not, as `number` does.
    source->postNotification(kE);
    EXPECT_EQ(one->first, source);
    EXPECT_EQ(two->first, nullptr);
    EXPECT_EQ(typed->first, nullptr);

    Integer* value = Integer::create(1);
    source->postNotification(kE, value);
    EXPECT_EQ(one->first, value);
    EXPECT_EQ(two->first, source);
    EXPECT_EQ(two->second, value);
    EXPECT_EQ(typed->first, value);
    EXPECT_EQ(one->calls, 0);
}

TEST(Notification, PostsInOrderOverASnapshot) {
    auto* source = construct<ValueObjcet>();
    auto *a = construct<Object>(), *c = construct<Object>();
    auto b = RefPtr<Object>::adopt(new Object);
    std::string heard;
    // Runs in the middle of a post. The post goes on over the list as it was at the start, so b is
    // still heard though removed, and c waits for the next one: "ab", then "abc".
    auto rearrange = [&] {
        heard += 'a';
        source->removeAllObservers(a);
        source->removeObserver(b, kE);
        b.reset();
        source->addObserver(
            c, [&] { heard += 'c'; }, kE);
    };
    source->addObserver(a, rearrange, kE);
    source->addObserver(
        b.get(), [&] { heard += 'b'; }, kE);
    source->postNotification(kE);
    EXPECT_EQ(heard, "ab");
    source->postNotification(kOtherE);
    source->postNotification(kE);
    EXPECT_EQ(heard, "abc");
}

TEST(Notification, ADelayedPostHoldsItsOwnerAndFiresOnce) {
    RefPtr<Listener> listener = construct<Listener>();
    auto source = RefPtr<ValueObjcet>::adopt(new ValueObjcet);
    WeakRef<ValueObjcet> weak = source.get();
    source->addObserver(listener.get(), &Listener::none, kE);
    // So short a delay fires at once. The next post waits half a second and, after the reset, is
    // what keeps the source alive until it fires.
    source->postNotification(kE, 1e-8f);
    EXPECT_EQ(listener->calls, 1);
    source->postNotification(kE, 0.5f);
    source.reset();
    test::passTime(0.45);
    EXPECT_EQ(listener->calls, 1);
    test::passTime(2);
    EXPECT_EQ(listener->calls, 2);
    EXPECT_FALSE(weak);
}

TEST(Notification, AnUndeclaredNameIsAnError) {
    auto* listener = construct<Listener>();
    {
        // Posting and observing are both checked, since a misspelt name on either side would
        // otherwise just never meet its partner.
        test::LoggedErrors errors;
        globalEvents()->postNotification("update usinfo");  // a letter short of the user's event
        EXPECT_TRUE(errors.mention("\"update usinfo\" is declared by no feature"));
    }
    {
        test::LoggedErrors errors;
        globalEvents()->addObserver(listener, &Listener::none, "prize updte");
        EXPECT_TRUE(errors.mention("prize updte"));
    }
    globalEvents()->addObserver(listener, &Listener::none, kE);
    globalEvents()->postNotification(kE);
    EXPECT_EQ(listener->calls, 1);
}
