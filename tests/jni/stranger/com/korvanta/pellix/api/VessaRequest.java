package com.korvanta.pellix.api;

import com.korvanta.pellix.Pellix;

// A small host in the plainest Java: a wallet of 100 yuan, a one-yuan gift when the game opens,
// and videos that always play to the end. Answers go back from a worker thread.
public class VessaRequest {
    static double wallet = 100.0;
    static String walletWatcher;

    static void answer(final String object, final String method, final String text) {
        new Thread(new Runnable() {
            public void run() {
                Pellix.sendMessage(object, method, text);
            }
        }).start();
    }

    public static String getUid() {
        return "stranger-7";
    }

    public static String getMoney() {
        return String.valueOf(wallet);
    }

    public static void setMoneyChangedListener(String who) {
        walletWatcher = who;
    }

    public static void openGame() {
        wallet += 1.0;
        answer(walletWatcher, "MoneyCallback", "1.00," + wallet + ",false");
    }

    public static String isCarpPlayable() {
        return "suss";
    }

    public static void initVideo(String who) {
    }

    public static void showVideo(String who) {
        answer(who, "VideoCallback", "suss");
    }

    public static void completeVideo() {
        System.out.println("stranger: video done");
    }
}
