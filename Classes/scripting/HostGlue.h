#pragma once

// The binders of the hand-written script modules: a bound function is a template of the native one, which reads the
// arguments by the parameters' types, tests them all before the call and pushes the result by its type:
//
//     {"isPushed", glue::method<&ControlButton::isPushed>},
//     {"setTitleLabel", glue::method<[](ControlButton* self, Node* label) { self->setTitleLabel(label); }>},
//
// `openClass` and `openGlobals` give each function its name and its class's form. A wrong argument, a nil or
// destroyed object and a call that cannot be made raise the error of generated bindings, in the form's naming:
// "#ferror in function 'LayoutProxy.getNode'." with the argument and the types, or "invalid 'self' in function ...".
//
// Parameters: numbers, flags and texts as such; engine objects and structures by their names in ScriptTypes.h,
// neither of which may be nil; an interface as a value of its type or an engine object that implements it; and the
// kinds below for what may be left out. A first parameter `lua_State*` takes the calling state and no argument.
// Results: numbers, flags, texts, objects, copies of structures, nothing for `None`, nil for an empty `optional`,
// and a table for a `vector`. A function of an object that gives nothing is a change: its result is that of the form.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/script/Lua.h"
#include "engine/script/Numbers.h"
#include "engine/script/ScriptClasses.h"
#include "engine/script/ScriptEngine.h"
#include "engine/script/ScriptHolders.h"
#include "engine/script/ScriptObjects.h"
#include "scripting/ScriptTypes.h"

namespace glue {

// How the functions of a class name themselves in their errors and answer.
struct Form {
    bool qualified = true;  // "Class.function", or the function alone
    bool chained = true;    // a change gives the object back, or nothing
    bool strict = true;     // nothing may follow the arguments, or what follows is let be
};
inline constexpr Form host{};
inline constexpr Form plainNames{.qualified = false};
inline constexpr Form generated{.qualified = false, .chained = false};  // as generated bindings
inline constexpr Form lenient{.strict = false};

// Pushes an engine object under its type, or nil.
inline void pushObject(lua_State* state, engine::Object* object, const char* type) {
    engine::pushScriptObject(state, object, type);
}
// Makes the collector of a type destroy its values, unless the type has one.
void collectWith(lua_State* state, const char* type, lua_CFunction collector);
// Registers the value at `index` for collection.
void own(lua_State* state, int index);
// Pushes a value of a type that is no engine object, as the generated bindings do.
void pushValue(lua_State* state, void* value, const char* type);
// Ends a module: the events of its classes refuse what would crash them.
void guardClasses(lua_State* state);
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

// Registers number constants under the open module.
void constants(lua_State* state, std::initializer_list<std::pair<const char*, double>> constants);
// Registers a class of the open module with its functions, under the names of the class and its base in the list.
void openClass(lua_State* state, const char* name, const char* base, std::initializer_list<luaL_Reg> functions,
               Form form);
template <class T, class Base = void>
void openClass(lua_State* state, std::initializer_list<luaL_Reg> functions, Form form = host) {
    if constexpr (std::is_base_of_v<engine::Object, T>) engine::declareClassTest(nameOf<T>(), engine::isOfClass<T>);
    if constexpr (std::is_void_v<Base>) {
        openClass(state, nameOf<T>(), "", functions, form);
    } else {
        openClass(state, nameOf<T>(), nameOf<Base>(), functions, form);
    }
}
// Registers global functions, which name themselves alone.
void openGlobals(lua_State* state, std::initializer_list<luaL_Reg> functions);

namespace detail {

// One call of a bound function: reads and tests its arguments, remembering the first refused, then raises the one
// error or lets the call go on.
class Call {
public:
    explicit Call(lua_State* state);

    // The object at 1: nil and a destroyed object pass the tests, and raise the 'self' error once they are done.
    void* self(const char* type);
    // A value of a bound type; nil or absence give null when optional.
    void* value(int index, const char* type, bool optional);
    // A string, or a number as one.
    const char* string(int index, bool optional);
    double number(int index);
    // A number that fits an integer of type T; refused, as 0, when it does not.
    template <class T>
    T integer(int index) {
        const double found = number(index);
        if (engine::fitsInteger<T>(found)) return engine::integerOf<T>(found);
        refuse(index, "integer");
        return 0;
    }
    bool boolean(int index);
    void function(int index);
    // Refuses the argument at `index`, expected of that type.
    void refuse(int index, const char* expected);
    // Tests that nothing follows, where the form wants it; true when every test passed.
    bool fits(int next);
    // Raises the argument error, or the 'self' error for an object that is none.
    [[noreturn]] void raise();
    bool selfMissing() const { return m_selfMissing; }
    // The result of a change of the object, in the form.
    int changed();

