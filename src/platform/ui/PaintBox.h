#pragma once

#include <QWidget>
#include <functional>

class QPainter;

// A plain area that its owner paints: every paint event hands the owner a
// painter on the whole area. The handler must not raise.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    using TPaintEvent = std::function<void(QPainter&)>;

    explicit TPaintBox(QWidget* parent = nullptr) : QWidget(parent) {}
    void SetOnPaint(TPaintEvent handler) { fOnPaint = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPaintEvent fOnPaint;
};
