package com.corbelt.mirevale;

import jvmtest.HostCalls;

// The host's main activity as the library sees it: static requests returning an instance (null here).
public class mirevale {
    public static mirevale showMore() {
        HostCalls.record("showMore");
        return null;
    }

    public static mirevale hideMore() {
        HostCalls.record("hideMore");
        return null;
    }

    public static mirevale mainScreenTrue() {
        HostCalls.record("mainScreenTrue");
        return null;
    }

    public static mirevale mainScreenFalse() {
        HostCalls.record("mainScreenFalse");
        return null;
    }

    public static mirevale getInstance() {
        HostCalls.record("getInstance");
        return null;
    }
}
