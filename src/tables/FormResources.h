#pragma once

#include <cstdint>
#include <span>

// The form resources of the windows that own tables, in the binary form stream
// (read them with ReadTableForm). The build compiles them from the definition
// files in resources/forms/ (tools/formc); the bytes live as long as the program.

std::span<const std::uint8_t> MainFormResource();
std::span<const std::uint8_t> SoilEditFormResource();
