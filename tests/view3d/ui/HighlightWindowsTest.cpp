// The highlight and select windows over a view on the offscreen platform.

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "model/ui/QtDialogWindow.h"
#include "support/GeometryGlWindow.h"
#include "support/NamedSets.h"
#include "support/RecordingMessageSink.h"
#include "support/TestSceneResults.h"
#include "support/ui/OffscreenScreen.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ui/HighlightWindow.h"
#include "view3d/ui/ToolWindows.h"
#include "view3d/ui/ViewWindowsFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// Drives the windows that highlight or select piles, plates, beams and nodes, and reads the
// outcome from the view's Selection, the state all these windows share. A test opens a window
// through a command of the view, finds it among the main window's children, then types, checks
// radios or closes it. Before each test a fresh model of six piles and a small cap mesh is built,
// and afterwards the view is closed before the model goes. Flags are held by position from 0,
// while the tests compare numbers from 1.
std::vector<int> Marked(const std::vector<int>& flags, int n) {
    std::vector<int> marked;
    // Both bounds are needed: flags that were never sized give an empty list instead of a read
    // past the end. Flags {0, 1, 0, 1, 0, 1} with n = 6 give {2, 4, 6}.
    for (int i = 0; i < n && i < static_cast<int>(flags.size()); ++i)
        if (flags[static_cast<std::size_t>(i)] > 0)
            marked.push_back(i + 1);
    return marked;
}

// Every visible control at least as large as it asks to be, so that no text
// is cut; controls of a fixed size are left out.
QString ClippedControl(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->minimumSize() == control->maximumSize())
            continue;
        // A plain widget without a layout has no valid size hint and so cannot be judged; it is
        // passed over.
        const QSize hint = control->sizeHint();
        if (hint.isValid() && (control->width() < hint.width() || control->height() < hint.height()))
            return control->objectName();
    }
    // An empty name means that nothing is clipped. Callers compare with QString(), so a failure
    // prints the name of the first control that is too small.
    return {};
}

// The texts of the radios shown, from the top.
QStringList ShownRadios(THighlightWindow& w) {
    std::vector<QRadioButton*> radios;
    // isVisibleTo tells whether a radio would show once its window does, so the answer does not
    // depend on the window being on the screen yet.
    for (THighlightMode mode : kHighlightModes)
        if (w.Radio(mode)->isVisibleTo(&w))
            radios.push_back(w.Radio(mode));
    // The order of kHighlightModes need not be the order on the window, so the radios are sorted
    // by their height in it.
    std::sort(radios.begin(), radios.end(),
              [](QRadioButton* a, QRadioButton* b) { return a->y() < b->y(); });
    QStringList texts;
    for (QRadioButton* radio : radios)
        texts.append(radio->text());
    return texts;
}

} // namespace

// The commands that open a window return nothing, so the helpers look it up by type, and by title
// where several windows share one type. The base fixture supplies the main window and the view.
class HighlightWindowsTest : public QObject, TViewWindowsFixture {
    Q_OBJECT

    std::string fStatus;

    // The window the view holds under its companion name.
    template <class TWindow> TWindow* Window(const char* title) {
        // A window closed earlier may still be waiting for its deferred deletion. Deleting it
        // first keeps the search from returning a dying window with the same title.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (TWindow* w : fMain->findChildren<TWindow*>())
            if (w->windowTitle() == QString::fromLatin1(title))
                return w;
        return nullptr;
    }
    // Highlighting and selecting piles share one window, so the first one found is the right one.
    // FormActivate is called directly, so the fields are loaded without waiting for the platform
    // to activate the window.
    TDlgHighLightPile& Piles(void (TDlg3DView::*opener)()) {
        (View().*opener)();
        auto windows = fMain->findChildren<TDlgHighLightPile*>();
        if (windows.isEmpty())
            throw std::runtime_error("no window");
        windows.front()->FormActivate();
        return *windows.front();
    }
    // Opens a cap kind's window; the view shows it, which loads it.
    TDlgHighLightElem& Elem(void (TDlg3DView::*opener)(), const char* title) {
        (View().*opener)();
        TDlgHighLightElem* w = Window<TDlgHighLightElem>(title);
        // QVERIFY returns without a value and cannot be used in a function that returns a
        // reference, so a missing window is thrown as an exception.
        if (!w)
            throw std::runtime_error(std::string("no window ") + title);
        return *w;
    }

