// A shared library that loads but has no DriverProc.
extern "C" __attribute__((visibility("default"))) int NotADriverProc(void) {
    return 0;
}
