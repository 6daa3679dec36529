// Contrast ratios as screens show them, and the nearest readable colour.
#include "base/contrast.h"

#include <QTest>

using namespace brelmont;

// Qt Test runs each private slot as a test and feeds it the rows built by the slot of the same
// name with _data added, so both names of a pair must change together.
class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void ratiosOfKnownPairs_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        // Both orders are listed because the ratio must not depend on which colour comes first; 21
        // is (1 + 0.05) / (0 + 0.05).
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("equal") << QColor(0x35, 0x35, 0x35) << QColor(0x35, 0x35, 0x35) << 1.0;
        QTest::newRow("grey 777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("grey 808080 on white") << QColor(0x80, 0x80, 0x80) << QColor(Qt::white) << 3.95;
        QTest::newRow("old heading on dark") << QColor(0x1f, 0x3f, 0x7f) << QColor(0x2a, 0x2a, 0x2a) << 1.42;
    }
    void ratiosOfKnownPairs()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // The expected ratios are rounded to two decimals, hence the tolerance; a failure prints
        // the ratio that was computed.
        QVERIFY2(qAbs(ContrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
    }

    // A readable colour stays as it is; an unreadable one moves just far enough, towards
    // white on a dark background and towards black on a light one.
    void withContrastReachesTheRatio_data()
    {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        QTest::newRow("readable kept") << QColor(0x1f, 0x3f, 0x7f) << QColor(Qt::white) << true;
        QTest::newRow("dark on dark") << QColor(0x1f, 0x3f, 0x7f) << QColor(0x2a, 0x2a, 0x2a) << false;
        QTest::newRow("light on light") << QColor(0xdd, 0xdd, 0xdd) << QColor(0xf2, 0xf2, 0xea) << false;
        QTest::newRow("mid grey on mid grey") << QColor(0x80, 0x80, 0x80) << QColor(0x77, 0x77, 0x77) << false;
    }
    void withContrastReachesTheRatio()
    {
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QColor c = WithContrast(foreground, background);
        QCOMPARE_GE(ContrastRatio(c, background), kTextContrast);
        // Near a luminance of 0.18 black and white contrast equally with the background: 1.05 /
        // 0.23 and 0.23 / 0.05 are both about 4.6. Below it the colour must have become lighter,
        // otherwise darker. The background 0x77 has about 0.184, so that row expects a darker
        // colour.
        if (kept)
            QCOMPARE(c, foreground);
        else if (RelativeLuminance(background) < 0.18)
            QVERIFY(RelativeLuminance(c) > RelativeLuminance(foreground));
        else
            QVERIFY(RelativeLuminance(c) < RelativeLuminance(foreground));
    }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
