#pragma once

class QCheckBox;
class QGroupBox;
class TDataEdit;

// The "Type of Loading" group of the load-case and combination dialogs:
// "Use Cyclic Model for p-y curves (if available)" (CheckBoxCyclic) and the
// integer field "Number of Cycles" (deRCYCL) within the given limits. The
// owner connects them to its working copy.
struct TCyclicLoadingBox {
    QGroupBox* Box = nullptr;
    QCheckBox* Cyclic = nullptr;
    TDataEdit* Cycles = nullptr;
};

TCyclicLoadingBox CreateCyclicLoadingBox(int minCycles, int maxCycles, int fieldWidth);
