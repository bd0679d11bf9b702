#pragma once

#include <typeinfo>
#include <utility>

#include "utils/Core.h"

// Logs that a view of that type could not be built and is not shown.
void logRefusedView(const std::type_info& type);

// A view that a screen opens inside itself, made on first use and kept for the next. One that could not be built (a
// damaged layout or picture) is refused where it is opened: logged by name, `open` runs nothing and gives false, and
// the screen stays as it was. Its view is used only inside `open`, so no caller can use one that is not there.
template <class View>
class SubView {
public:
    // Makes the view with those arguments unless it is kept, then hands it to `use`.
    template <class Use, class... Args>
    bool open(Use&& use, Args&&... args) {
        if (!m_view) m_view = View::create(std::forward<Args>(args)...);
        if (!m_view) {
            logRefusedView(typeid(View));
            return false;
        }
        std::forward<Use>(use)(*m_view);
        return true;
    }

    // As `open`, for the view of one record: one kept for another record is taken off and let go of, and a new one
    // made, so that nothing of that record shows while this one's reply is awaited and no reply to it arrives here.
    template <class Use, class... Args>
    bool openFor(unsigned long long record, Use&& use, Args&&... args) {
        if (m_view && record != m_record) {
            m_view->removeFromParent();
            m_view.reset();
        }
        m_record = record;
        return open(std::forward<Use>(use), std::forward<Args>(args)...);
    }

    // The kept view, or null: to ask whether it is shown, never to use it.
    View* kept() const { return m_view; }

private:
    RefPtr<View> m_view;
    unsigned long long m_record = 0;
};
