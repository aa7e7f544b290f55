// Linked into every program of a build with the sanitizers.

// Leaks inside system libraries that we cannot mend.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\nleak:libglib-2.0\nleak:libpulse\nleak:libsrt\n";
}

// The leak check can crash when it guesses the extent of a plug-in's thread-local storage.
extern "C" const char* __lsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
