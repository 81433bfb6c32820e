package com.korvanta.pellix;

/**
 * The game, as a Java host application sees it. The game calls the host through the public static
 * methods of {@code com.korvanta.pellix.api.VessaRequest}; the host answers through
 * {@link #sendMessage}. Load the library first ({@link #loadLibrary}), then run the game on a
 * thread of its own.
 */
public final class Pellix {
    private Pellix() {}

    /**
     * Loads libpellix: the file named by the system property {@code pellix.library} when it is
     * set, else {@code libpellix.so} from {@code java.library.path}. Its natives are registered as
     * it loads.
     */
    public static void loadLibrary() {
        String file = System.getProperty("pellix.library");
        if (file != null && !file.isEmpty()) {
            System.load(file);
        } else {
            System.loadLibrary("pellix");
        }
    }

    /**
     * Runs the game on the calling thread until it ends, with the options of the pellix command
     * ({@code --headless}, {@code --run}, {@code --script}, {@code --dump}, {@code --data-dir}, ...;
     * the host is {@code --host jvm}, this JVM's VessaRequest, unless another is named).
     * Returns the exit code the command would: 0 done, 2 bad input, 3 a script step that failed.
     * One game at a time: a second call while one runs returns 2 at once.
     */
    public static native int run(String[] args);

    /**
     * The host's answer: calls {@code methodName(text)} on the components of the game's scene
     * object {@code objectName}. From any thread, at any time: the message is only queued, and
     * delivered on the game's loop before its next frame, in the order sent. A message for an
     * object or method the game does not have is dropped with one log line.
     */
    public static native void sendMessage(String objectName, String methodName, String text);

    /** Asks the running game to end after its frame, saving as it does on SIGTERM. */
    public static native void stop();
}
