// The three cap result files of a run, read for a load case and a
// combination into a mesh of five nodes (1 to 5), plates 11 and 12 and beam 7.

#include "FuzzTarget.h"

#include "cap/CapMesh.h"
#include "cap/CapResultFiles.h"

namespace {

TCapMesh SmallMesh() {
    TCapMesh mesh;
    mesh.nnodes = 5;
    mesh.NodeIndex = {1, 2, 3, 4, 5};
    mesh.NodeCoords.assign(5, {0.0, 0.0, 0.0});
    mesh.nelemns = 2;
    mesh.ElemIndex = {11, 12};
    mesh.ElemConnect = {{1, 2, 3, 4}, {2, 3, 4, 5}};
    mesh.ntbeams = 1;
    mesh.BeamsIndex = {7};
    mesh.BeamsConnect = {{1, 5}};
    return mesh;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzModel();
    const std::string path = WriteFuzzFile("cap.txn", FuzzText(data, size));
    for (TCaseCombSelection selection : {TCaseCombSelection{1, 1, 0, 0}, TCaseCombSelection{2, 0, 1, 0}}) {
        TCapMesh mesh = SmallMesh();
        ReadCaseCombNodeResFile(mesh, path, selection, true);
        ReadCaseCombElemResFile(mesh, path, selection, true);
        ReadCaseCombBeamResFile(mesh, path, selection, true);
    }
    return 0;
}
