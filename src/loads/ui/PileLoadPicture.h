#pragma once

#include "loads/PileLoads.h"

#include <QWidget>

// The explanatory picture beside the grid: a pile below the ground line with
// a distributed lateral load along it, or with the soil moving against it.
class TPileLoadPicture : public QWidget {
public:
    explicit TPileLoadPicture(TPileLoadKind kind, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPileLoadKind fKind;
};
