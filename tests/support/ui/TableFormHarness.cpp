/*
 * Drives table editor windows the way a user does, inside a document area that the harness lends
 * to the program's editor factory. Tests create the harness first, open a table's form, then type,
 * press keys or click through the grid and read the cell texts back. Typing and key presses go to
 * the current cell's line editor when it has one.
 */
#include "support/ui/TableFormHarness.h"

#include "tables/ColumnTypes.h"
#include "tables/Table.h"
#include "tables/ui/TableForm.h"
#include "tables/ui/TableFormFactory.h"
#include "tables/ui/TableFormLink.h"
#include "tables/ui/TableGrid.h"
#include "tables/ui/TableGridModel.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

TTableFormHarness::TTableFormHarness() : fArea(std::make_unique<QMdiArea>()) {
    RegisterColumnTypes();
    InstallTableFormFactory();
    QtTableFormFactory().SetMdiArea(fArea.get());
    fArea->resize(1200, 900);
    fArea->show();
    if (!QTest::qWaitForWindowActive(fArea.get()))
        qWarning("The document area was not activated");
}

TTableFormHarness::~TTableFormHarness() {
    // Windows already let go of are freed while the area still exists. The second flush takes the
    // deletions that destroying the area may post, and the factory, which outlives the harness,
    // then drops its pointer to the area.
    FlushDeletes();
    fArea.reset();
    FlushDeletes();
    QtTableFormFactory().SetMdiArea(nullptr);
}

QStringList TTableFormHarness::Messages() const {
    QStringList texts;
    for (const std::string& text : fMessages.Texts())
        texts << QString::fromStdString(text);
    return texts;
}

void FlushDeletes() {
    // Deferred deletions are sent explicitly because processEvents alone does not carry them out
    // when no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TTableForm* FormOf(const TGridTable& table) {
    // The cast gives nullptr both for a table without a form and for a form of another kind.
    auto* link = dynamic_cast<TTableFormLink*>(table.Form());
    return link ? link->Window() : nullptr;
}

TTableForm* OpenForm(TGridTable& table) {
    table.Show();
    TTableForm* form = FormOf(table);
    if (form && !QTest::qWaitForWindowExposed(form))
        qWarning("The editor window was not shown");
    return form;
}

void TypeInCell(TTableForm& form, const QString& text) {
    QLineEdit* editor = form.Grid()->CellEditor();
    if (!editor) {
        qWarning("The current cell takes no text");
        return;
    }
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

void PressKey(TTableForm& form, Qt::Key key) {
    QWidget* target = form.Grid()->CellEditor();
    QTest::keyClick(target ? target : form.Grid(), key);
}

void ClickCell(TTableForm& form, int row, int col) {
    TTableGrid& grid = *form.Grid();
    // visualRect is in viewport coordinates, so the click has to go to the viewport and not to the
    // grid itself.
    const QRect cell = grid.visualRect(grid.Model().index(row, col));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

QString CellText(const TTableForm& form, int row, int col) {
    TTableGrid& grid = *form.Grid();
    // Text being typed may not have reached the model yet, so the current cell is read from its
    // editor.
    if (row == grid.CurrentRow() && col == grid.CurrentCol())
        if (QLineEdit* editor = grid.CellEditor())
            return editor->text();
    return grid.Model().index(row, col).data().toString();
}
