// A shared library that loads but is no gauge module: it exports none of the records.
extern "C" __attribute__((visibility("default"))) int host_test_no_symbols() { return 0; }
