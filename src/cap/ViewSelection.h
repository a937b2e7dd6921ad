#pragma once

#include <functional>
#include <vector>

// TViewSelection: what the user picked, hid and highlighted in the 3D view,
// the copy and paste counters, the selection modes and the cap object being
// added. The open view owns it and draws it; ViewSelection() reaches it while
// a view is open (nullptr otherwise), so that the cap's editing, the named-set
// windows and the result windows read and change it without knowing the view.
// Whoever changes it tells the view through View() (RedrawComplete after a
// change of marks or highlights), and asks the view's other services there.
// Lists hold 1-based positions of rows of the object's table; flag arrays
// hold one entry per row, 1 marked and 0 not. Nothing survives the view.

class ISelectionView;

// Entry i of a per-object flag array is 1 (selected, hidden); an entry the
// array does not hold is not.
inline bool FlagOn(const std::vector<int>& flags, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < flags.size() &&
           flags[static_cast<std::size_t>(i)] == 1;
}

// The kinds of objects the view shows and selects.
enum class TViewObject { Pile, Node, Plate, Beam };

class TViewSelection {
public:
    TViewSelection() = default;
    ~TViewSelection();
    TViewSelection(const TViewSelection&) = delete;
    TViewSelection& operator=(const TViewSelection&) = delete;

    // ---- Highlighting and the object being edited ----
    // highlight mode, 0 none
    int i_highlightmode = 0;
    // highlighted pile, -1 none
    int i_highlightpile = -1;
    // highlighted node, -1 none
    int i_highlightnode = -1;
    // highlighted cap node, -1 none
    int i_highlightFEMnode = -1;
    // highlighted plate, -1 none
    int i_highlightFEMelem = -1;
    // highlighted beam, -1 none
    int i_highlightFEMBeam = -1;
    // integration-point index used with a plate highlight
    int i_highlightIPnumber = 0;
    // station index used with a beam highlight
    int i_highlightIPbeam = 0;
    // pile being edited in the layout dialog, -1 none
    int i_layoutpile = -1;
    // beam being edited, -1 none
    int i_layoutFEMbeam = -1;

    // ---- Selection and hiding counts ----
    // number of selected piles
    int numberselectedpiles = 0;
    // number of selected nodes
    int numberselectedFEMNodes = 0;
    // number of selected plates
    int numberselectedFEMElemns = 0;
    // number of selected beams
    int numberselectedFEMBeams = 0;
    // number of hidden piles
    int numberhidepiles = 0;
    // number of hidden plates
    int numberhideFEMElemns = 0;
    // number of hidden beams
    int numberhideFEMBeams = 0;
    // pile picked last, -1 none
    int selectedFEMPile = 0;
    // node picked last, -1 none
    int selectedFEMNode = 0;
    // plate picked last, -1 none
    int selectedFEMElemn = 0;
    // beam picked last, -1 none
    int selectedFEMBeam = 0;

    // ---- Selection and highlight lists, sized by the view at its creation
    // to the table maximum plus one ----
    // numbers of the selected nodes (the first numberselectedFEMNodes entries)
    std::vector<int> selectedFEMnodes;
    // numbers of the selected plates
    std::vector<int> selectedFEMelemns;
    // numbers of the selected beams
    std::vector<int> selectedFEMbeams;
    // highlight flag per node
    std::vector<int> highlightedFEMnode;
    // highlight flag per plate
    std::vector<int> highlightedFEMelem;
    // highlight flag per beam
    std::vector<int> highlightedFEMbeam;
    // numbers of the selected piles
    std::vector<int> selectedpile;
    // highlight flag per pile
    std::vector<int> highlightedpile;
    // Per object index: 1 selected (hidden), else 0.
    std::vector<int> SelectedPileFlags;
    std::vector<int> SelectedNodeFlags;
    std::vector<int> SelectedPlateFlags;
    std::vector<int> SelectedBeamFlags;
    std::vector<int> HiddenPileFlags;
    std::vector<int> HiddenPlateFlags;
    std::vector<int> HiddenBeamFlags;

    // ---- Reference point and target of the copy and placement commands ----
    // reference point X: head X of the selection's reference pile, table units
    double ReferX = 0.0;
    // reference point Y (as ReferX)
    double ReferY = 0.0;
    // reference point Z (as ReferX; 0 in a 2D model)
    double ReferZ = 0.0;
    // X of the increment applied by the last placement operation
    double TargetX = 0.0;
    // Y of that increment
    double TargetY = 0.0;
    // Z of that increment
    double TargetZ = 0.0;
    // 0-based index of the reference pile of the copy and move commands, -1 none
    int ReferPile = -1;

