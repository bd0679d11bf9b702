#pragma once

// Helpers of the hand-written script modules. A bind function tests all its arguments first and raises the argument
// error before it converts or calls anything:
//
//     Args args(state, "LayoutProxy.getNode");
//     auto* self = args.self<LayoutProxy>("LayoutProxy");
//     const char* name = args.string(2);
//     args.done(3);
//
// Nil passes only where it is optional, so native code never sees a null it does not expect. Most functions are
// binders instead (below), which do the same from the function's own parameters.
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/script/Lua.h"
#include "engine/script/ScriptEngine.h"
#include "engine/script/ScriptObjects.h"

namespace engine {
class Array;
class Control;
class ControlButton;
class Dictionary;
class NineSlice;
class Node;
class RenderTexture;
class ShaderProgram;
class ScrollView;
class SpriteFrame;
class TableView;
class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
class TimelinePlayer;
class Touch;
class TtfLabel;
}  // namespace engine
class CameraEyeAction;
class DTableView;
class LuaCallFuncInterval;
class LuaEventHandler;
class LuaTableView;

namespace glue {

// How the functions of a class name themselves in their errors, test their object, end and answer.
enum class Form {
    host,        // "Class.function"; nothing may follow the arguments; a change gives the object back
    plainNames,  // the same, with the function alone in messages
    generated,   // as generated bindings: the function alone, nil as the object raises the 'self' error, a change
                 // gives nothing
    lenient,     // as host, but what follows the arguments is let be
};

class Args {
public:
    Args(lua_State* state, const char* function) : m_state(state), m_function(function) {}
    // In a function that `openClass` registered: its name, class and form come with it.
    explicit Args(lua_State* state);

    // The object at 1: of that type, neither nil nor destroyed.
    template <class T>
    T* self(const char* type) {
        return object<T>(1, type);
    }
    // The same in the form of generated bindings: nil as the object raises the 'self' error.
    template <class T>
    T* generatedSelf(const char* type) {
        if (lua_isnil(m_state, 1)) selfError();
        return self<T>(type);
    }
    // The object at 1, of the registered class, tested in its form.
    template <class T>
    T* self() {
        return m_form == Form::generated ? generatedSelf<T>(m_type) : self<T>(m_type);
    }
    // An engine object of that type; nil or absence give null when optional.
    template <class T>
    T* object(int index, const char* type, bool optional = false) {
        void* value = userdata(index, type, optional);
        return static_cast<T*>(static_cast<engine::Object*>(value));
    }
    // A value of a type that is no engine object, such as a Size or an interface.
    template <class T>
    T* value(int index, const char* type, bool optional = false) {
        return static_cast<T*>(userdata(index, type, optional));
    }
    // A string, or a number as one.
    const char* string(int index, bool optional = false);
    double number(int index, std::optional<double> fallback = {});
    // Nil and absence are false.
    bool boolean(int index, bool fallback = false);
    // Tests for a function; its id comes from `functionId`, once the tests are done.
    void function(int index, bool optional = false);
    int functionId(int index) const;
    // Nothing further may follow; raises the argument error after any failed test.
    void done(int next);
    // Raises the argument error after any failed test, whatever follows.
    void check() {
        if (m_failed) fail();
    }
    // Raises the argument error without a further test.
    void fail();
    // The end of the arguments in the registered form: `done(next)`, or `check()` where the form is lenient.
    void end(int next) { m_form == Form::lenient ? check() : done(next); }
    // The result of a function that changes its object, in the registered form.
    int changed();

    bool present(int index) const { return lua_gettop(m_state) >= index && !lua_isnil(m_state, index); }
    lua_State* state() const { return m_state; }

private:
    void* userdata(int index, const char* type, bool optional);
    [[noreturn]] void selfError();
    void refuse(int index, const char* expected);

