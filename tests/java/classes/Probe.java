package com.quorvane.test;

import com.quorvane.engine.Player;
import java.util.Arrays;

/** Has one of each thing that a plugin may offer. */
public class Probe {
    public interface User {
        void login() throws InterruptedException;
    }

    public static class Broken {
        static final int VALUE = Integer.parseInt("none");
    }

    public static final long BIG = 1L << 40;
    public final String name;

    public Probe(String name) { this.name = name; }

    public String shake(Probe activity, long[] pattern, int repeat) {
        return name + " " + (activity == null ? null : activity.name) + " " + Arrays.toString(pattern) + " " + repeat;
    }

    public static void showActivity() { Player.currentActivity = new Probe("activity"); }

    public static boolean echo(boolean value) { return value; }
    public static int echo(int value) { return value; }
    public static long echo(long value) { return value; }
    public static long[] echo(long[] value) { return value; }
    public static String echo(Object value) { return "an object"; }
    public static String echo(String value) { return value; }

    public static int codePoints(String text) { return text.codePointCount(0, text.length()); }
    public static String nothing() { return null; }
    public static float half() { return 0.5f; }
    public static void fail() { throw new IllegalStateException("没有微信"); }

    /** The object's class is not public, and it answers from a thread of its own. */
    public static User user() {
        return () -> {
            Thread thread = new Thread(() -> Player.sendMessage("_Platform", "OnLogin", "矿工😀"));
            thread.start();
            thread.join();
        };
    }
}
