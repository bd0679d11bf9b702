// What BoundaryTest.java has the game do. Texts go back as bytes, so that the conversion under test is not used twice.

#include <fmt/core.h>
#include <jni.h>

#include "app/SceneManager.h"
#include "components/DEditBox.h"
#include "components/DRoot.h"
#include "components/WebView.h"
#include "engine/render/GlWindow.h"
#include "engine/widget/Label.h"
#include "engine/widget/NineSlice.h"
#include "utils/SystemUtil.h"

namespace {

DEditBox* box = nullptr;

jbyteArray bytesOf(JNIEnv* env, const std::string& text) {
    jbyteArray bytes = env->NewByteArray(text.size());
    env->SetByteArrayRegion(bytes, 0, text.size(), reinterpret_cast<const jbyte*>(text.data()));
    return bytes;
}

}  // namespace

extern "C" {

// Otherwise the virtual machine would find the game's hook through this library, and call it again.
JNIEXPORT jint JNI_OnLoad(JavaVM*, void*) { return JNI_VERSION_1_4; }

JNIEXPORT jboolean Java_BoundaryTest_openSurface(JNIEnv*, jclass, jint width, jint height) {
    return engine::GlWindow::openOffscreen(width, height).release() != nullptr;
}

JNIEXPORT jbyteArray Java_BoundaryTest_askDevice(JNIEnv* env, jclass) {
    // Far more calls than the virtual machine has room for local references.
    for (int count = 0; count < 100; ++count) SystemUtil::getVersion();
    return bytesOf(env, fmt::format("{}|{}|{}|{}|{}|{}", SystemUtil::getUDID(), SystemUtil::getDeviceInfo(),
                                    SystemUtil::getVersion(), SystemUtil::getNetworkStatus(),
                                    SystemUtil::availableMemory(), SystemUtil::usedMemory()));
}

JNIEXPORT void Java_BoundaryTest_useServices(JNIEnv*, jclass) {
    SystemUtil::copyToPasteBoard("火🔥");
    SystemUtil::openURL("https://a/é");
    SystemUtil::sendLocalNotification("Stamina ⚡", 1.5);
    SystemUtil::updateGame("http://b", "新");
    SystemUtil::showOnlineVideo("http://c");
    WebView* web = WebView::create();
    web->showWebView("http://d", 1, 2, 3, 4, true);
    web->removeWebView();
}

JNIEXPORT void Java_BoundaryTest_showEditBox(JNIEnv*, jclass) {
    box = DEditBox::create({200, 60}, engine::NineSlice::create());
    box->setAnchorPoint({});
    box->setPosition(100, 300);
    box->setText("旧🔥");
    box->setReturnType(engine::kKeyboardReturnTypeSend);
    box->setMaxLength(12);
    box->setFontColor({250, 128, 1});
    auto* root = DRoot::create();
    root->addChild(box);
    SceneManager::mGoScene(root);
}

JNIEXPORT jbyteArray Java_BoundaryTest_editBoxState(JNIEnv* env, jclass) {
    auto showsText = [](engine::Node* child) { return dynamic_cast<engine::Label*>(child) && child->isVisible(); };
    return bytesOf(env, (box->getChildren().find(showsText) ? "shown " : "hidden ") + box->getText());
}

JNIEXPORT void Java_BoundaryTest_removeEditBox(JNIEnv*, jclass) {
    box->removeFromParent();
    box = nullptr;
}

}  // extern "C"
