package com.korvanta.pellix;

/**
 * The game in a Java program on the desktop, shaped as a phone's host application is: Java loads
 * the library, the game runs on a thread of its own, and the host calls back from its threads.
 * Arguments are those of the pellix command; the host is this JVM's VessaRequest (put its classes
 * on the class path). The exit code is the game's; SIGTERM and Ctrl-C end the game after its
 * frame, saved.
 *
 * <pre>java -cp build/pellix.jar:build/pellix-host.jar -Djava.library.path=build com.korvanta.pellix.Desktop --headless --run 10</pre>
 */
public final class Desktop {
    private Desktop() {}

    public static void main(String[] args) throws InterruptedException {
        Pellix.loadLibrary();
        final int[] code = {1};
        Thread game = new Thread(() -> code[0] = Pellix.run(args), "pellix-game");
        // The JVM keeps the signals: on its way out it stops the game and waits for its save.
        Thread stopper = new Thread(() -> {
            Pellix.stop();
            try {
                game.join();
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
            Runtime.getRuntime().halt(code[0]);
        }, "pellix-stop");
        Runtime.getRuntime().addShutdownHook(stopper);
        game.start();
        game.join();
        System.exit(code[0]);
    }
}
