#include "model/GrpData.h"
#include "model/MainServices.h"
#include "model/Version9Layout.h"

namespace {

// The last tag of version 9: a file with it is read back by the reader of
// versions 8 and 9.
constexpr const char* kVersion9Tag = "TORVI2014.9.4";

} // namespace

// Like Save, the file is replaced only once every line has been made. The
// model is a current one: its printing codes are written in the older form
// and its moment-curvature sets stored when it has some.
void TGroupData::SaveVersion9() {
    TModelFile file{*this, MainTables()};
    TInputFileWriter out(FileName);
    out.T(Title);
    out.T(kVersion9Tag);
    const int knlei = KNLEI;
    const int msoil = MSOIL;
    try {
        for (const TFileSection& section : Version9Layout::Sections()) {
            if (!section.Present(file))
                continue;
            out.T(section.Header);
            section.Write(out, file);
        }
    } catch (...) {
        KNLEI = knlei;
        MSOIL = msoil;
        throw;
    }
    KNLEI = knlei;
    MSOIL = msoil;
    out.T("* End of file");
    out.Commit();
    MainServices().SetDataChanged(false);
}
