#pragma once

// The options dialogs of one load case that the Loading for Load Case dialog
// opens by name (model/DialogFactories.h), over DialogParent(), each with the
// fields loadcase (int) and casename (string):
// - "TdlgFoundStiff", the foundation-stiffness options;
// - "TdlgPushOver", the incremental (push-over) options.
// While no model exists, no dialog is made. install false removes them.
void InstallCaseOptionDialogs(bool install);
