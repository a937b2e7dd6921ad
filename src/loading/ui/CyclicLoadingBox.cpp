/*
 * Builds the group for cyclic loading, a check box above a labelled whole-number field for the
 * cycles, and hands its widgets back for the caller to fill and connect.
 */
#include "loading/ui/CyclicLoadingBox.h"

#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Box has no parent yet, so the caller must place it. The other widgets belong to it through its
// layout.
TCyclicLoadingBox CreateCyclicLoadingBox(int minCycles, int maxCycles, int fieldWidth) {
    TCyclicLoadingBox group;
    group.Box = new QGroupBox(QStringLiteral("Type of Loading"));
    group.Cyclic = new QCheckBox(QStringLiteral("Use Cyclic Model for p-y curves (if available)"));
    group.Cyclic->setObjectName(QStringLiteral("CheckBoxCyclic"));
    auto* label = new QLabel;
    group.Cycles = new TDataEdit;
    group.Cycles->setObjectName(QStringLiteral("deRCYCL"));
    group.Cycles->SetIntegerOnly(true);
    group.Cycles->SetMinVal(minCycles);
    group.Cycles->SetMaxVal(maxCycles);
    // The field starts at its lower limit.
    group.Cycles->SetNumber(minCycles);
    group.Cycles->SetCaption(QStringLiteral("Number of Cycles"));
    group.Cycles->SetEditLabel(label);
    group.Cycles->setFixedWidth(fieldWidth);
    auto* cycles = new QHBoxLayout;
    cycles->addWidget(label);
    cycles->addWidget(group.Cycles);
    cycles->addStretch();
    auto* layout = new QVBoxLayout(group.Box);
    layout->addWidget(group.Cyclic);
    layout->addLayout(cycles);
    return group;
}
