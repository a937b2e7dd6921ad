#pragma once

#include "app/RecentFiles.h"
#include "model/ControlDefaults.h"
#include "platform/Exception.h"

#include <string>

// The user's settings that the main window keeps while the program runs: the
// program defaults of the analysis control options that every new load case
// and combination receives (model/ControlDefaults.h), the units of a new
// model, the main window's placement, the toolbar groups shown, the text
// editor, the user's name and organisation, the working folder, the recent
// input files and three option flags. Each field starts at its default (that of the first run).
struct TProgramSettings : TControlDefaults {
    // The control tolerances as last stored (with ".").
    std::string DefTOLFDStr, DefTOLFD1Str, DefTOLFD1SIStr, DefTOLFD2Str, DefTOLPStr, DefTOLPSIStr;

    // Units of a new model: 1 English, 2 SI. Follows the model last opened.
    int DefSIUnits = 1;

    // The main window's restored rectangle, used when DefWindowsPos is 1;
    // DefWindowsState 0 normal, 1 minimised, 2 maximised.
    int DefWindowsPos = 0;
    int DefWindowsState = 0;
    int DefBoundLeft = 0;
    int DefBoundTop = 0;
    int DefBoundWidth = 0;
    int DefBoundHeight = 0;

    // Which groups of the main toolbar are shown.
    bool ShowGeneralButtons = true;
    bool ShowHelpButtons = true;
    bool ShowDataInputButtons = true;
    bool ShowOptionsButtons = true;
    bool ShowComputationsButtons = true;
    bool ShowViewButtons = true;
    bool ShowTransformButtons = true;
    bool ShowOutputButtons = true;
    bool ShowPlotsButtons = true;
    bool ShowPileButtons = true;

    // The working folder: where the open and save dialogs start.
    std::string CurDir;
    TRecentFiles RecentFiles;

    // The program that opens text files; empty: the desktop's application
    // for text.
    std::string WordProcessor;
    std::string UserName;
    std::string UserCompany;
    // Ask at start-up whether to open the update-check page.
    bool CheckUpdatesWeb = false;
    // Graph captions carry the load case or combination; an existing store
    // without the value reads True.
    bool PlotLoadCaseCombs = false;
    // The result graphs limit their active curves.
    bool LimitActivePlots = true;
};

// The stored form of a flag: "true" or "false".
std::string BooltoStr(bool value);
// True only for exactly "true"; "True" and anything else is False.
bool StrtoBool(const std::string& value);

// A per-user store of named values under the program's key (integers, texts
// and 8-byte binary reals).
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;
    virtual bool KeyExists() const = 0;
    virtual bool ValueExists(const std::string& name) const = 0;
    // Each raises ESettingsError when the stored value is not of its kind.
    virtual int ReadInteger(const std::string& name) const = 0;
    // A missing value reads as the empty text.
    virtual std::string ReadString(const std::string& name) const = 0;
    virtual double ReadBinaryDouble(const std::string& name) const = 0;
    virtual void WriteInteger(const std::string& name, int value) = 0;
    virtual void WriteString(const std::string& name, const std::string& value) = 0;
    virtual void WriteBinaryDouble(const std::string& name, double value) = 0;
};

// A stored value that cannot be taken as what it should be.
class ESettingsError : public Exception {
public:
    using Exception::Exception;
};

// Fills every setting from the store, a missing value giving its default (a
// missing flag True, "CheckUpdates" False). A window placement is taken only
// when it is stored completely. When the key does not exist (the first run)
// every value is its default and CurDir is programFolder with a trailing
// separator; the result is then false, and the caller asks for the user's
// name and organisation. A value that cannot be read resets every setting to
// its first-run default, the user's name, organisation and working folder
// keeping what was read of them. A tolerance text is read with "." or the
// user's decimal separator; one that reads with neither takes its own
// default and the other values stay.
bool ReadProgramSettings(const ISettingsStore& store, TProgramSettings& settings,
                         const std::string& programFolder);
// Writes every setting; the tolerance texts are formatted anew with "." and
// kept in their text fields.
void WriteProgramSettings(ISettingsStore& store, TProgramSettings& settings);
