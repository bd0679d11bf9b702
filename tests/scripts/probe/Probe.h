#pragma once

#include <string>

#include "engine/scene/Node.h"

// Classes that exercise every convention of the generated glue.
namespace probe {

// Counts its instances, to see copies made and collected.
struct Token {
    inline static int alive = 0;
    Token() { ++alive; }
    Token(const Token& other) : value(other.value) { ++alive; }
    ~Token() { --alive; }
    int value = 0;
};

// Left undeclared in the package: scripts see it as an opaque value.
struct Receipt {
    inline static int alive = 0;
    Receipt() { ++alive; }
    Receipt(const Receipt&) { ++alive; }
    ~Receipt() { --alive; }
};

// A second base, which sits behind the node in a Gadget.
class Listener {
public:
    virtual ~Listener() = default;
    int hear(int times) { return heard += times; }
    int heard = 0;
};

class Gadget : public engine::Node, public Listener {
public:
    inline static int destroyed = 0;
    static Gadget* create() { return engine::make<Gadget>(); }
    ~Gadget() override { ++destroyed; }

    // Doubles `value` and gives the old one.
    int twice(int& value) {
        int old = value;
        value *= 2;
        return old;
    }
    std::string greet(const std::string& name) const { return "hello " + name; }
    Token token() const {
        Token token;
        token.value = getTag();
        return token;
    }
    Receipt receipt() const { return {}; }
    const engine::Point& spot() const { return getPosition(); }
    int adopt(engine::Node* child) {
        addChild(child);
        return static_cast<int>(getChildrenCount());
    }
    bool pair(Gadget* other = nullptr) const { return other != nullptr; }
    int measure(const char* text) const { return static_cast<int>(std::char_traits<char>::length(text)); }
    std::string pick(int number) const { return "number " + std::to_string(number); }
    std::string pick(const std::string& text) const { return "text " + text; }
    std::string pick(int first, int second) const { return "pair " + std::to_string(first + second); }
    Listener* listener() { return this; }
    const Gadget* itself() const { return this; }
    std::int64_t widen(std::int64_t value, std::uint8_t factor) const { return value * factor; }
    // A script function arrives as its id.
    int remember(int handler) const { return handler; }
};

// A base that the package leaves undeclared, of an engine object all the same.
class Hidden : public engine::Node {};
class Widget : public Hidden {
public:
    static Widget* create() { return engine::make<Widget>(); }
    int size() const { return 3; }
};

// Its node sits behind the listener, at another address than the object's.
class Backwards : public Listener, public engine::Node {};

}  // namespace probe
