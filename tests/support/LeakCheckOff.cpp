// Linked into the test programs that draw through Mesa's llvmpipe in their own process. Once that driver is
// loaded, LeakSanitizer's tracer can crash at exit while it reads the main thread (seen when ctest runs them
// in the sanitizer build), failing tests that passed; they keep AddressSanitizer and
// UndefinedBehaviorSanitizer and leave only leak checking off.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