    lua_State* m_state;
    const char* m_function;
    const char* m_type = nullptr;
    Form m_form = Form::host;
    tolua_Error m_error{};
    bool m_failed = false;
};

// The result of a function that changes its object: the object, for chained calls.
inline int returnSelf(lua_State* state) {
    lua_settop(state, 1);
    return 1;
}

// Pushes an engine object under its type, or nil.
inline void pushObject(lua_State* state, engine::Object* object, const char* type) {
    engine::pushScriptObject(state, object, type);
}

// Makes the collector of a type destroy its values, unless the type has one.
void collectWith(lua_State* state, const char* type, lua_CFunction collector);
// Registers the value at `index` for collection.
void own(lua_State* state, int index);

// Copies a structure into a value that the script owns, destroyed when collected.
template <class T>
void pushCopy(lua_State* state, const T& value, const char* type) {
    collectWith(state, type, [](lua_State* L) {
        delete static_cast<T*>(tolua_tousertype(L, 1, nullptr));
        return 0;
    });
    tolua_pushusertype(state, new T(value), type);
    own(state, lua_gettop(state));
}

// Declares types that the module uses, so that their tests and pushes work whatever is registered later.
void declareTypes(lua_State* state, std::initializer_list<const char*> types);
// Registers number constants under the open module.
void constants(lua_State* state, std::initializer_list<std::pair<const char*, double>> constants);
// Registers a class of the open module with its functions, each of which learns its name, the class and the form.
void openClass(lua_State* state, const char* name, const char* base, std::initializer_list<luaL_Reg> functions,
               Form form = Form::host);

// Binders: a bound function as a template of the native one, which reads the arguments from the parameters' types,
// tests them all before the call and pushes the result by its type. The name, class and form come from
// `openClass`:
//
//     {"isPushed", glue::method<&ControlButton::isPushed>},
//     {"setTitleLabel", glue::method<[](ControlButton* self, Node* label) { self->setTitleLabel(label); }>},
//
// Numbers, flags and texts are read as such, engine objects and structures by their type names below (neither may
// be nil), an interface as a value of its type or an engine object that implements it. A function that gives
// nothing is a change of its object: its result is that of the form.

// The script type names of the classes and structures that binders take and give; another type does not compile.
template <class T>
const char* scriptType(const T*) = delete;
constexpr const char* scriptType(const engine::Object*) { return engine::ScriptEngine::kObjectType; }
constexpr const char* scriptType(const engine::Point*) { return "Point"; }
constexpr const char* scriptType(const engine::Size*) { return "Size"; }
constexpr const char* scriptType(const engine::Rect*) { return "Rect"; }
constexpr const char* scriptType(const engine::Color3B*) { return "Color3B"; }
constexpr const char* scriptType(const engine::Array*) { return "Array"; }
constexpr const char* scriptType(const engine::Dictionary*) { return "Dictionary"; }
constexpr const char* scriptType(const engine::Node*) { return "Node"; }
constexpr const char* scriptType(const engine::Touch*) { return "Touch"; }
constexpr const char* scriptType(const engine::SpriteFrame*) { return "SpriteFrame"; }
constexpr const char* scriptType(const engine::NineSlice*) { return "NineSlice"; }
constexpr const char* scriptType(const engine::Control*) { return "Control"; }
constexpr const char* scriptType(const engine::ControlButton*) { return "ControlButton"; }
constexpr const char* scriptType(const engine::ScrollView*) { return "ScrollView"; }
constexpr const char* scriptType(const engine::TableView*) { return "TableView"; }
constexpr const char* scriptType(const engine::TableViewCell*) { return "TableViewCell"; }
constexpr const char* scriptType(const engine::TableViewDataSource*) { return "TableViewDataSource"; }
constexpr const char* scriptType(const engine::TableViewDelegate*) { return "TableViewDelegate"; }
constexpr const char* scriptType(const engine::TimelinePlayer*) { return "TimelinePlayer"; }
constexpr const char* scriptType(const engine::TtfLabel*) { return "TtfLabel"; }
constexpr const char* scriptType(const engine::RenderTexture*) { return "RenderTexture"; }
constexpr const char* scriptType(const engine::ShaderProgram*) { return "ShaderProgram"; }
constexpr const char* scriptType(const CameraEyeAction*) { return "CameraEyeAction"; }
constexpr const char* scriptType(const DTableView*) { return "DTableView"; }
constexpr const char* scriptType(const LuaCallFuncInterval*) { return "LuaCallFuncInterval"; }
constexpr const char* scriptType(const LuaEventHandler*) { return "LuaEventHandler"; }
constexpr const char* scriptType(const LuaTableView*) { return "LuaTableView"; }

template <class T>
constexpr const char* nameOf() {
    return scriptType(static_cast<const T*>(nullptr));
}

// A parameter for a number that may be nil or absent.
template <class T, auto fallback>
struct Or {
    T value;
    operator T() const { return value; }
    static Or read(Args& args, int index) { return {static_cast<T>(args.number(index, fallback))}; }
};

// A parameter for an engine object or a structure that may be nil or absent: null then.
template <class T>
struct Nullable {
    T* value;
    operator T*() const { return value; }
    static Nullable read(Args& args, int index) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            return {args.object<T>(index, nameOf<T>(), true)};
        } else {
            return {args.value<T>(index, nameOf<T>(), true)};
        }
    }
};

