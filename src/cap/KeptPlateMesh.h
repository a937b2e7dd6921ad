#pragma once

#include <memory>
#include <vector>

class TGridTable;

// The plate mesh of the current model as it stood when the plate elements
// definition opened: the two grid tables, NodeCoordinates, PlateConnect and
// their counts. The dialog's preview regenerates the mesh in the tables; a
// preview that is not built (No, Cancel, the close box) puts it back.
class TKeptPlateMesh {
public:
    TKeptPlateMesh();
    ~TKeptPlateMesh();
    TKeptPlateMesh(const TKeptPlateMesh&) = delete;
    TKeptPlateMesh& operator=(const TKeptPlateMesh&) = delete;

    // The tables and counts of the current model written back.
    void Restore() const;

private:
    std::vector<std::unique_ptr<TGridTable>> fCopies;
    int fNodes = 0;
    int fPlates = 0;
    bool fNodesEntered = false;
    bool fPlatesEntered = false;
};