    // setText replaces the whole text in one change, so the window reacts once to each call and
    // never sees the digits one by one.
    static void Type(QLineEdit& field, const char* text) { field.setText(QString::fromLatin1(text)); }

private slots:
    void initTestCase() { RegisterView3DToolWindows(); }

    void init() {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        TMainTables& t = MainTables();
        t.PileGroup3D->SetRowCount(6);
        t.Pile3Dxyzt->SetRowCount(6);
        t.PileType->SetRowCount(2);
        // Property numbers alternate by row: 1 + i % 2 gives 1, 2, 1, 2, 1, 2, so piles 2, 4 and 6
        // have property 2.
        for (int i = 0; i < 6; ++i)
            t.PileGroup3D->SetIntValue(2, i, 1 + i % 2);
        SetSets(*t.PIleSets2, {{"A", {1, 2}}, {"B", {6}}});
        // The sets hold plate numbers, not positions. P3 is empty and still takes a line in the
        // list of sets.
        SetSets(*t.ElemSets2, {{"P1", {12}}, {"P2", {7, 3}}, {"P3", {}}, {"P4", {3}}});
        SetSets(*t.BeamSets2, {{"B1", {6}}});
        // Four nodes, three plates and three beams get numbers that differ from their positions.
        // Plate 7 stands at position 1, plate 12 at 2 and plate 3 at 3, so code that mixed up the
        // two would mark the wrong plate.
        NumberMesh(CapModel().Mesh(), {10, 20, 30, 40}, {7, 12, 3}, {5, 6, 8});
        ShowMainAndView(QPoint(100, 100));
        T3DViewSelectionHost host;
        // The callback writes into this object, which outlives the view: cleanup closes the view
        // after each test.
        host.ShowSelectionStatus = [this](const std::string& text) { fStatus = text; };
        fView->SetSelectionHost(std::move(host));
    }
    // Qt Test runs this after a failed test too. The mesh and the sets are reached through global
    // functions and would otherwise carry over into the next test.
    void cleanup() {
        CloseView();
        GroupData.reset();
        CapModel().ResetFEM();
        for (TGridTable* sets : {MainTables().PIleSets2, MainTables().ElemSets2, MainTables().BeamSets2})
            SetSets(*sets, {});
    }

    void selectingPilesByProperty() {
        TDlgHighLightPile& w = Piles(&TDlg3DView::SelectPileWindow);
        QCOMPARE(w.windowTitle(), QStringLiteral("Select Piles"));
        // Starts with the first pile highlighted, so that the -1 checked below shows that working
        // in select mode has cleared it.
        View().Selection.i_highlightpile = 0;
        w.RadioButton2->setChecked(true);
        QCOMPARE(w.DlgHighPile->text(), QStringLiteral("Prop. Number"));
        QCOMPARE(w.Label14->text(), QStringLiteral("(2)"));
        // The field's text stays; nothing is marked until it changes.
        QCOMPARE(View().Selection.numberselectedpiles, 0);
        Type(*w.NumberField, "2");
        QCOMPARE(Marked(View().Selection.SelectedPileFlags, 6), (std::vector<int>{2, 4, 6}));
        QCOMPARE(View().Selection.i_highlightpile, -1);
        QCOMPARE(fStatus, std::string("3 piles selected ( 2, 4, 6 ) "));
        // Closing in select mode leaves the selection and its text.
        w.Button3->click();
        QVERIFY(!View().HighLightPileExists);
        QCOMPARE(View().Selection.numberselectedpiles, 3);
        QCOMPARE(fStatus, std::string("3 piles selected ( 2, 4, 6 ) "));
    }

