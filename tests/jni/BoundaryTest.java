import java.nio.charset.StandardCharsets;

/** Plays the app's part: starts the game, and checks what crosses the boundary in each direction. */
final class BoundaryTest {
    private static final int BEGAN = 0, ENDED = 2, BACK_KEY = 4, VOLUME_KEY = 24;

    // In probe/Probe.cpp.
    static native boolean openSurface(int width, int height);
    static native byte[] askDevice();
    static native void useServices();
    static native void showEditBox();
    static native byte[] editBoxState();
    static native void removeEditBox();

    private static void expect(Object actual, String expected) {
        String text = actual instanceof byte[] bytes ? new String(bytes, StandardCharsets.UTF_8) : actual.toString();
        if (!text.equals(expected)) throw new AssertionError("expected " + expected + "\n but got " + text);
    }

    private static void expectCalls(String... calls) {
        expect(String.join("\n", TarvHelper.calls), String.join("\n", calls));
        TarvHelper.calls.clear();
    }

    private static void startUp() {
        expect(openSurface(320, 480), "true");
        TarvRenderer.nativeInit(320, 480);
        TarvRenderer.nativeFrame();
        expectCalls("cancelNotificationTask[]", "setScreenLock[true]", "playVideo[intro.txt]");

        expect(TarvRenderer.nativeKey(VOLUME_KEY) + " " + TarvRenderer.nativeKey(BACK_KEY), "false true");
        TarvRenderer.nativeEnterBackground();
        TarvRenderer.nativeEnterForeground();
        TarvHelper.nativeOnVideoPlayedFinished();
        expectCalls("quitGame[]", "setScreenLock[false]", "setScreenLock[true]", "cancelNotificationTask[]",
                "finishVideoEnforce[]");
    }

    private static void services() {
        expect(askDevice(), "火-🔥-é||2.10.7|2|512.5|64.25");
        useServices();
        expectCalls("copyToPasteBoard[火🔥]", "openUrl[https://a/é]", "customizeNotification[Stamina ⚡, 1.5]",
                "showUpadateDialog[新, http://b]", "showOnlineVideo[http://c]", "updateURL[http://d]",
                "removeWebView[]");

        TarvHelper.failing = true;
        expect(askDevice(), "|||0|0|0");
        useServices();
        expect(TarvHelper.calls.size(), "6");
        TarvHelper.calls.clear();
    }

    private static void editing() {
        showEditBox();
        TarvRenderer.nativeFrame();
        TarvRenderer.nativeTouch(BEGAN, 0, 100, 315);
        TarvRenderer.nativeTouch(ENDED, 0, 100, 315);
        expectCalls("showEditTextDialog[旧🔥, true, 6, 4, 2, 12, 50, 180, 100, 30, 24, 250, 128, 1]");

        TarvHelper.nativeHideEditMultiText();
        expect(editBoxState(), "hidden 旧🔥");
        TarvHelper.nativeSetMultiEditTextDialogResult("新🐉".getBytes(StandardCharsets.UTF_8));
        expect(editBoxState(), "shown 新🐉");
        TarvHelper.nativeSetMultiEditTextDialogResult(new byte[0]);
        expect(editBoxState(), "shown ");

        // A box that leaves the stage closes the dialog that it opened.
        TarvRenderer.nativeTouch(BEGAN, 0, 100, 315);
        TarvRenderer.nativeTouch(ENDED, 0, 100, 315);
        TarvHelper.calls.clear();
        removeEditBox();
        expectCalls("closeEditTextDialog[]");
    }

    public static void main(String[] folders) {
        System.loadLibrary("tarv");
        System.loadLibrary("tarv-jni-probe");
        TarvHelper.nativeSetFolders(folders[0], folders[1]);
        startUp();
        services();
        editing();
    }
}
