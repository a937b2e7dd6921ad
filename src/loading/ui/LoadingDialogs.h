#pragma once

class ILoadingWindow;

// The loading dialogs that the main window's commands open by name
// (model/DialogFactories.h), over DialogParent():
// - "TdlgLoadCases", the Loading Definition dialog, without fields; its
//   case buttons open the Loading for Load Case dialog, its "Load
//   Combinations" button the Load Combinations dialog;
// - "TDlgOutputVariables", the Output Variables dialog, with the fields
//   loadcase, loadcomb (int), casename, combname (string), defvalues and
//   envelopes (bool);
// - "TDlgOptions", the Control Options dialog, with the fields loadcase,
//   loadcomb (int), casename, combname (string) and defvalues (bool);
// - the options dialogs of one case (loading/ui/CaseOptionDialogs.h).
// Installed by the main window with itself; nullptr removes them. While no
// model exists, no dialog is made.
void InstallLoadingDialogs(ILoadingWindow* window);