    void highlightingPilesByNumberListAndAll() {
        TRecordingMessageSink messages;
        TDlgHighLightPile& w = Piles(&TDlg3DView::HighLightPileWindow);
        QCOMPARE(w.windowTitle(), QStringLiteral("Highlight Piles"));
        QCOMPARE(w.DlgHighPile->text(), QStringLiteral("Pile Number"));
        // The field takes pile numbers from 1, while i_highlightpile is an index from 0: "3" gives
        // 2. Zero names no pile and gives -1.
        Type(*w.NumberField, "3");
        QCOMPARE(View().Selection.i_highlightpile, 2);
        QCOMPARE(View().Selection.i_highlightmode, 0);
        Type(*w.NumberField, "0");
        QCOMPARE(View().Selection.i_highlightpile, -1);
        Type(*w.NumberField, "4");
        // There are only six piles, so 7 is refused and the index stays at 3, from the "4" typed
        // before.
        Type(*w.NumberField, "7");
        QCOMPARE(View().Selection.i_highlightpile, 3);
        // The field still reads 7; the arrow brings it back to the last pile, 6, and a second
        // click stays there.
        w.SpinButtonHighlightPileUp->click();
        QCOMPARE(w.NumberField->text(), QStringLiteral("6"));
        w.SpinButtonHighlightPileUp->click();
        QCOMPARE(w.NumberField->text(), QStringLiteral("6"));
        // Text that is no number is reported and leaves the highlight on pile 6, index 5. The
        // arrow clicked next has to read the same text and so reports it a second time.
        Type(*w.NumberField, "x");
        QCOMPARE(messages.Texts(), std::vector<std::string>{"'x' is not a valid integer value"});
        QCOMPARE(View().Selection.i_highlightpile, 5);
        w.SpinButtonHighlightPileDown->click();
        QCOMPARE(messages.Texts().size(), std::size_t(2));

        // The list mode swaps the single number field for EditNumbers.
        w.RadioButton6->setChecked(true);
        QVERIFY(w.EditNumbers->isVisibleTo(&w));
        QVERIFY(!w.NumberField->isVisibleTo(&w));
        QCOMPARE(View().Selection.i_highlightmode, 1);
        // A colon gives a range with both ends included: "2,5:6" marks 2, 5 and 6.
        Type(*w.EditNumbers, "2,5:6");
        QCOMPARE(Marked(View().Selection.highlightedpile, 6), (std::vector<int>{2, 5, 6}));
        // One unreadable item rejects the whole list: pile 3 is not marked, and the marks of the
        // last good list stay.
        Type(*w.EditNumbers, "x,3");
        QCOMPARE(Marked(View().Selection.highlightedpile, 6), (std::vector<int>{2, 5, 6}));

        // "All" marks on its click, not when the window is activated.
        w.RadioButton3->setChecked(true);
        QCOMPARE(Marked(View().Selection.highlightedpile, 6).size(), std::size_t(6));
        QCOMPARE(View().Selection.i_highlightmode, 2);
        QVERIFY(!w.NumberField->isEnabled());
        // The marks are removed behind the window's back while "All" is still checked; activating
        // the window must not bring them back.
        View().HighlightPiles(0, 0);
        w.FormActivate();
        QVERIFY(Marked(View().Selection.highlightedpile, 6).empty());

        // Closing in highlight mode ends the highlight.
        Type(*w.NumberField, "2");
        w.RadioButton7->setChecked(true);
        // Two sets and one entry ahead of them, so index 1 is set A with piles 1 and 2.
        QCOMPARE(w.SetsComboBox->count(), 3);
        w.SetsComboBox->setCurrentIndex(1);
        // Qt sends activated only when a user picks an entry, not from setCurrentIndex, so the
        // test has to send it itself.
        emit w.SetsComboBox->activated(1);
        QCOMPARE(Marked(View().Selection.highlightedpile, 6), (std::vector<int>{1, 2}));
        QCOMPARE(View().Selection.i_highlightmode, 2);
        w.close();
        QVERIFY(Marked(View().Selection.highlightedpile, 6).empty());
        QCOMPARE(View().Selection.i_highlightmode, 0);
        QCOMPARE(View().Selection.i_highlightpile, -1);
    }

