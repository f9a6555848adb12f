package jvmtest;

import java.util.ArrayList;
import java.util.List;

// Every call the library makes into the host classes, in order, from any thread.
public final class HostCalls {
    private static final List<String> calls = new ArrayList<>();

    private HostCalls() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    public static synchronized int count(String call) {
        int n = 0;
        for (String c : calls)
            if (c.equals(call))
                n++;
        return n;
    }

    public static synchronized String snapshot() {
        return String.join(" | ", calls);
    }
}
