#include "cap/ui/AlignmentPictures.h"

#include "support/ui/ImagePixels.h"

#include <QPainter>
#include <QTest>

// The alignment pictures draw what their alignment says: the element's place
// against the pile head, not pixel by pixel.
class AlignmentPicturesTest : public QObject {
    Q_OBJECT

    static QImage Picture(TAlignmentPictureKind kind, TCapAlignment alignment) {
        QImage image(AlignmentPictureSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        PaintAlignment(p, kind, alignment);
        return image;
    }
    // The mean row of the pixels of the colour; -1 when none has it.
    static double MeanRow(const QImage& image, const QColor& colour) {
        double sum = 0;
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour) {
                    sum += y;
                    ++count;
                }
        return count ? sum / count : -1;
    }
    static const QColor& Plate() {
        static const QColor c(0xb0, 0xb0, 0xb0);
        return c;
    }
    static const QColor& Beam() {
        static const QColor c(0x4a, 0x7f, 0xd8);
        return c;
    }
    static const QColor& Pile() {
        static const QColor c(0xf0, 0x90, 0x30);
        return c;
    }

private slots:
    void eachPictureShowsItsElementsAndThePile_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("plate");
        QTest::addColumn<bool>("beam");
        QTest::newRow("plate-pile") << 0 << true << false;
        QTest::newRow("beam-plate") << 1 << true << true;
        QTest::newRow("beam-pile") << 2 << false << true;
    }
    void eachPictureShowsItsElementsAndThePile() {
        QFETCH(int, kind);
        QFETCH(bool, plate);
        QFETCH(bool, beam);
        for (int a = 0; a < 4; ++a) {
            const QImage image =
                Picture(static_cast<TAlignmentPictureKind>(kind), static_cast<TCapAlignment>(a));
            const auto has = [&](const QColor& c) {
                return CountPixels(image, image.rect(), [&](const QColor& p) { return p == c; }) >
                       20;
            };
            QCOMPARE(has(Plate()), plate);
            QCOMPARE(has(Beam()), beam);
            QVERIFY(has(Pile()));
            QVERIFY(has(Qt::black)); // the head and the outlines
        }
    }

    // "Top" puts the element below the pile head (its top at the head),
    // "Bottom" above; with plates and beams "Top" hangs the beam below the
    // plate and "Bottom" stands it on the plate.
    void topLiesLowerThanMiddleAndMiddleLowerThanBottom_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QColor>("element");
        QTest::newRow("plate-pile") << 0 << Plate();
        QTest::newRow("beam-plate") << 1 << Beam();
        QTest::newRow("beam-pile") << 2 << Beam();
    }
    void topLiesLowerThanMiddleAndMiddleLowerThanBottom() {
        QFETCH(int, kind);
        QFETCH(QColor, element);
        const auto row = [&](TCapAlignment a) {
            return MeanRow(Picture(static_cast<TAlignmentPictureKind>(kind), a), element);
        };
        const double top = row(TCapAlignment::Top);
        const double middle = row(TCapAlignment::Middle);
        const double bottom = row(TCapAlignment::Bottom);
        QVERIFY(bottom > 0);
        QVERIFY2(top > middle && middle > bottom,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(top).arg(middle).arg(bottom)));
    }
};

QTEST_MAIN(AlignmentPicturesTest)
#include "AlignmentPicturesTest.moc"
