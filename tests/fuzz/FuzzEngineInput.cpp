// The engine run on an input file: it reads the file with the program's own
// reader, analyses what it can and writes its files, and ends with a result
// whatever the file holds.

#include "FuzzTarget.h"

#include "EngineRun.h"
#include "model/EngineProtocol.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzModel();
    TEngineFileNames names;
    names.Input = WriteFuzzFile("input.tv12d", FuzzText(data, size));
    const std::filesystem::path folder = std::filesystem::path(names.Input).parent_path();
    for (char letter : {'a', 's', 'r', 'o', 't', 'y', 'c'})
        names.Companions[letter] = (folder / (std::string("input.tv12") + letter)).string();
    RunEngine(names);
    return 0;
}
