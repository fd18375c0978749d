package com.kelvo.plugin;

import com.quorvane.engine.Player;

/** Has the calls of the phone's plugin, notes each, and answers as a test has told it to. */
public final class Plugins {
    public static final class User {
        public void login() throws InterruptedException {
            if (loginAnswer.isEmpty()) {
                throw new IllegalStateException("WeChat is not installed");
            }
            Thread thread = new Thread(() -> Player.sendMessage("_Platform", "OnLogin", loginAnswer));
            thread.start();
            thread.join();
        }
    }

    private static final StringBuilder calls = new StringBuilder();
    private static String user = "";
    private static String loginAnswer = "";

    // For the tests.

    /** The user plugin is "present", "absent" or "broken". */
    public static void reset(String userPlugin) {
        user = userPlugin;
        calls.setLength(0);
        Player.currentActivity = new StringBuilder("activity");
    }

    public static void answerLogin(String answer) { loginAnswer = answer; }
    public static void note(String call) { calls.append(call).append(';'); }
    public static String calls() { return calls.toString(); }

    // For the game.

    public static User getUserPlugin() {
        if (user.equals("broken")) {
            throw new IllegalStateException("no user plugin today");
        }
        return user.equals("present") ? new User() : null;
    }

    public static boolean isShowStartAd() { return true; }
    public static void setShowAd() { note("setShowAd"); }
    public static String getChannelName() { return "渠道"; }
    public static boolean isNetworkConnected() { return false; }
    public static String getShumengDid() { return "device-1"; }

    public static void shareToWechat(String content) {
        note("share " + content);
        Player.sendMessage("_Platform", "ShareToWechatSuccess", "");
    }
}
