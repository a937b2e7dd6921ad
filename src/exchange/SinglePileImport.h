#pragma once

#include "exchange/KorvanMomentCurvatureReport.h"
#include "exchange/KorvanPYCurveReport.h"

#include <span>
#include <string>
#include <vector>

// The working state of the single-pile import dialog, which takes data from
// the files of the single-pile program Korvan: in mode 1 (CurveType) the
// moment-curvature curves of an output report, in mode 2 its p-y curves, in
// mode 3 the sections and soil layers of an input file. It holds what the
// dialog's controls show (file name, lists with their ticks, labels, which
// buttons are enabled) and runs the readers and imports; the window shows it
// and forwards the user's actions. Messages go to the message sink.
class TSinglePileImport {
public:
    struct TCheckItem {
        std::string Text;
        bool Checked = false;
    };

    // One type of the open dialog: what it shows and the patterns its files
    // match (";" between them, without regard to case).
    struct TFileFilter {
        std::string Description;
        std::string Patterns;
    };

    struct TPreviewSeries {
        std::string Title;
        std::span<const double> X;
        std::span<const double> Y;
    };

    struct TPreview {
        std::string Title;
        std::string BottomTitle;
        std::string LeftTitle;
        std::vector<TPreviewSeries> Series;
    };

    // Mode 1, 2 or 3, set before the dialog shows.
    int CurveType = 0;
    // The filter index (1 to 5) of the input file browsed last in mode 3.
    int ndxtype = 0;

    // Edit5: the chosen file, which the user may edit.
    std::string FileName;
    // Button6, the editor button: enabled once a file was chosen.
    bool EditorEnabled = false;
    // RadioButton1 "Import All Curves", else RadioButton2 "Import Only Selected Curves".
    bool ImportAll = true;

    // Modes 1 and 2: the lists of sections, thrusts and p-y curves and their labels.
    std::vector<TCheckItem> Sections, Thrusts, Curves;
    std::string SectionsLabel = "Sections:";
    std::string ThrustsLabel = "Axial Forces :";
    std::string CurvesLabel = "Curves:";

    // Mode 3: CheckBox2 (sections and pile properties), CheckBox1 (soil
    // layers), the counts and units found, the status line, and Button10
    // "Import Data", Button11 (sets of p-y curves) and Button12 (sets of
    // nonlinear EI).
    bool ImportPileProperties = false;
    bool ImportSoilLayers = false;
    std::string SectionsFound, LayersFound, UnitsFound;
    std::string Status;
    bool ImportDataEnabled = false;
    bool PYSetsEnabled = false;
    bool EISetsEnabled = false;

    // Each showing: the lists emptied and the file button reset in modes 1
    // and 2, the status reset in mode 3.
    void FormActivate();
    std::string Caption() const;
    std::string FileLabel() const;
    // The chart's titles at activation, with no series.
    TPreview ActivationPreview() const;

    // The browse: the types of the mode's open dialog, in the order of
    // their filter index, and the name it proposes (emptied when it is not
    // a file of the mode's kind).
    std::vector<TFileFilter> FileFilters() const;
    std::string BrowseProposal();
    // The user chose a file of the filter index: it is read or scanned.
    // True when the preview is to be drawn anew (a whole report was read).
    bool FileChosen(const std::string& fileName, int filterIndex);

    // The curves the ticks of the lists select, with their titles and units.
    TPreview Preview() const;

    // Button2, Button5 and Button10.
    void ImportMomentCurvatureSetsClick();
    void ImportPYCurvesClick();
    void ImportDataClick();

    const TMomentCurvatureReport& MomentCurvature() const { return fMomentCurvature; }
    const TPYCurveReport& PYCurves() const { return fPYCurves; }

private:
    bool ReadMomentCurvature(const std::string& fileName);
    bool ReadPYCurves(const std::string& fileName, int filterIndex);
    void ScanInput(const std::string& fileName, int filterIndex);
    // The list's positions to import: every one, or only the ticked ones.
    std::vector<int> Chosen(const std::vector<TCheckItem>& list) const;
    TPreview MomentCurvaturePreview() const;
    TPreview PYCurvePreview() const;

    // The name the open dialog holds between showings.
    std::string fDialogFileName;
    TMomentCurvatureReport fMomentCurvature;
    TPYCurveReport fPYCurves;
};
