// GCC 12's runtime guesses where a loaded library keeps its thread-local data, and now and then
// guesses wrong for the OpenGL driver: the leak check then crashes at exit. Without the guess it
// still finds that data, through the loader's own allocations.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// SDL never calls dbus_shutdown, which would end libdbus for every other user in the process, so what
// libdbus keeps for itself is never freed. The game itself never calls libdbus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The leak check runs after main, and by then SDL has let the OpenGL driver go. A library that is
// unloaded takes with it the globals that point at what it allocated, so all that would be reported,
// from frames that can no longer be named. Kept loaded, the driver's memory is found, and nothing of
// ours is hidden.
extern "C" int dlclose(void*) {
    return 0;
}
