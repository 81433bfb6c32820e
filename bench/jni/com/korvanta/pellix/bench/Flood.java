package com.korvanta.pellix.bench;

import com.korvanta.pellix.Pellix;

/** Callbacks from many Java threads at once, as a busy host would send them. */
public final class Flood {
    private Flood() {}

    /** Starts `threads` threads that each send `each` callbacks to object.method, and returns. */
    public static void start(int threads, int each, String object, String method) {
        for (int t = 0; t < threads; ++t) {
            final String prefix = t + ",";
            Thread sender = new Thread(() -> {
                for (int i = 0; i < each; ++i) Pellix.sendMessage(object, method, prefix + i);
            }, "flood-" + t);
            sender.setDaemon(true);
            sender.start();
        }
    }
}
