/** The game's entries for the drawing surface. */
final class TarvRenderer {
    static native void nativeInit(int width, int height);
    static native void nativeFrame();
    static native void nativeTouch(int phase, int finger, float x, float y);
    static native boolean nativeKey(int code);
    static native void nativeEnterBackground();
    static native void nativeEnterForeground();
}
