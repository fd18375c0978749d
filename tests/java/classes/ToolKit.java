package com.kelvo.tools;

import com.kelvo.plugin.Plugins;
import java.util.Arrays;

/** Has the calls of the phone's vibrator, and notes each. A string builder plays the activity. */
public final class ToolKit {
    public void startShock(StringBuilder activity, long[] pattern, int repeat) {
        Plugins.note("start " + activity + " " + Arrays.toString(pattern) + " " + repeat);
    }

    public void stopShock(StringBuilder activity) { Plugins.note("stop " + activity); }
}