    bool present(int index) const { return lua_gettop(m_state) >= index && !lua_isnil(m_state, index); }
    lua_State* state() const { return m_state; }

private:
    lua_State* m_state;
    const char* m_function;
    Form m_form;
    tolua_Error m_error{};
    bool m_failed = false, m_selfMissing = false;
};

}  // namespace detail

// A parameter for a number that may be nil or absent.
template <class T, auto fallback>
struct Or {
    static constexpr bool orFallback = true;
    T value;
    operator T() const { return value; }
    static Or read(detail::Call& call, int index) {
        if (!call.present(index)) return {static_cast<T>(fallback)};
        if constexpr (std::is_integral_v<T>) {
            return {call.integer<T>(index)};
        } else {
            return {static_cast<T>(call.number(index))};
        }
    }
};

// A parameter for a number that must lie between `low` and `high`, as an enumeration's.
template <class T, T low, T high>
struct InRange {
    static constexpr bool isRange = true;
    T value;
    operator T() const { return value; }
    static InRange read(detail::Call& call, int index) {
        const double number = call.number(index);
        if (!(number >= static_cast<double>(low) && number <= static_cast<double>(high))) {
            call.refuse(index, "in range");
            return {low};
        }
        return {static_cast<T>(static_cast<int>(number))};
    }
};

namespace detail {
// The value that a test found, as the class that it is.
template <class T>
T* as(void* value) {
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        return static_cast<T*>(static_cast<engine::Object*>(value));
    } else {
        return static_cast<T*>(value);
    }
}
}  // namespace detail

// A parameter for an engine object or a structure that may be nil or absent: null then.
template <class T>
struct Nullable {
    static constexpr bool nullable = true;
    T* value;
    operator T*() const { return value; }
    static Nullable read(detail::Call& call, int index) {
        return {detail::as<T>(call.value(index, nameOf<T>(), true))};
    }
};

// A parameter for a script function; `id()` registers it with the engine, once the tests are done.
struct Function {
    lua_State* state;
    int index;
    int id() const;
    static Function read(detail::Call& call, int index);
};

// Results: nothing at all; an engine object under the type named; one that the script owns, released when it is
// collected; an object under the type that the layout proxy finds by name.
struct None {};
struct As {
    engine::Object* object;
    const char* type;
};
template <class T>
struct Owned {
    T* object;
};
// An engine object that `new` made: the script's to delete.
template <class T>
struct Made {
    T* made;
};
struct ByName {
    engine::Object* object;
    const char* type;
};