    void theGeneratedAxialCurvesNeedResultsOfAThreeDModel() {
        TTestSceneResults results;
        TDlgHighLightPile& w = Piles(&TDlg3DView::HighLightPileWindow);
        QVERIFY(w.RadioButton4->isEnabled());
        QVERIFY(w.RadioButton5->isEnabled());
        results.Status = 9;
        // The test activates the window again after each change, as this is when the radios are
        // enabled or disabled anew.
        w.FormActivate();
        QVERIFY(!w.RadioButton4->isEnabled());
        results.Status = 2;
        GroupData->K2D3D = 2;
        w.FormActivate();
        QVERIFY(!w.RadioButton4->isEnabled());
        // With K2D3D at 2 only RadioButton4 is lost; RadioButton5 does not depend on the model
        // being 3-D.
        QVERIFY(w.RadioButton5->isEnabled());
    }

    void theCapWindowsOfEachKind() {
        TDlgHighLightElem& nodes = Elem(&TDlg3DView::SelectNodeWindow, "Select Nodes");
        QCOMPARE(ShownRadios(nodes), (QStringList{"By Input Node Number", "By Node Number",
                                                  "By Node Set", "All"}));
        // Four radios without a gap.
        const int step = nodes.RadioButton1->y() - nodes.RadioButton6->y();
        QCOMPARE(nodes.RadioButton7->y() - nodes.RadioButton1->y(), step);
        QCOMPARE(nodes.RadioButton3->y() - nodes.RadioButton7->y(), step);

        TDlgHighLightElem& beams = Elem(&TDlg3DView::HighLightBeamWindow, "Highlight Beams");
        QCOMPARE(ShownRadios(beams), (QStringList{"By Input Beam Number", "By Beam Number",
                                                  "By Section Number", "By Beam Set", "All"}));
        beams.RadioButton3->setChecked(true);
        QCOMPARE(beams.DlgHighPile->text(), QStringLiteral("Beam Number"));
        // Under "All" the number field stays in sight but is disabled, unlike the list mode, which
        // hides it.
        QVERIFY(!beams.NumberField->isEnabled());
        QVERIFY(beams.NumberField->isVisibleTo(&beams));
        QCOMPARE(Marked(View().Selection.highlightedFEMbeam, 3).size(), std::size_t(3));

        TDlgHighLightElem& plates = Elem(&TDlg3DView::HighLightElemWindow, "Highlight Plates");
        plates.RadioButton2->setChecked(true);
        QCOMPARE(plates.DlgHighPile->text(), QStringLiteral("Mater. Number"));
        plates.RadioButton7->setChecked(true);
        // "ALL" at index 0 and the four sets, the empty P3 included, so P2 is at index 2.
        QCOMPARE(plates.SetsComboBox->count(), 5);
        QCOMPARE(plates.SetsComboBox->itemText(0), QStringLiteral("ALL"));
        // Members are plate numbers: P2 holds plates 7 and 3, at positions 1 and 3.
        plates.SetsComboBox->setCurrentIndex(2);
        emit plates.SetsComboBox->activated(2);
        QCOMPARE(Marked(View().Selection.highlightedFEMelem, 3), (std::vector<int>{1, 3}));

        // Closing the beams' window clears their highlight only.
        beams.close();
        QVERIFY(Marked(View().Selection.highlightedFEMbeam, 3).empty());
        QCOMPARE(Marked(View().Selection.highlightedFEMelem, 3), (std::vector<int>{1, 3}));
        // The highlight mode is shared by the windows. It stays 2 while the plates are still
        // highlighted, and falls back to 0 only when their window closes too.
        QCOMPARE(View().Selection.i_highlightmode, 2);
        QVERIFY(!View().HighLightBeamExists);
        QVERIFY(View().HighLightElemExists);
        plates.close();
        QVERIFY(!View().HighLightElemExists);
        QCOMPARE(View().Selection.i_highlightmode, 0);
        // The nodes' window selects: its selection stays.
        nodes.RadioButton3->setChecked(true);
        QCOMPARE(View().Selection.numberselectedFEMNodes, 4);
        nodes.close();
        QCOMPARE(View().Selection.numberselectedFEMNodes, 4);
    }

