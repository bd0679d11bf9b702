#pragma once

namespace engine {
class Object;
}

// The line-up screen, which stays the same object while navigation moves between its two views.
class FormationDelegate {
public:
    virtual ~FormationDelegate() = default;

    virtual void showFormationView() = 0;
    // Takes an engine::Integer or null.
    virtual void showChangeFormationView(engine::Object* position) = 0;
};
