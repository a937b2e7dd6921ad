#pragma once

#include "DefinitionFile.h"

#include <cstdint>
#include <string>
#include <vector>

// The binary form stream of a definition file: the form object with one child
// object per table, each with its stated published properties in the class's
// order, then its designer position ("Left", "Top"), then "Col".
std::vector<std::uint8_t> CompileForm(const TFormDefinition& form);

// Reads the compiled stream back and compares it with the definitions, so that
// a fault of the writer fails the build rather than the program's start-up.
void VerifyCompiledForm(const std::vector<std::uint8_t>& bytes, const TFormDefinition& form);

// A C++ source that holds the bytes and defines
// `std::span<const std::uint8_t> <accessor>()` of tables/FormResources.h.
std::string GeneratedSource(const std::vector<std::uint8_t>& bytes, const std::string& accessor,
                            const std::string& sourceName);

// A C++ include file that lists the form's tables in form order, one
// `TORVI_FORM_TABLE(class, name)` a line, for the holders that give each
// table a field of its name.
std::string GeneratedTableList(const TFormDefinition& form, const std::string& sourceName);
