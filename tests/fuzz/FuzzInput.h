#pragma once

// Each fuzz target is one function in libFuzzer's form. Built with clang's libFuzzer it
// is fuzzed (tools/fuzz.sh); in the ordinary builds FuzzReplay.cpp gives it a main that
// plays the checked-in corpus and every crash found so far, as a test.
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {
inline std::string_view text(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}
}  // namespace fuzz
