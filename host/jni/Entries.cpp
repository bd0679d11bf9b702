// What the app's Java classes TarvRenderer and TarvHelper call, all on the drawing thread.

#include "engine/base/FileUtils.h"
#include "host/Native.h"
#include "host/jni/Java.h"
#include "host/jni/JavaDevice.h"

namespace native = host::native;

namespace {

// The numbers of KEYCODE_BACK and KEYCODE_MENU in Android's KeyEvent.
constexpr jint kBackKeyCode = 4, kMenuKeyCode = 82;

}  // namespace

extern "C" {

// Java runs this as it loads the library, before any of the functions below. The machine has to be
// kept here, since without it every StaticCall gives its default result.
JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    host::java::setVirtualMachine(machine);
    // Static, so that the device outlives this call.
    static host::JavaDevice device;
    return JNI_VERSION_1_4;
}

// Comes before the renderer's initialisation.
JNIEXPORT void Java_TarvHelper_nativeSetFolders(JNIEnv* env, jclass, jstring content, jstring writable) {
    engine::FileUtils::shared().setContentRoot(host::java::toUtf8(env, content));
    engine::FileUtils::shared().setWritablePath(host::java::toUtf8(env, writable));
}

JNIEXPORT void Java_TarvHelper_nativeSetMultiEditTextDialogResult(JNIEnv* env, jclass, jbyteArray bytes) {
    // The text comes as bytes, not as a Java string, so it needs no conversion from UTF-16. A null
    // array counts as empty, and the region call copies, so there is nothing to release.
    jsize size = bytes ? env->GetArrayLength(bytes) : 0;
    std::string text(size, '\0');
    if (size > 0) env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(text.data()));
    native::finishTextDialog(text.c_str());
}

JNIEXPORT void Java_TarvHelper_nativeHideEditMultiText(JNIEnv*, jclass) { native::hideEditedText(); }

JNIEXPORT void Java_TarvHelper_nativeOnVideoPlayedFinished(JNIEnv*, jclass) { native::finishVideo(); }

JNIEXPORT void Java_TarvRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) { native::init(width, height); }

JNIEXPORT void Java_TarvRenderer_nativeFrame(JNIEnv*, jclass) {
    // Static, because the timer has to last from one frame to the next; it is made at the first
    // frame, not at the initialisation.
    static native::FrameTimer timer;
    native::frame(timer.lap());
}

// The phase counts from 0: began, moved, ended, cancelled.
JNIEXPORT void Java_TarvRenderer_nativeTouch(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y) {
    // The number is cast unchecked, so the enumerators of TouchPhase have to keep the order that
    // Java counts in.
    native::touch(static_cast<native::TouchPhase>(phase), finger, {x, y});
}

// False for a key that the game does not use.
JNIEXPORT jboolean Java_TarvRenderer_nativeKey(JNIEnv*, jclass, jint code) {
    if (code == kBackKeyCode) native::backKey();
    if (code == kMenuKeyCode) native::menuKey();
    return code == kBackKeyCode || code == kMenuKeyCode;
}

JNIEXPORT void Java_TarvRenderer_nativeEnterBackground(JNIEnv*, jclass) { native::enterBackground(); }

JNIEXPORT void Java_TarvRenderer_nativeEnterForeground(JNIEnv*, jclass) { native::enterForeground(); }

}  // extern "C"