    void theCaptionFollowsTheCommand() {
        // The reference taken here stays valid through the next command, since that command reuses
        // the open window and changes its caption and mode.
        TDlgHighLightElem& plates = Elem(&TDlg3DView::SelectElemWindow, "Select Plates");
        View().HighLightElemWindow();
        QCOMPARE(plates.windowTitle(), QStringLiteral("Highlight Plates"));
        TDlgHighLightPile& piles = Piles(&TDlg3DView::HighLightPileWindow);
        View().SelectPileWindow();
        QCOMPARE(piles.windowTitle(), QStringLiteral("Select Piles"));
        Type(*piles.NumberField, "2");
        // Not only the caption has changed: the number now goes into the selection flags.
        QCOMPARE(Marked(View().Selection.SelectedPileFlags, 6), (std::vector<int>{2}));
    }

    void placedThreeQuartersAcrossAndHalfDownWithTheirCaptionsWhole() {
        const QRect frame = fMain->frameGeometry();
        const std::pair<void (TDlg3DView::*)(), const char*> windows[] = {
            {&TDlg3DView::HighLightPileWindow, "Highlight Piles"},
            {&TDlg3DView::SelectPileWindow, "Select Piles"},
            {&TDlg3DView::HighLightElemWindow, "Highlight Plates"},
            {&TDlg3DView::SelectElemWindow, "Select Plates"},
            {&TDlg3DView::HighLightBeamWindow, "Highlight Beams"},
            {&TDlg3DView::SelectBeamWindow, "Select Beams"},
            {&TDlg3DView::HighLightNodeWindow, "Highlight Nodes"},
            {&TDlg3DView::SelectNodeWindow, "Select Nodes"}};
        for (const auto& [opener, title] : windows) {
            (View().*opener)();
            QWidget* w = nullptr;
            // The pile and cap windows share the base THighlightWindow, so one search by title
            // covers all eight commands.
            for (QWidget* candidate : fMain->findChildren<THighlightWindow*>())
                if (candidate->windowTitle() == QString::fromLatin1(title))
                    w = candidate;
            QVERIFY2(w, title);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const QPoint centre = w->frameGeometry().center();
            // The centre of the window lies at three quarters of the main window's width and half
            // its height. With a left edge at 100 and a width of 800 that is x = 700. Two pixels
            // are allowed for rounding.
            QVERIFY2(std::abs(centre.x() - (frame.left() + frame.width() * 3 / 4)) <= 2, title);
            QVERIFY2(std::abs(centre.y() - (frame.top() + frame.height() / 2)) <= 2, title);
            const int needed = w->fontMetrics().horizontalAdvance(w->windowTitle());
            QVERIFY2(w->width() >= needed, title);
            QCOMPARE(ClippedControl(*w), QString());
            // The highlight and select commands of one kind share a window. Closing it makes the
            // next command open and place a window again instead of renaming this one.
            w->close();
        }
    }
};

// On an offscreen screen larger than the main windows of the tests.
int main(int argc, char** argv) {
    return RunOnOffscreenScreen<HighlightWindowsTest>(argc, argv, 1920, 1080);
}
#include "HighlightWindowsTest.moc"
