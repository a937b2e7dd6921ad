/*
 * Keeps three rotation angles in step between the view's record, the window's RotateAngle array
 * and a slider plus text field for each axis. Loading goes from the view through GetRotationValues
 * into RotateAngle, and SetRotationValues then fills the controls. Edits go the other way: a
 * control's handler updates RotateAngle, brings its partner control into line and ends in
 * SetViewRotation, which stores the angle and repaints. The handlers also run when code moves a
 * control, so loading can write back to the view.
 */
#include "view3d/ui/RotateViewWindow.h"

#include "platform/Numbers.h"
#include "platform/ui/ErrorReport.h"
#include "view3d/ContourFields.h"
#include "view3d/Dlg3DView.h"
#include "view3d/RotationAngles.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

constexpr int kBarWidth = 360;

// Indexed by the same axis number as RotateAngle, TrackBar and EditRot, so the order X, Y, Z must
// match in all of them.
double T3DViewRecord::*const kViewRotation[] = {&T3DViewRecord::rotatex, &T3DViewRecord::rotatey,
                                                &T3DViewRecord::rotatez};

QString AngleText(double angle) {
    return QString::fromStdString(ContourFieldText(angle));
}

} // namespace

TDlgRotateView::TDlgRotateView()
    : TToolWindow("DlgRotateView", QStringLiteral("Rotate View"),
                  &T3DViewRecord::RotateViewExists) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(Named("Label3", new QLabel(QStringLiteral("Rotation about "))), 0, 0, 1, 4);
    const char* const axes[] = {"X-Axis ", "Y-Axis ", "Z-Axis "};
    const char* const labels[] = {"Label4", "Label5", "Label6"};
    const char* const bars[] = {"XTrackBar", "YTrackBar", "ZTrackBar"};
    const char* const edits[] = {"EditXRot", "EditYRot", "EditZRot"};
    for (int axis = 0; axis < 3; ++axis) {
        auto* bar = Named(bars[axis], new QSlider(Qt::Horizontal));
        bar->setRange(-180, 180);
        bar->setFixedWidth(kBarWidth);
        auto* edit = Named(edits[axis], new QLineEdit(QStringLiteral("0")));
        const int row = axis + 1;
        grid->addWidget(Named(labels[axis], new QLabel(QString::fromLatin1(axes[axis]))), row, 0);
        grid->addWidget(bar, row, 1);
        grid->addWidget(edit, row, 2);
        grid->addWidget(new QLabel(QStringLiteral(" (degrees)")), row, 3);
        TrackBar[static_cast<std::size_t>(axis)] = bar;
        EditRot[static_cast<std::size_t>(axis)] = edit;
        // Connected only after both controls are stored in the arrays, because the handlers reach
        // them through TrackBar[axis] and EditRot[axis].
        connect(bar, &QSlider::valueChanged, this, [this, axis] { TrackBarChange(axis); });
        connect(edit, &QLineEdit::textChanged, this,
                [this, axis](const QString& text) { EditRotChange(axis, text); });
    }
    // The rows stay together when the window is taller than they need.
    grid->setRowStretch(4, 1);
    FitAndPlace({ClientWidth, ClientHeight}, QPointF(0.5, 0.25));
}

void TDlgRotateView::GetRotationValues() {
    const TDlg3DView* view = View();
    if (!view)
        return;
    // All three angles are copied before any control is touched: SetRotationValues can trigger
    // handlers that write RotateAngle back to the view, and a stale entry would overwrite the
    // view's angle.
    for (int axis = 0; axis < 3; ++axis)
        RotateAngle[static_cast<std::size_t>(axis)] = view->*kViewRotation[axis];
    SetRotationValues();
}

void TDlgRotateView::SetRotationValues() {
    // A bar that moves runs its handler: the angle becomes its whole degree.
    for (std::size_t axis = 0; axis < 3; ++axis)
        TrackBar[axis]->setValue(RotationBarPosition(RotateAngle[axis]));
    // These writes do not set the busy flag, so a text that differs from the field's runs
    // EditRotChange. With the view at 30 and the bar at 0, the bar's handler has already written
    // the field, and this call then finds the same text and stays silent.
    for (std::size_t axis = 0; axis < 3; ++axis)
        EditRot[axis]->setText(AngleText(RotateAngle[axis]));
}

void TDlgRotateView::TrackBarChange(int axis) {
    const auto a = static_cast<std::size_t>(axis);
    RotateAngle[a] = TrackBar[a]->value();
    // WriteField sets the busy flag, so EditRotChange returns at once instead of moving the bar
    // again.
    WriteField(*EditRot[a], AngleText(RotateAngle[a]));
    SetViewRotation(axis);
}

void TDlgRotateView::EditRotChange(int axis, const QString& text) {
    // An empty field is a normal state while typing; the last angle stays in force until there is
    // text to read.
    if (Busy() || text.isEmpty())
        return;
    const auto a = static_cast<std::size_t>(axis);
    RunReported([&] {
        const double typed = TextToFloat(text.toStdString(), UserNumberFormat().DecimalSeparator);
        // RotateAngle is assigned only after the text has been converted, so a conversion that
        // throws leaves the angle, the bar and the view as they were.
        RotateAngle[a] = LimitRotationAngle(typed);
        if (RotateAngle[a] != typed)
            WriteField(*EditRot[a], AngleText(RotateAngle[a]));
        // A bar that moves makes the angle its whole degree.
        TrackBar[a]->setValue(RotationBarPosition(RotateAngle[a]));
        // Needed when the bar already stands at the right position: it then emits no valueChanged,
        // and nothing else would pass the typed angle to the view.
        SetViewRotation(axis);
    });
}

void TDlgRotateView::SetViewRotation(int axis) {
    TDlg3DView* view = View();
    if (!view)
        return;
    view->*kViewRotation[axis] = RotateAngle[static_cast<std::size_t>(axis)];
    view->RedrawFigure();
}
