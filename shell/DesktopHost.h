#pragma once

// The in-process host of the desktop program and the tests: every static host method the game calls,
// registered in engine::HostRegistry with a handler that does nothing (the JNI layer already records
// each call). With `missing`, none of them is left registered, as with a host package that lacks them all.
void registerDesktopHost(bool missing);
