#pragma once

// What the node dialog (TdlgNewNode) and the plate dialog (TdlgNewPlate) open
// with, from the cap tables of MainTables(): the mode (0 add, 1 edit every
// object selected in the 3D view, 2 edit one object), the 1-based row the
// object added takes (0 in the edit modes) and the number proposed or shown
// first. The dialogs name the last two nodenumber and nodeindex, or
// elemnumber and elemindex.
struct TCapObjectDialogStart {
    int kodeinsert = 0;
    int number = 0;
    int index = 0;

    bool operator==(const TCapObjectDialogStart&) const = default;
};

// "Add Node", "Add Plate": the row after the last one (the placeholder row
// while the table holds none entered) and the largest number plus 1.
TCapObjectDialogStart AddNodeStart();
TCapObjectDialogStart AddPlateStart();
// "Edit Node(s)", "Edit Plate(s)": the selection when there is one, else one
// object, starting with the number of the first row.
TCapObjectDialogStart EditNodeStart(int numberselectedFEMNodes);
TCapObjectDialogStart EditPlateStart(int numberselectedFEMElemns);
