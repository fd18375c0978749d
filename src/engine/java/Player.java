package com.quorvane.engine;

/** The engine's side in Java: what the host and its plugins use to reach the game. */
public final class Player {
    /** The activity that shows the game; the host sets it before the engine starts. */
    public static volatile Object currentActivity;

    /** From any thread. The named scene object gets the message on the game's main thread, in its next frame. */
    public static native void sendMessage(String objectName, String method, String argument);

    private Player() {}
}
