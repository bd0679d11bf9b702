#pragma once

#include <jni.h>

#include <string>
#include <type_traits>

// Calls into the app's Java side, from a thread that is attached to its virtual machine.
namespace host::java {

void setVirtualMachine(JavaVM* machine);

// Through UTF-16, because Java's "modified UTF-8" spoils characters beyond the basic plane. Null reads as "".
std::string toUtf8(JNIEnv* env, jstring text);
jstring toJava(JNIEnv* env, const std::string& text);

// One call of a static method, looked up anew. A missing class or method, or an exception in it, gives the default
// result and leaves nothing pending. Every local reference is released when this goes.
class StaticCall {
public:
    StaticCall(const char* className, const char* name, const char* signature);
    ~StaticCall();
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

    template <class Result = void, class... Args>
    Result run(const Args&... args) {
        if (!m_method) return Result();
        const jvalue values[] = {pack(args)..., {}};
        if constexpr (std::is_void_v<Result>) {
            m_env->CallStaticVoidMethodA(m_class, m_method, values);
        } else if constexpr (std::is_same_v<Result, int>) {
            return checked(m_env->CallStaticIntMethodA(m_class, m_method, values));
        } else if constexpr (std::is_same_v<Result, double>) {
            return checked(m_env->CallStaticDoubleMethodA(m_class, m_method, values));
        } else {
            jobject text = checked(m_env->CallStaticObjectMethodA(m_class, m_method, values));
            return toUtf8(m_env, static_cast<jstring>(text));
        }
    }

private:
    jvalue pack(bool value) const { return {.z = value}; }
    jvalue pack(int value) const { return {.i = value}; }
    jvalue pack(double value) const { return {.d = value}; }
    jvalue pack(const std::string& text) const { return {.l = toJava(m_env, text)}; }

    template <class Value>
    Value checked(Value value) {
        return clearException() ? Value() : value;
    }
    bool clearException();

    const char* m_name;
    JNIEnv* m_env = nullptr;
    jclass m_class = nullptr;
    jmethodID m_method = nullptr;
};

}  // namespace host::java
