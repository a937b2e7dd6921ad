#pragma once

#include <QLayout>
#include <QList>

// Lays its widgets out left to right and wraps onto further rows when the
// width runs out, so that no widget is ever cut off or hidden. Hidden
// widgets take no room.
class TFlowLayout : public QLayout {
public:
    explicit TFlowLayout(QWidget* parent = nullptr);
    ~TFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in rect (only measures when placing is false) and
    // returns the height used.
    int DoLayout(const QRect& rect, bool placing) const;

    QList<QLayoutItem*> fItems;
};
