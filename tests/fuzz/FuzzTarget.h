#pragma once

// What every fuzzing target shares: the entry point libFuzzer calls (and the
// small driver of the normal build, over the target's corpus), a model and
// its tables set up once, messages kept from the terminal, and one file of
// the target's own into which each input is written for the readers that
// read files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// The input as text.
inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Once per process: a new model as the global one, its tables at their
// minimum rows, and a message sink that drops every message.
void PrepareFuzzModel();

// A file of this process in a folder of its own, holding the bytes; its path.
std::string WriteFuzzFile(const std::string& name, std::string_view bytes);
