// GCC 12's runtime guesses where a loaded library keeps its thread-local data, and now and then
// guesses wrong for the OpenGL driver: the leak check then crashes at exit. Without the guess it
// still finds that data, through the loader's own allocations.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
