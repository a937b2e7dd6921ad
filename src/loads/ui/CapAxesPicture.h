#pragma once

#include <QStringList>
#include <QWidget>

// The axes of a load at a point of the pile cap: X pointing down (the
// vertical), Y to the right and, in three dimensions, Z drawn obliquely, with
// a curved arrow for the rotation about each axis. Beside each axis stand the
// labels of the quantities given along and about it (such as "Fx(+)" and
// "Mz(+)"); an empty label is not drawn.
class TCapAxesPicture : public QWidget {
    Q_OBJECT
public:
    explicit TCapAxesPicture(QWidget* parent = nullptr);

    bool ThreeDimensional() const { return fThreeD; }
    void SetThreeDimensional(bool threeD);
    // In the order X, Y, RZ, Z, RY, RX.
    void SetLabels(const QStringList& labels);
    // The labels drawn, in that order.
    QStringList ShownLabels() const;

    QSize sizeHint() const override { return {200, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool fThreeD = true;
    QStringList fLabels;
};