    // ---- Selection modes (set by the selection commands) ----
    // pick names are given to piles also outside selection modes (set True
    // when the pile-top results window is opened)
    bool SelectPileEnabled = false;
    // general selection mode
    bool SelectEnabled = false;
    // box selection mode
    bool SelectBoxEnabled = false;
    // pile selection mode
    bool SelectPilesEnabled = false;
    // node selection mode
    bool SelectNodesEnabled = false;
    // plate selection mode
    bool SelectPlatesEnabled = false;
    // beam selection mode
    bool SelectBeamsEnabled = false;
    // selection paused: the mouse navigates
    bool PauseSelectEnabled = false;
    // zoom-window mode (mouseoption 4)
    bool ZoomWindowBoxEnabled = false;
    // Any of the box, pile, node, plate and beam selection modes.
    bool SelectionAnyEnabled() const;
    // Any selection mode, and selection not paused.
    bool SelectionNoPauseEnabled() const;

    // ---- Copy and paste ----
    // objects were copied and can be pasted
    bool copykode = false;
    // number of piles copied
    int numberpilescopied = 0;

    // ---- The cap object being added by picking its nodes (drawn as a
    // preview) ----
    // a beam is being added
    bool addingbeams = false;
    // first and second node picked for the new beam
    int addedbeamnode1 = 0;
    int addedbeamnode2 = 0;
    // a plate is being added
    bool addingelemns = false;
    // the four nodes picked for the new plate
    int addedelemnode1 = 0;
    int addedelemnode2 = 0;
    int addedelemnode3 = 0;
    int addedelemnode4 = 0;

    // ---- The windows following the picks: each installs its callback
    // while it is open ----
    // The node, plate and beam dialogs: picking calls the one of the kind
    // picked with the 0-based row of the object.
    std::function<void(int row)> FEMNodePicked;
    std::function<void(int row)> FEMElemPicked;
    std::function<void(int row)> FEMBeamPicked;
    // Called after a click that picked a pile; the main window installs it
    // to rerun EditSelectedPile while the pile dialog edits the selected
    // piles. Empty: nothing runs.
    std::function<void()> PilePicked;

    // ---- Whole-selection operations ----
    // The selected positions of a kind: the first numberselected... entries
    // of its list (as many as it holds).
    std::vector<int> Selected(TViewObject kind) const;
    // Every selection, hiding and highlight flag of the four kinds cleared,
    // no hiding counted and nothing highlighted; the lists and the selection
    // counts stay (the view's reset clears them).
    void ClearMarks();

    // ---- The view that draws it ----
    // The view registers itself as the one that draws the selection: from
    // here ViewSelection() is this selection, until Close.
    void Open(ISelectionView& view);
    void Close();
    // The view drawing the selection; only valid while it is open.
    ISelectionView& View() const { return *fView; }

private:
    ISelectionView* fView = nullptr;
};

// The selection of the open 3D view; nullptr while no view is open.
TViewSelection* ViewSelection();

// What the users of a selection ask of the view that draws it. The 3D view
// implements it; the names are the view's own.
class ISelectionView {
public:
    virtual ~ISelectionView() = default;

    // The display lists are rebuilt at the next paint: after a change of the
    // selection, the highlights, the preview or the display switches.
    virtual void RedrawComplete() = 0;
    // As RedrawComplete, after a change of piles or cap.
    virtual void ReDrawPileChanges() = 0;
    // Every selection cleared, then ReDrawPileChanges.
    virtual void ReDrawResetSelectPile() = 0;
    // The cap box and the model box recomputed from the model.
    virtual void GetCapDims() = 0;
    virtual void GetMaxDims() = 0;

    // The highlight entries of one kind by rule (np -1 all, 0 none; rule 1
    // by section, 4 by named set np); the caller sets i_highlightmode and
    // redraws.
    virtual void HighlightPiles(int ni, int np) = 0;
    virtual void HighlightElemns(int ni, int np) = 0;
    virtual void HighlightNodes(int ni, int np) = 0;
    virtual void HighlightBeams(int ni, int np) = 0;

    // The display switch of the kind's objects, or with numbers of their
    // numbers; setting one does not redraw.
    virtual bool Shows(TViewObject kind, bool numbers) const = 0;
    virtual void SetShows(TViewObject kind, bool numbers, bool show) = 0;

    // The grid of the placement commands: increments along X, Y and Z
    // (model length unit) and the snap-to-grid flag.
    virtual void GetGrid(double& x, double& y, double& z, bool& snap) const = 0;
    virtual void SetGrid(double x, double y, double z, bool snap) = 0;

    // The named-sets window of settype (0 piles, 1 plates, 2 nodes, 3
    // beams), which the view owns, shown without waiting; the window tells
    // the view when it closes.
    virtual void DefineSets(int settype) = 0;
    virtual void DefineSetsClosed() = 0;
};
