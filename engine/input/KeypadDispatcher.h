#pragma once

#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class KeypadDelegate {
public:
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

protected:
    virtual ~KeypadDelegate() = default;
};

// Tells every delegate of the device's back and menu keys, in the order in which they were added.
class KeypadDispatcher : public Object {
public:
    static KeypadDispatcher* shared() { return singleton<KeypadDispatcher>(); }

    // A delegate that is an Object is held until it is removed.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);

    void dispatchBack() { dispatch(&KeypadDelegate::keyBackClicked); }
    void dispatchMenu() { dispatch(&KeypadDelegate::keyMenuClicked); }

private:
    struct Entry {
        KeypadDelegate* delegate;
        RefPtr<Object> held;
    };

    bool contains(const KeypadDelegate* delegate) const;
    void dispatch(void (KeypadDelegate::*key)());

    std::vector<Entry> m_entries;
};

}  // namespace engine
