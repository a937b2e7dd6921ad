/*
 * Shows a list of factors as a numbered grid with a point count, both open to typing. A typed
 * factor goes straight into the list, while a new count, typed or stepped, changes the list first
 * and is then drawn by ShowList. The series buttons only emit signals, so the owner must generate
 * the values and call ShowList afterwards.
 */
#include "loading/ui/FactorListBox.h"

#include "loading/FactorList.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/QtText.h"
#include "tables/Misc.h"
#include "tables/ui/DataEdit.h"
#include "tables/ui/SpinButtons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kNumberColumn = 0;
constexpr int kFactorColumn = 1;

} // namespace

TFactorListBox::TFactorListBox(TFactorList& list, QWidget* parent)
    : QWidget(parent), fList(list), fCaption(new QLabel), fNote(new QLabel),
      fGrid(new QTableWidget(0, 2)), fPoints(new TDataEdit),
      fLogarithmic(NewDialogButton("InsertButton", QStringLiteral("Logaritmic"))),
      fArithmetic(NewDialogButton("Button2", QStringLiteral("Aritmetic"))) {
    fGrid->setObjectName(QStringLiteral("StringGrid1"));
    fGrid->setHorizontalHeaderLabels({QStringLiteral("N"), QStringLiteral("Loading Factor")});
    fGrid->verticalHeader()->hide();
    fGrid->horizontalHeader()->setStretchLastSection(true);
    fGrid->setColumnWidth(kNumberColumn, 40);
    fGrid->setMinimumHeight(180);
    // The grid raises itemChanged for items set by code as well as for typing, so fShowing keeps
    // ShowList from writing its own texts back. Grid rows count from 0 and the list from 1: an
    // edit in row 0 sets factor 1.
    connect(fGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!fShowing && item->column() == kFactorColumn)
            fList.SetText(item->row() + 1, FromQString(item->text()));
    });

    auto* label = new QLabel;
    fPoints->setObjectName(QStringLiteral("DataEditPoints"));
    fPoints->SetIntegerOnly(true);
    fPoints->SetMinVal(1);
    // The upper limit is read from the list once, here; the field does not follow a later change
    // of it.
    fPoints->SetMaxVal(list.MaxPoints());
    fPoints->SetCaption(QStringLiteral("Number of Points"));
    fPoints->SetEditLabel(label);
    fPoints->setFixedWidth(40);
    connect(fPoints, &TDataEdit::EntryAccepted, this, &TFactorListBox::TakePoints);
    const TSpinButtons spin = NewSpinButtons(this, "SpinButtonPoints", [this](int delta) {
        fList.StepPoints(delta);
        ShowList();
    });
    fSpinUp = spin.Up;
    fSpinDown = spin.Down;
    connect(fLogarithmic, &QPushButton::clicked, this, &TFactorListBox::LogarithmicClicked);
    connect(fArithmetic, &QPushButton::clicked, this, &TFactorListBox::ArithmeticClicked);

    auto* points = new QHBoxLayout;
    points->addWidget(label);
    points->addWidget(fPoints);
    points->addLayout(spin.Layout);
    points->addStretch();
    auto* series = new QHBoxLayout;
    series->addWidget(new QLabel(QStringLiteral("Generate Values:")));
    series->addWidget(fLogarithmic);
    series->addWidget(fArithmetic);
    series->addStretch();
    auto* seriesNote =
        new QLabel(QStringLiteral("Values will be generated based on the last value of the table."));
    seriesNote->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fCaption);
    layout->addWidget(fNote);
    layout->addWidget(fGrid, 1);
    layout->addLayout(points);
    layout->addLayout(series);
    layout->addWidget(seriesNote);
}

void TFactorListBox::SetCaption(const QString& caption, const QString& note) {
    fCaption->setText(caption);
    fNote->setText(note);
    // A hidden label takes no room in the layout, so an empty note leaves no gap above the grid.
    fNote->setVisible(!note.isEmpty());
}

void TFactorListBox::ShowList() {
    fShowing = true;
    const int points = fList.Points();
    fGrid->setRowCount(points);
    for (int row = 0; row < points; ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(number->flags() & ~Qt::ItemIsEditable);
        // The grid owns its items and deletes the one it replaces, so a redraw can simply set new
        // ones.
        fGrid->setItem(row, kNumberColumn, number);
        fGrid->setItem(row, kFactorColumn, new QTableWidgetItem(ToQString(fList.Text(row + 1))));
    }
    fPoints->SetNumber(points);
    fShowing = false;
}

void TFactorListBox::SetOptionsEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{fGrid, fPoints, fLogarithmic, fArithmetic})
        w->setEnabled(enabled);
    // Must follow the loop, because the spin buttons take their state from fPoints.
    UpdateSpinEnabled();
}

void TFactorListBox::SetSpinAlwaysEnabled(bool always) {
    fSpinAlways = always;
    UpdateSpinEnabled();
}

void TFactorListBox::UpdateSpinEnabled() {
    const bool enabled = fSpinAlways || fPoints->isEnabled();
    fSpinUp->setEnabled(enabled);
    fSpinDown->setEnabled(enabled);
}

bool TFactorListBox::PointsAccepted() {
    return fPoints->CloseQuery();
}

void TFactorListBox::TakePoints() {
    double points = 0;
    try {
        points = fPoints->Number();
    } catch (const Exception&) {
        return; // the field has said why
    }
    // The range is tested before RoundInt, so a number beyond an int is never converted. The grid
    // is redrawn only when SetPoints returns true.
    if (IsInt32(points) && fList.SetPoints(RoundInt(points)))
        ShowList();
}
