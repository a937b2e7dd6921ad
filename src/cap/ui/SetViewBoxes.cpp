/*
 * Ties two check boxes to the 3D view's display switches of one set type and passes on changes of
 * the highlight box. ShowSetType has to run before the boxes are used, since their handlers switch
 * the view for the type it stored in fSetType. It blocks signals while it loads the states,
 * whereas CopyFrom leaves them on so that the view follows.
 */
#include "cap/ui/SetViewBoxes.h"

#include "cap/SetKinds.h"
#include "platform/ui/ErrorReport.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TSetViewBoxes::TSetViewBoxes(QPushButton* closeButton, QWidget* parent)
    : QWidget(parent), HighlightCheckBox(new QCheckBox(QStringLiteral("Highlight current set"))),
      CheckBox1(new QCheckBox), CheckBox2(new QCheckBox) {
    HighlightCheckBox->setObjectName(QStringLiteral("HighlightCheckBox"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(HighlightCheckBox);
    boxes->addWidget(CheckBox1);
    boxes->addWidget(CheckBox2);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(boxes);
    layout->addStretch();
    layout->addWidget(closeButton, 0, Qt::AlignBottom);

    connect(HighlightCheckBox, &QCheckBox::toggled, this, &TSetViewBoxes::HighlightChanged);
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool checked) {
        // Done before the view is switched, so the numbers box is right even when the switch
        // fails.
        CheckBox2->setEnabled(checked);
        RunReported([&] { SetShowsSetObjects(fSetType, false, checked); });
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool checked) {
        RunReported([&] { SetShowsSetObjects(fSetType, true, checked); });
    });
}

void TSetViewBoxes::ShowSetType(int settype) {
    const TSetKind& kind = SetKind(settype);
    fSetType = settype;
    // Without the blockers setChecked would emit toggled and write back the switches just read.
    const QSignalBlocker block1(CheckBox1);
    const QSignalBlocker block2(CheckBox2);
    CheckBox1->setText(QString::fromLatin1(kind.ObjectsCaption));
    CheckBox2->setText(QString::fromLatin1(kind.NumbersCaption));
    CheckBox1->setChecked(ShowsSetObjects(settype, false));
    CheckBox2->setChecked(ShowsSetObjects(settype, true));
    // The blocked handler did not run, so the enabled state is set here.
    CheckBox2->setEnabled(CheckBox1->isChecked());
}

void TSetViewBoxes::SetHighlight(bool checked) {
    const QSignalBlocker blocker(HighlightCheckBox);
    HighlightCheckBox->setChecked(checked);
}

void TSetViewBoxes::CopyFrom(const TSetViewBoxes& other) {
    HighlightCheckBox->setChecked(other.HighlightCheckBox->isChecked());
    CheckBox1->setChecked(other.CheckBox1->isChecked());
    CheckBox2->setChecked(other.CheckBox2->isChecked());
    // A box that already has the wanted state emits nothing, so the handler may not have set this.
    CheckBox2->setEnabled(CheckBox1->isChecked());
}
