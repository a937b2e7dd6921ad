/*
 * Lets the user choose the number format and decimals of the view's value labels. FormActivate
 * loads the view's settings into the controls; ModeClick and EditDigitsChange store changes in the
 * view and have it rebuilt. The spin buttons only change the text of the decimals field and rely
 * on its handler for the rest. Two guards, actived and the busy flag, keep the window's own
 * filling of that field from being taken for user input.
 */
#include "view3d/ui/ValuesFormatWindow.h"

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/ErrorReport.h"
#include "tables/ui/SpinButtons.h"
#include "view3d/ContourFields.h"
#include "view3d/Dlg3DView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

TDlgProp::TDlgProp()
    : TToolWindow("DlgProp", QStringLiteral("3D View - Values Format"),
                  &T3DViewRecord::OptionValuesExists) {
    auto* layout = new QVBoxLayout(this);
    RadioButton1 = Named("RadioButton1", new QRadioButton(QStringLiteral("Auto")));
    RadioButton2 = Named("RadioButton2", new QRadioButton(QStringLiteral("Fixed")));
    RadioButton3 = Named("RadioButton3", new QRadioButton(QStringLiteral("Scientific")));
    // Checked before the signals are connected: ModeClick uses EditDigits, which is still null at
    // this point.
    RadioButton1->setChecked(true);
    const std::pair<QRadioButton*, int> modes[] = {
        {RadioButton1, 0}, {RadioButton2, 1}, {RadioButton3, 2}};
    for (const auto& [button, mode] : modes) {
        layout->addWidget(button);
        // toggled fires for the button going off as well as for the one going on; only the latter
        // may set the mode.
        connect(button, &QRadioButton::toggled, this, [this, mode = mode](bool on) {
            if (on)
                ModeClick(mode);
        });
    }
    Label14 = Named("Label14", new QLabel(QStringLiteral("Number of Decimals")));
    layout->addWidget(Label14);
    auto* row = new QHBoxLayout;
    EditDigits = Named("EditDigits", new QLineEdit(QStringLiteral("3")));
    const TSpinButtons spin =
        NewSpinButtons(this, "SpinButtonNumber", [this](int step) { SpinButtonNumberClick(step > 0); });
    SpinButtonNumberUp = spin.Up;
    SpinButtonNumberDown = spin.Down;
    row->addWidget(EditDigits);
    row->addLayout(spin.Layout);
    row->addStretch();
    layout->addLayout(row);
    Button1 = Named("Button1", new QPushButton(QStringLiteral("Close")));
    // Otherwise QDialog could treat Close as the default button, and Enter in the decimals field
    // would close the window.
    Button1->setAutoDefault(false);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    connect(EditDigits, &QLineEdit::textChanged, this, &TDlgProp::EditDigitsChange);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    // The designed place would lie off a small main window.
    FitAndPlace({ClientWidth, ClientHeight}, std::nullopt);
}

void TDlgProp::FormActivate() {
    const TDlg3DView* view = View();
    if (!view)
        return;
    const int mode = view->i_numbermode;
    // A mode outside 0 to 2 leaves the current choice alone. Checking a different button runs
    // ModeClick, which writes the same mode back and redraws the view.
    if (QRadioButton* button = mode == 0   ? RadioButton1
                               : mode == 1 ? RadioButton2
                               : mode == 2 ? RadioButton3
                                           : nullptr)
        button->setChecked(true);
    // ModeClick does this too, but only when a button changes state. On a first activation in mode
    // 0, Auto is already checked, no handler runs, and the field would stay enabled without this
    // line.
    EditDigits->setEnabled(!RadioButton1->isChecked());
    WriteField(*EditDigits, QString::number(view->i_numberdigits));
    actived = true;
}

void TDlgProp::ModeClick(int mode) {
    EditDigits->setEnabled(mode != 0);
    if (TDlg3DView* view = View()) {
        view->i_numbermode = mode;
        view->RedrawComplete();
    }
}

void TDlgProp::EditDigitsChange(const QString& text) {
    TDlg3DView* view = View();
    if (!actived || Busy() || text.isEmpty() || !view)
        return;
    const TBusyCursor busy;
    RunReported([&] {
        const int digits = TextToInt(text.toStdString());
        // A refused number is reported and the view keeps its previous decimals, while the typed
        // text stays in the field.
        if (!ValueDecimalsAllowed(digits)) {
            ShowError(ValueDecimalsRangeMessage());
            return;
        }
        view->i_numberdigits = digits;
        view->RedrawComplete();
    });
}

void TDlgProp::SpinButtonNumberClick(bool up) {
    RunReported([&] {
        // Steps from the number in the field, not from the one stored in the view, so it continues
        // from what the user sees.
        const int digits = TextToInt(EditDigits->text().toStdString());
        const int next = StepValueDecimals(digits, up);
        // Set without the busy flag on purpose of the flow: EditDigitsChange must run, as it is
        // what stores the number and redraws.
        if (next != digits)
            EditDigits->setText(QString::number(next));
    });
}
