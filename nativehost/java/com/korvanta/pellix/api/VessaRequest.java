package com.korvanta.pellix.api;

import com.korvanta.pellix.Pellix;

import java.util.Locale;
import java.util.Random;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/**
 * A host to start from: every request the game makes, answered the way a host application would,
 * with the game's rules left to the game. The game calls these public static methods on its own
 * thread and waits for each to return, so they answer at once; what takes time (a video, a
 * payment) answers later from another thread through {@link Pellix#sendMessage}.
 *
 * <p>Here the player's id and balance live in memory, every video is "watched" after a short
 * wait, red envelopes pay a few jiao, and vibration, adverts and analytics are only logged.
 */
public final class VessaRequest {
    public VessaRequest() {}

    private static final String USER_ID = System.getProperty("pellix.host.uid", "10086");
    private static final long VIDEO_MILLIS = Long.getLong("pellix.host.videoMillis", 800L);
    private static final int ENVELOPES_PER_DAY = 50;

    private static final ScheduledExecutorService LATER = Executors.newSingleThreadScheduledExecutor(task -> {
        Thread thread = new Thread(task, "host-answers");
        thread.setDaemon(true);  // the game's end is the host's end
        return thread;
    });
    private static final Random RANDOM = new Random();

    private static long balanceFen = 1250;  // 12.50 yuan
    private static String balanceText = yuan(balanceFen);
    private static int envelopesToday;
    private static String moneyListener;
    private static String taskListener;

    // --- identity and balance ------------------------------------------------------------------
    public static String getUid() {
        return USER_ID;
    }

    public static synchronized String getMoney() {
        return balanceText;
    }

    public static synchronized void setMoneyChangedListener(String objectName) {
        moneyListener = objectName;
    }

    public static void openGame() {
        log("the game has started");
    }

    // --- rewarded video ------------------------------------------------------------------------
    public static void initVideo(String objectName) {
        log("a video is loaded for " + objectName);
    }

    public static String isCarpPlayable() {
        return "suss";
    }

    public static void showVideo(String objectName) {
        log("playing a video for " + objectName);
        LATER.schedule(() -> Pellix.sendMessage(objectName, "VideoCallback", "suss"), VIDEO_MILLIS, TimeUnit.MILLISECONDS);
    }

    public static void completeVideo() {
        log("a video's reward was granted");
    }

    // --- red envelopes -------------------------------------------------------------------------
    public static synchronized String isHbAvailable() {
        return envelopesToday < ENVELOPES_PER_DAY ? "true" : "false";
    }

    /** "true": the player takes the offer by watching a video first; "false": paid at once. */
    public static void startHBVideo(String withVideo) {
        boolean video = "true".equals(withVideo);
        LATER.schedule(() -> credit(video), video ? VIDEO_MILLIS : 0, TimeUnit.MILLISECONDS);
    }

    public static void getHB() {
        LATER.execute(() -> credit(false));
    }

    public static void closeEvent() {
        log("the player declined a red envelope");
    }

    /** The super red envelope's task screen; the host reports a finished step to the listener. */
    public static synchronized void startBigHB(String tasks) {
        log("super red envelope tasks: " + tasks);
        String listener = taskListener;
        if (listener != null)
            LATER.schedule(() -> Pellix.sendMessage(listener, "TaskCallBack", "onTaskCompleted"), VIDEO_MILLIS,
                    TimeUnit.MILLISECONDS);
    }

    public static synchronized void setTaskCompleteListener(String objectName) {
        taskListener = objectName;
    }

    // --- sign-in and cash-out ------------------------------------------------------------------
    public static void completeSignIn(String objectName) {
        LATER.execute(() -> Pellix.sendMessage(objectName, "onCompleteCallBack", "suss"));
    }

    public static void wxtx(String objectName) {
        LATER.execute(() -> Pellix.sendMessage(objectName, "onTXCallBack", "suss"));
    }

    // --- the host's own screens, adverts, analytics and the device -----------------------------
    /** A host with a level-up screen of its own sends onLevelClose here when it closes. */
    public static void setLevelUpCloseListener(String objectName) {
        log("level-up screens report to " + objectName);
    }

    public static void loadCardAd() {
        log("an interstitial card is loaded");
    }

    public static void showCardAd() {
        log("an interstitial card is shown");
    }

    public static void showHbNativeAd(String size) {
        log("a native advert of size " + size + " is shown");
    }

    public static void closeHbNativeAd() {
        log("the native advert is closed");
    }

    public static void customerEvent(String event) {
        log("analytics: " + event);
    }

    public static void Vibrate(String strength) {
        log("vibrate " + strength);
    }

    /** The back key the game did not use: a host would ask whether to leave. */
    public static void onBackPressed() {
        log("back key: the host's own handling");
    }

    // --- helpers -------------------------------------------------------------------------------
    /** Pays 0.10 to 0.99 yuan and tells the game: amount, new balance, whether a video came first. */
    private static void credit(boolean video) {
        String listener;
        String text;
        synchronized (VessaRequest.class) {
            long amount = 10 + RANDOM.nextInt(90);
            balanceFen += amount;
            balanceText = yuan(balanceFen);
            envelopesToday++;
            listener = moneyListener;
            text = yuan(amount) + "," + balanceText + "," + video;
        }
        if (listener != null) Pellix.sendMessage(listener, "MoneyCallback", text);
    }

    private static String yuan(long fen) {
        return String.format(Locale.ROOT, "%d.%02d", fen / 100, fen % 100);
    }

    private static void log(String line) {
        System.err.println("VessaRequest: " + line);
    }
}
