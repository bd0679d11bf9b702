/*
 * Converts strings between Java's UTF-16 and UTF-8, and wraps one static Java call in an object.
 * The constructor finds the thread's environment, opens a frame for local references and looks up
 * the method; run makes the call, and the destructor closes the frame. If any step fails, the
 * method stays null and run returns a default value.
 */
#include "host/jni/Java.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace host::java {
namespace {

// Room for the class, the text arguments and a text result of one call.
constexpr int kLocalReferences = 8;
constexpr char32_t kHighSurrogates = 0xD800, kLowSurrogates = 0xDC00, kSurrogateCount = 0x400;
constexpr char32_t kBeyondBasicPlane = 0x10000, kReplacement = 0xFFFD;

JavaVM* virtualMachine = nullptr;

bool isIn(char32_t surrogates, char32_t unit) { return unit >= surrogates && unit < surrogates + kSurrogateCount; }

}  // namespace

void setVirtualMachine(JavaVM* machine) { virtualMachine = machine; }

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env->GetStringLength(text));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (std::size_t index = 0; index < units.size(); ++index) {
        char32_t unit = units[index];
        if (isIn(kHighSurrogates, unit) && index + 1 < units.size() && isIn(kLowSurrogates, units[index + 1])) {
            // Joins a pair and steps over its second half: 0xD83D and 0xDE00 give 0x10000 + 0x3D *
            // 0x400 + 0x200 = 0x1F600.
            unit = kBeyondBasicPlane + (unit - kHighSurrogates) * kSurrogateCount + (units[++index] - kLowSurrogates);
        } else if (isIn(kHighSurrogates, unit) || isIn(kLowSurrogates, unit)) {
            // Half a pair on its own is no character and has no UTF-8 form.
            unit = kReplacement;
        }
        characters += unit;
    }
    return engine::encodeUtf8(characters);
}

jstring toJava(JNIEnv* env, const std::string& text) {
    std::u16string units;
    for (char32_t character : engine::decodeUtf8(text)) {
        if (character >= kBeyondBasicPlane) {
            // The reverse: 0x1F600 leaves 0xF600, which splits into 0x3D and 0x200, and so into
            // 0xD83D and 0xDE00.
            character -= kBeyondBasicPlane;
            units += static_cast<char16_t>(kHighSurrogates + character / kSurrogateCount);
            character = kLowSurrogates + character % kSurrogateCount;
        }
        units += static_cast<char16_t>(character);
    }
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

StaticCall::StaticCall(const char* className, const char* name, const char* signature) : m_name(name) {
    void* attached = nullptr;
    if (!virtualMachine || virtualMachine->GetEnv(&attached, JNI_VERSION_1_4) != JNI_OK) return;
    auto* env = static_cast<JNIEnv*>(attached);
    if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
        // Set only once the frame is open, as the destructor takes it as the sign that there is a
        // frame to pop.
        m_env = env;
        m_class = env->FindClass(className);
        if (m_class) m_method = env->GetStaticMethodID(m_class, name, signature);
    }
    // A failed lookup leaves a Java exception pending, and other JNI calls must not be made until
    // it is cleared.
    env->ExceptionClear();
}

StaticCall::~StaticCall() {
    if (!m_env) return;
    // A void call doesn't check for itself, so its exception is caught here.
    clearException();
    m_env->PopLocalFrame(nullptr);
}

bool StaticCall::clearException() {
    if (!m_env->ExceptionCheck()) return false;
    m_env->ExceptionClear();
    engine::logWarning("The Java method {} threw an exception", m_name);
    return true;
}

}  // namespace host::java
