#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;

// The foot of both set windows: "Highlight current set", the two boxes that
// show the objects of the set type in the 3D view and their numbers (the
// numbers box usable only while the objects box is checked), and the
// window's "Close" button at the right. A change of a display box, by the
// user or by code, switches the view; a change of the highlight box emits
// HighlightChanged.
class TSetViewBoxes : public QWidget {
    Q_OBJECT
public:
    explicit TSetViewBoxes(QPushButton* closeButton, QWidget* parent = nullptr);

    QCheckBox* HighlightCheckBox;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;

    // The captions of settype and the states of the view's switches, with
    // nothing switched.
    void ShowSetType(int settype);
    // The highlight box's state, with nothing emitted.
    void SetHighlight(bool checked);
    // The states of another pair of boxes; each box that changes does what
    // its click does.
    void CopyFrom(const TSetViewBoxes& other);

signals:
    void HighlightChanged(bool checked);

private:
    int fSetType = 0;
};
