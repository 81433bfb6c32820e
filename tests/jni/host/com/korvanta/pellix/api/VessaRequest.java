package com.korvanta.pellix.api;

import com.korvanta.pellix.Pellix;

import java.util.ArrayList;
import java.util.List;

/**
 * The host the Java bridge's tests talk to. It prints every request it gets ("host got NAME ARG")
 * so a test sees what reached Java and in which order, answers with CJK and emoji, answers a
 * video twice from a thread of its own, and has a few methods of its own for the tests: an echo,
 * a method that throws, and a flood of callbacks from many threads. It has no showHbNativeAd:
 * that request goes unanswered.
 */
public final class VessaRequest {
    public static final String UID = "玩家🐼七号";

    static {
        // A callback before the game is ready, for an object the game never has.
        Pellix.sendMessage("NoSuchObject", "VideoCallback", "early");
    }

    private static void got(String name, String arg) {
        System.err.println("host got " + name + (arg == null ? "" : " " + arg));
    }

    /**
     * Runs `task` on a thread of its own and waits for it: the answer comes from another Java
     * thread, yet before the request returns, so a headless game (faster than real time) has it
     * at its next frame.
     */
    private static void answerFromAnotherThread(Runnable task) {
        Thread thread = new Thread(task, "test-host");
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    public static String getUid() { got("getUid", null); return UID; }
    public static String getMoney() { got("getMoney", null); return "12.5"; }
    public static void setMoneyChangedListener(String o) { got("setMoneyChangedListener", o); }
    public static void setLevelUpCloseListener(String o) { got("setLevelUpCloseListener", o); }
    public static void setTaskCompleteListener(String o) { got("setTaskCompleteListener", o); }
    public static void openGame() { got("openGame", null); }
    public static void initVideo(String o) { got("initVideo", o); }
    public static String isCarpPlayable() { got("isCarpPlayable", null); return "suss"; }
    public static String isHbAvailable() { got("isHbAvailable", null); return "true"; }
    public static void completeVideo() { got("completeVideo", null); }
    public static void customerEvent(String e) { got("customerEvent", e); }
    public static void Vibrate(String s) { got("Vibrate", s); }
    public static void loadCardAd() { got("loadCardAd", null); }
    public static void showCardAd() { got("showCardAd", null); }
    public static void closeHbNativeAd() { got("closeHbNativeAd", null); }

    /** The video's answer comes twice, as a faulty host's might. */
    public static void showVideo(String o) {
        got("showVideo", o);
        answerFromAnotherThread(() -> {
            Pellix.sendMessage(o, "VideoCallback", "suss");
            Pellix.sendMessage(o, "VideoCallback", "suss");
        });
    }

    public static void getHB() {
        got("getHB", null);
        answerFromAnotherThread(() -> Pellix.sendMessage("GameManager", "MoneyCallback", "0.5,13.0,false"));
    }

    /** A host that fails: an exception the game must clear and log. */
    public static void startHBVideo(String v) {
        got("startHBVideo", v);
        throw new IllegalStateException("没有视频 (no video today)");
    }

    // --- for the tests only --------------------------------------------------------------------
    public static String echo(String text) { return text; }

    /** The code points Java sees, as decimal numbers joined by spaces. */
    public static String codePoints(String text) {
        StringBuilder out = new StringBuilder();
        text.codePoints().forEach(c -> out.append(out.length() == 0 ? "" : " ").append(c));
        return out.toString();
    }

    public static String loneSurrogate() { return "a\uD83Db"; }

    public static String explode() { throw new UnsupportedOperationException("boom 💥"); }

    /** Declared void: a request that reads it as a get gets no answer. */
    public static void quiet() {}

    private static final List<Thread> FLOOD = new ArrayList<>();

    /** Starts `threads` threads that each send `each` callbacks "thread,index" to object.method. */
    public static synchronized void flood(int threads, int each, String object, String method) {
        for (int t = 0; t < threads; ++t) {
            final int thread = t;
            Thread sender = new Thread(() -> {
                for (int i = 0; i < each; ++i) Pellix.sendMessage(object, method, thread + "," + i);
            }, "flood-" + t);
            FLOOD.add(sender);
        }
        for (Thread sender : FLOOD) sender.start();
    }

    /** Waits for the flood's threads. */
    public static synchronized void floodJoin() throws InterruptedException {
        for (Thread sender : FLOOD) sender.join();
        FLOOD.clear();
    }
}
