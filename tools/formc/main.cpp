// formc: compiles a table definition file (.tdef) into the binary form stream
// and writes it as a C++ source with the accessor <FormName>Resource(); with
// a third argument it also writes the list of the form's tables (an include
// file of TORVI_FORM_TABLE lines).
//
//   formc <definition file> <output source> [<output table list>]
//
// Any error in the file stops the build with "file:line: message".

#include "DefinitionFile.h"
#include "FormCompiler.h"

#include "platform/TextFile.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: formc <definition file> <output source> [<output table list>]\n";
        return 2;
    }
    const std::string input = argv[1];
    try {
        const TFormDefinition form = ParseDefinitionFile(ReadFileBytes(input), input);
        const std::vector<std::uint8_t> bytes = CompileForm(form);
        VerifyCompiledForm(bytes, form);
        const std::string name = std::filesystem::path(input).filename().string();
        WriteFileBytesAtomically(argv[2], GeneratedSource(bytes, form.Name + "Resource", name));
        if (argc == 4)
            WriteFileBytesAtomically(argv[3], GeneratedTableList(form, name));
    } catch (const std::exception& e) {
        std::cerr << "formc: error: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
