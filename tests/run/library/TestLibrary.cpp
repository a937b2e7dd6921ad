// A library with one exported function, loaded by the tests of TDynamicLibrary.

#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t TestAdd(std::int32_t a,
                                                                      std::int32_t b) {
    return a + b;
}
