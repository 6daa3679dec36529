// The toolbar's drawn icons (used where the desktop's theme has none) stand out from the
// toolbar under a light and a dark palette.
#include "app/icons.h"
#include "base/contrast.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTest>

using namespace brelmont;

Q_DECLARE_METATYPE(brelmont::ToolIcon)

namespace {

QPalette Palette(const QColor& button, const QColor& buttonText)
{
    QPalette p = QApplication::palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Button, button);
        p.setColor(g, QPalette::Window, button);
        p.setColor(g, QPalette::ButtonText, buttonText);
        p.setColor(g, QPalette::WindowText, buttonText);
    }
    return p;
}

} // namespace

class IconsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(QPalette()); }

    void drawnIconsAreReadable_data()
    {
        QTest::addColumn<ToolIcon>("icon");
        QTest::addColumn<bool>("dark");
        const std::pair<const char*, ToolIcon> icons[] = {
            {"New", ToolIcon::New}, {"Open", ToolIcon::Open}, {"Save", ToolIcon::Save},   {"Exit", ToolIcon::Exit},
            {"Cut", ToolIcon::Cut}, {"Copy", ToolIcon::Copy}, {"Paste", ToolIcon::Paste}, {"Help", ToolIcon::Help}};
        for (const auto& [name, icon] : icons) {
            QTest::newRow(qPrintable(QStringLiteral("%1 light").arg(name))) << icon << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 dark").arg(name))) << icon << true;
        }
    }
    void drawnIconsAreReadable()
    {
        QFETCH(ToolIcon, icon);
        QFETCH(bool, dark);
        const QPalette pal = dark ? Palette(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xee))
                                  : Palette(QColor(0xef, 0xef, 0xef), QColor(0x20, 0x20, 0x20));
        QApplication::setPalette(pal);
        const QColor toolbar = pal.color(QPalette::Button);
        // The icon as the toolbar draws it: on the toolbar's background.
        QImage shot(22, 22, QImage::Format_RGB32);
        shot.fill(toolbar);
        {
            QPainter p(&shot);
            p.drawPixmap(0, 0, FallbackIconFor(icon).pixmap(22, 22));
        }
        // Its outline (a shape of at least a few pixels' worth) stands out by 3:1, as
        // graphics must; a fill alone does not make it readable when the outline vanishes.
        int outline = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (ContrastRatio(QColor(shot.pixel(x, y)), toolbar) >= 3.0)
                    ++outline;
        QVERIFY2(outline >= 30, qPrintable(QString::number(outline)));
        // The outline is drawn in the palette's button text.
        bool ink = false;
        for (int y = 0; y < shot.height() && !ink; ++y)
            for (int x = 0; x < shot.width() && !ink; ++x)
                ink = ContrastRatio(QColor(shot.pixel(x, y)), pal.color(QPalette::ButtonText)) < 1.3;
        QVERIFY(ink);
    }

    // Painted again after a palette change, the same icon follows it.
    void iconsFollowAPaletteChange()
    {
        const QIcon icon = FallbackIconFor(ToolIcon::Cut);
        QApplication::setPalette(Palette(QColor(0xef, 0xef, 0xef), QColor(0x20, 0x20, 0x20)));
        const QImage light = icon.pixmap(22, 22).toImage();
        QApplication::setPalette(Palette(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xee)));
        const QImage dark = icon.pixmap(22, 22).toImage();
        QVERIFY(light != dark);
    }
};

QTEST_MAIN(IconsTest)
#include "icons_test.moc"
