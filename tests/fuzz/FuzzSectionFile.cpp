// The section file of a nonlinear section, read into a new working copy as
// the section editor reads it.

#include "FuzzTarget.h"

#include "platform/Exception.h"
#include "section/NonlinearSection.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzModel();
    const std::string path = WriteFuzzFile("section.scn", FuzzText(data, size));
    TNonlinearSection section;
    try {
        section.ReadSectionFile(path);
    } catch (const Exception&) {
        // refused with a message, the working copy as it was
    }
    return 0;
}