// A parameter for a script function; `id()` registers it with the engine, once the tests are done.
struct Function {
    lua_State* state;
    int index;
    int id() const;
    static Function read(Args& args, int index);
};

namespace detail {

// A structure, as the reference that the call takes.
template <class T>
struct Ref {
    const T* value;
    operator const T&() const { return *value; }
};

template <class T>
T* pointerAt(Args& args, int index) {
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        return args.object<T>(index, nameOf<T>());
    } else {
        if (auto* object = engine::toScriptObject(args.state(), index)) {
            if (auto* found = dynamic_cast<T*>(object)) return found;
        }
        return args.value<T>(index, nameOf<T>());
    }
}

template <class P>
auto read(Args& args, int index) {
    using T = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<T, bool>) {
        return args.boolean(index);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<T>(args.number(index));
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, std::string>) {
        return args.string(index);
    } else if constexpr (std::is_pointer_v<T>) {
        return pointerAt<std::remove_pointer_t<T>>(args, index);
    } else if constexpr (requires { T::read(args, index); }) {
        return T::read(args, index);
    } else {
        return Ref<T>{args.value<T>(index, nameOf<T>())};
    }
}

template <class R>
void push(lua_State* state, const R& result) {
    using T = std::remove_cvref_t<R>;
    if constexpr (std::is_same_v<T, bool>) {
        lua_pushboolean(state, result);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        lua_pushnumber(state, static_cast<lua_Number>(result));
    } else if constexpr (std::is_same_v<T, std::string>) {
        lua_pushstring(state, result.c_str());
    } else if constexpr (std::is_pointer_v<T>) {
        using O = std::remove_cv_t<std::remove_pointer_t<T>>;
        if constexpr (std::is_base_of_v<engine::Object, O>) {
            pushObject(state, result, nameOf<O>());
        } else {
            tolua_pushusertype(state, result, nameOf<O>());
        }
    } else {
        pushCopy(state, result, nameOf<T>());
    }
}

template <class... Ps>
struct Params {};
template <class R, class C, class... Ps>
Params<C*, Ps...> paramsOf(R (C::*)(Ps...));
template <class R, class C, class... Ps>
Params<C*, Ps...> paramsOf(R (C::*)(Ps...) const);
template <class R, class... Ps>
Params<Ps...> paramsOf(R (*)(Ps...));
template <class R, class L, class... Ps>
Params<Ps...> callParams(R (L::*)(Ps...) const);

// The parameters of `F` in the order of the script's arguments.
template <auto F>
auto parameters() {
    if constexpr (std::is_class_v<decltype(F)>) {
        return decltype(callParams(&decltype(F)::operator())){};
    } else {
        return decltype(paramsOf(F)){};
    }
}

// Reads the arguments from `first` on, in their order, so that the first refused is the one named.
template <class... Ps, std::size_t... Is>
auto readAll(Args& args, int first, std::index_sequence<Is...>) {
    std::tuple<decltype(read<Ps>(args, 0))...> values{read<Ps>(args, first + static_cast<int>(Is))...};
    return values;
}

// Calls `call` with what was read, and answers with its result.
template <class Call, class Values>
int answer(lua_State* state, Args& args, Call call, Values& values, bool onObject) {
    if constexpr (std::is_void_v<decltype(std::apply(call, values))>) {
        std::apply(call, values);
        return onObject ? args.changed() : 0;
    } else {
        push(state, std::apply(call, values));
        return 1;
    }
}

template <auto F, class Self, class... Ps>
int method(lua_State* state, Params<Self*, Ps...>) {
    Args args(state);
    Self* self = args.self<Self>();
    auto values = readAll<Ps...>(args, 2, std::index_sequence_for<Ps...>{});
    args.end(2 + static_cast<int>(sizeof...(Ps)));
    auto call = [self](auto&... value) { return std::invoke(F, self, value...); };
    return answer(state, args, call, values, true);
}

template <auto F, class... Ps>
int classFunction(lua_State* state, Params<Ps...>) {
    Args args(state);
    auto values = readAll<Ps...>(args, 2, std::index_sequence_for<Ps...>{});
    args.end(2 + static_cast<int>(sizeof...(Ps)));
    auto call = [](auto&... value) { return std::invoke(F, value...); };
    return answer(state, args, call, values, false);
}

}  // namespace detail

// A function of the object at 1: a member function, or a function of the object and the arguments.
template <auto F>
int method(lua_State* state) {
    return detail::method<F>(state, detail::parameters<F>());
}

// A function of the class, called on its table: its arguments start at 2.
template <auto F>
int classFunction(lua_State* state) {
    return detail::classFunction<F>(state, detail::parameters<F>());
}

}  // namespace glue
