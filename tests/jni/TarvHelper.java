import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Writes down what the game asks. It lacks getDeviceInfo and displayWebView on purpose. */
final class TarvHelper {
    static final List<String> calls = new ArrayList<>();
    static boolean failing = false;

    static native void nativeSetFolders(String content, String writable);
    static native void nativeSetMultiEditTextDialogResult(byte[] text);
    static native void nativeHideEditMultiText();
    static native void nativeOnVideoPlayedFinished();

    private static void note(String name, Object... arguments) {
        calls.add(name + Arrays.toString(arguments));
    }

    private static <T> T answer(T value) {
        if (failing) throw new IllegalStateException();
        return value;
    }

    static String getDeviceId() { return answer("火-🔥-é"); }
    static String getVerSionName() { return failing ? null : "2.10.7"; }
    static int getNetworkType() { return answer(2); }
    static double getAvailMemory() { return answer(512.5); }
    static double getUseMemory() { return answer(64.25); }

    static void openUrl(String url) { note("openUrl", url); }
    static void setScreenLock(boolean on) { note("setScreenLock", on); }
    static void customizeNotification(String text, double delay) { note("customizeNotification", text, delay); }
    static void cancelNotificationTask() { note("cancelNotificationTask"); }
    static void showUpadateDialog(String message, String url) { note("showUpadateDialog", message, url); }
    static void quitGame() { note("quitGame"); }
    static void copyToPasteBoard(String text) { note("copyToPasteBoard", answer(text)); }
    static void showOnlineVideo(String url) { note("showOnlineVideo", url); }
    static void playVideo(String path) { note("playVideo", path.substring(path.lastIndexOf('/') + 1)); }
    static void finishVideoEnforce() { note("finishVideoEnforce"); }
    static void updateURL(String url) { note("updateURL", url); }
    static void removeWebView() { note("removeWebView"); }

    static void showEditTextDialog(String text, boolean flag, int mode, int inputFlag, int returnType, int maxLength,
            int x, int y, int width, int height, int fontSize, int red, int green, int blue) {
        note("showEditTextDialog", text, flag, mode, inputFlag, returnType, maxLength, x, y, width, height, fontSize,
                red, green, blue);
    }

    static void closeEditTextDialog() { note("closeEditTextDialog"); }
}