namespace detail {

// A structure, as the reference that the call takes.
template <class T>
struct Ref {
    const T* value;
    operator const T&() const { return *value; }
};

template <class T>
T* pointerAt(Call& call, int index) {
    if constexpr (!std::is_base_of_v<engine::Object, T>) {
        // An interface of an engine object.
        if (auto* object = engine::toScriptObject(call.state(), index)) {
            if (auto* found = dynamic_cast<T*>(object)) return found;
        }
    }
    return as<T>(call.value(index, nameOf<T>(), false));
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class P>
auto read(Call& call, int index) {
    using T = std::remove_cvref_t<P>;
    if constexpr (IsOptional<T>::value) {
        using V = typename T::value_type;
        return call.present(index) ? T{read<V>(call, index)} : T{};
    } else if constexpr (std::is_same_v<T, bool>) {
        return call.boolean(index);
    } else if constexpr (std::is_integral_v<T>) {
        return call.integer<T>(index);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<T>(call.number(index));
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, std::string>) {
        return call.string(index, false);
    } else if constexpr (std::is_pointer_v<T>) {
        return pointerAt<std::remove_pointer_t<T>>(call, index);
    } else if constexpr (requires { T::read(call, index); }) {
        return T::read(call, index);
    } else {
        return Ref<T>{static_cast<const T*>(call.value(index, nameOf<T>(), false))};
    }
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

void releaseWhenCollected(lua_State* state, const char* type);

template <class R>
void push(lua_State* state, const R& result) {
    using T = std::remove_cvref_t<R>;
    if constexpr (std::is_same_v<T, bool>) {
        lua_pushboolean(state, result);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        lua_pushnumber(state, static_cast<lua_Number>(result));
    } else if constexpr (std::is_same_v<T, std::string>) {
        lua_pushlstring(state, result.data(), result.size());
    } else if constexpr (std::is_same_v<T, const char*>) {
        lua_pushstring(state, result);
    } else if constexpr (IsOptional<T>::value) {
        result ? push(state, *result) : lua_pushnil(state);
    } else if constexpr (IsVector<T>::value) {
        lua_createtable(state, static_cast<int>(result.size()), 0);
        for (std::size_t index = 0; index < result.size(); ++index) {
            push(state, result[index]);
            lua_rawseti(state, -2, static_cast<int>(index + 1));
        }
    } else if constexpr (std::is_same_v<T, As>) {
        pushObject(state, result.object, result.type);
    } else if constexpr (std::is_same_v<T, ByName>) {
        pushByName(state, result.object, result.type);
    } else if constexpr (requires { result.made; }) {
        pushObject(state, result.made, nameOf<std::remove_pointer_t<decltype(result.made)>>());
        if (result.made) engine::markScriptMade(state, lua_gettop(state));
    } else if constexpr (requires { result.object; }) {
        releaseWhenCollected(state, nameOf<std::remove_pointer_t<decltype(result.object)>>());
        pushObject(state, result.object, nameOf<std::remove_pointer_t<decltype(result.object)>>());
        if (result.object) own(state, lua_gettop(state));
    } else if constexpr (std::is_pointer_v<T>) {
        using O = std::remove_cv_t<std::remove_pointer_t<T>>;
        if constexpr (std::is_same_v<O, engine::Array> || std::is_same_v<O, engine::Dictionary>) {
            // A list that a function gives may be one its object holds: the script's is a copy.
            pushObject(state, result ? engine::copyGivenList(result) : nullptr, nameOf<O>());
        } else if constexpr (std::is_base_of_v<engine::Object, O>) {
            pushObject(state, const_cast<O*>(result), nameOf<O>());
        } else {
            pushValue(state, const_cast<O*>(result), nameOf<O>());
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
auto readAll(Call& call, int first, std::index_sequence<Is...>) {
    std::tuple<decltype(read<Ps>(call, 0))...> values{read<Ps>(call, first + static_cast<int>(Is))...};
    return values;
}

// Calls `F` with the values and answers with its result.
template <auto F, class Values>
int answer(lua_State* state, Call& call, Values& values, bool onObject) {
    auto invoke = [](auto&... value) { return std::invoke(F, value...); };
    using Result = decltype(std::apply(invoke, values));
    if constexpr (std::is_void_v<Result>) {
        std::apply(invoke, values);
        return onObject ? call.changed() : 0;
    } else if constexpr (std::is_same_v<Result, None>) {
        std::apply(invoke, values);
        return 0;
    } else {
        push(state, std::apply(invoke, values));
        return 1;
    }
}

// The object of a method, or the calling state.
template <class P>
P readLeading(Call& call) {
    if constexpr (std::is_same_v<P, lua_State*>) {
        return call.state();
    } else {
        using Self = std::remove_pointer_t<P>;
        return as<Self>(call.self(nameOf<Self>()));
    }
}

// Tests the leading values (the object, the calling state) and the arguments from `first` on, then calls `F`; -1
// when they do not fit and `raise` is false, so that an earlier overload may take them.
template <auto F, int leading, bool onObject, class... Ps>
int run(lua_State* state, bool raise, int first) {
    Call call(state);
    using All = std::tuple<Ps...>;
    auto values = [&]<std::size_t... Ls, std::size_t... Is>(std::index_sequence<Ls...>, std::index_sequence<Is...>) {
        std::tuple<decltype(readLeading<std::tuple_element_t<Ls, All>>(call))...> lead{
            readLeading<std::tuple_element_t<Ls, All>>(call)...};
        auto rest = readAll<std::tuple_element_t<leading + Is, All>...>(call, first, std::index_sequence<Is...>{});
        return std::tuple_cat(lead, rest);
    }
    (std::make_index_sequence<leading>{}, std::make_index_sequence<sizeof...(Ps) - leading>{});
    if (!call.fits(first + static_cast<int>(sizeof...(Ps)) - leading)) {
        if (!raise) return -1;
        call.raise();
    }
    if (call.selfMissing()) call.raise();
    return answer<F>(state, call, values, onObject);
}

// How many of the first parameters are the object and the calling state, which take no argument of the script's.
template <bool onObject, class... Ps>
constexpr int leadingOf() {
    using All = std::tuple<Ps...>;
    constexpr int object = onObject ? 1 : 0;
    if constexpr (sizeof...(Ps) > object) {
        return object + (std::is_same_v<std::tuple_element_t<object, All>, lua_State*> ? 1 : 0);
    } else {
        return object;
    }
}

template <auto F, bool onObject, class... Ps>
int bind(lua_State* state, bool raise, int first, Params<Ps...>) {
    return run<F, leadingOf<onObject, Ps...>(), onObject, Ps...>(state, raise, first);
}

// What a parameter takes, in the words of the generated glue's signature list (docs/scripts.md).
template <class P>
std::string kindOf() {
    using T = std::remove_cvref_t<P>;
    if constexpr (IsOptional<T>::value) {
        return kindOf<typename T::value_type>() + "?";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "boolean";
    } else if constexpr (std::is_integral_v<T>) {
        return "integer";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return "number";
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, std::string>) {
        return "string";
    } else if constexpr (std::is_pointer_v<T>) {
        return std::string("object:") + nameOf<std::remove_cv_t<std::remove_pointer_t<T>>>();
    } else if constexpr (std::is_same_v<T, Function>) {
        return "function";
    } else if constexpr (requires { T::isRange; }) {
        return "enum";
    } else if constexpr (requires { T::orFallback; }) {
        return kindOf<decltype(T::value)>() + "?";
    } else if constexpr (requires { T::nullable; }) {
        return kindOf<decltype(T::value)>() + "?";
    } else {
        return std::string("object:") + nameOf<T>();
    }
}

// A binder's signature: its object or class, then its parameters.
template <class P>
std::string parameterKind() {
    if constexpr (std::is_same_v<std::remove_cvref_t<P>, lua_State*>) {
        return "";
    } else {
        return " " + kindOf<P>();
    }
}
template <class... Ps>
std::string parameterKinds() {
    return (std::string() + ... + parameterKind<Ps>());
}
template <bool onObject, class... Ps>
std::string signatureOf(Params<Ps...>) {
    return "class" + parameterKinds<Ps...>();
}
template <bool onObject, class Self, class... Ps>
requires onObject std::string signatureOf(Params<Self, Ps...>) {
    return std::string("self:") + nameOf<std::remove_cv_t<std::remove_pointer_t<Self>>>() + parameterKinds<Ps...>();
}

// The signatures of the binders' functions, by the function registered: its overloads, the one tried first first.
std::map<lua_CFunction, std::vector<std::string>>& signatures();
template <lua_CFunction function, class... Binders>
struct Described {
    static inline const bool done = [] {
        std::vector<std::string> all{Binders::signature()...};
        std::reverse(all.begin(), all.end());
        signatures()[function] = all;
        return true;
    }();
};

}  // namespace detail

// The signatures of the hand-written modules' functions, by their dotted names, as the modules registered them.
const std::map<std::string, std::vector<std::string>>& registeredSignatures();

// Binders as tags, for `overloads`.
template <auto F>
struct Method {
    static int run(lua_State* state, bool raise) {
        return detail::bind<F, true>(state, raise, 2, detail::parameters<F>());
    }
    static std::string signature() { return detail::signatureOf<true>(detail::parameters<F>()); }
};
template <auto F>
struct ClassFunction {
    static int run(lua_State* state, bool raise) {
        return detail::bind<F, false>(state, raise, 2, detail::parameters<F>());
    }
    static std::string signature() { return detail::signatureOf<false>(detail::parameters<F>()); }
};
template <auto F>
struct Global {
    static int run(lua_State* state, bool raise) {
        return detail::bind<F, false>(state, raise, 1, detail::parameters<F>());
    }
    static std::string signature() { return detail::signatureOf<false>(detail::parameters<F>()).substr(6); }
};

// A function of the object at 1: a member function, or a function of the object and the arguments.
template <auto F>
int method(lua_State* state) {
    (void)detail::Described<&method<F>, Method<F>>::done;
    return Method<F>::run(state, true);
}
// A function of the class, called on its table: its arguments start at 2.
template <auto F>
int classFunction(lua_State* state) {
    (void)detail::Described<&classFunction<F>, ClassFunction<F>>::done;
    return ClassFunction<F>::run(state, true);
}
// A global function: its arguments start at 1.
template <auto F>
int function(lua_State* state) {
    (void)detail::Described<&function<F>, Global<F>>::done;
    return Global<F>::run(state, true);
}

namespace detail {
template <class First, class... Rest>
int tryLastFirst(lua_State* state, bool raise) {
    if constexpr (sizeof...(Rest) == 0) {
        return First::run(state, raise);
    } else {
        int answered = tryLastFirst<Rest...>(state, false);
        return answered != -1 ? answered : First::run(state, raise);
    }
}
}  // namespace detail

// One name for several binders, as generated bindings overload: the last is tried first, and the first raises the
// argument error when none fits.
template <class... Binders>
int overloads(lua_State* state) {
    (void)detail::Described<&overloads<Binders...>, Binders...>::done;
    return detail::tryLastFirst<Binders...>(state, true);
}

}  // namespace glue
