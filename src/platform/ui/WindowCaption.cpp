#include "platform/ui/WindowCaption.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionTitleBar>

int CaptionClientWidth(const QWidget& window, const QString& caption) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(caption);

    QStyle* style = window.style();
    QStyleOptionTitleBar option;
    option.initFrom(&window);
    option.text = caption;
    option.titleBarFlags = window.windowFlags();
    option.titleBarState = static_cast<int>(window.windowState());
    option.subControls = QStyle::SC_All;
    // A wide title bar: what it keeps for other things than the label.
    constexpr int Wide = 2000;
    option.rect =
        QRect(0, 0, Wide, style->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window));
    const QRect label =
        style->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, &window);
    // A child window's title bar lies between its borders, as its client
    // area does. A few pixels more than the text: the label's margins.
    constexpr int Margin = 8;
    return Wide - label.width() + text + Margin;
}
