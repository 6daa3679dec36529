/*
 * Pairs each ToolIcon with a theme name and a hand-drawn picture and lets QIcon choose between
 * them. IconFor() hands both to QIcon::fromTheme(), and IsFallbackIcon() asks the theme about the
 * same name. The drawn picture is a DrawnIconEngine that stores just the ToolIcon and runs Draw()
 * when a picture is needed, so size, palette and disabled look are settled at paint time.
 * AppIcon() stands apart, with one size and fixed colours.
 */
#include "app/icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

namespace brelmont {
namespace {

// The switch has no default, so a compiler can warn when a ToolIcon is added without a name; the
// return after it covers a value outside the enum.
const char* ThemeName(ToolIcon which)
{
    switch (which) {
    case ToolIcon::New:
        return "document-new";
    case ToolIcon::Open:
        return "document-open";
    case ToolIcon::Save:
        return "document-save";
    case ToolIcon::Exit:
        return "application-exit";
    case ToolIcon::Cut:
        return "edit-cut";
    case ToolIcon::Copy:
        return "edit-copy";
    case ToolIcon::Paste:
        return "edit-paste";
    case ToolIcon::Help:
        return "help-contents";
    }
    return "";
}

// Outlines with the caller's pen, but sets a white brush and leaves it set. The top right corner
// is cut by 5 units: for the New icon the cut runs from (12.5, 2.5) to (17.5, 7.5).
void Page(QPainter& p, const QRectF& r)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 5, r.top());
    path.lineTo(r.right(), r.top() + 5);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(path);
}

// Draws `which` on the 22 x 22 grid of `p`, its outlines in `ink`.
void Draw(QPainter& p, ToolIcon which, const QColor& ink)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.2));
    switch (which) {
    case ToolIcon::New:
        // The sheet comes first because it needs the ink pen, which the next line replaces with
        // the green one for the plus.
        Page(p, QRectF(4.5, 2.5, 13, 17));
        p.setPen(QPen(QColor(30, 130, 30), 2));
        p.drawLine(QPointF(11, 8), QPointF(11, 16));
        p.drawLine(QPointF(7, 12), QPointF(15, 12));
        break;
    case ToolIcon::Open:
        p.setBrush(QColor(230, 190, 80));
        p.drawRect(QRectF(2.5, 6.5, 17, 12));
        p.drawRect(QRectF(2.5, 4.5, 7, 3));
        break;
    case ToolIcon::Save:
        p.setBrush(QColor(60, 100, 180));
        p.drawRoundedRect(QRectF(3.5, 3.5, 15, 15), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 4.5, 9, 5));
        p.drawRect(QRectF(7.5, 12.5, 7, 5));
        break;
    case ToolIcon::Exit:
        p.setBrush(QColor(200, 60, 50));
        p.drawRect(QRectF(3.5, 3.5, 9, 15));
        p.setPen(QPen(ink, 2));
        p.drawLine(QPointF(10, 11), QPointF(19, 11));
        p.drawLine(QPointF(16, 8), QPointF(19, 11));
        p.drawLine(QPointF(16, 14), QPointF(19, 11));
        break;
    case ToolIcon::Cut:
        p.drawEllipse(QRectF(3.5, 13.5, 5, 5));
        p.drawEllipse(QRectF(13.5, 13.5, 5, 5));
        p.setPen(QPen(ink, 1.6));
        p.drawLine(QPointF(7.5, 14), QPointF(15, 3));
        p.drawLine(QPointF(14.5, 14), QPointF(7, 3));
        break;
    case ToolIcon::Copy:
        Page(p, QRectF(2.5, 2.5, 11, 13));
        Page(p, QRectF(8.5, 6.5, 11, 13));
        break;
    case ToolIcon::Paste:
        p.setBrush(QColor(180, 130, 70));
        p.drawRoundedRect(QRectF(3.5, 4.5, 14, 15), 1.5, 1.5);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(7.5, 2.5, 6, 4));
        Page(p, QRectF(9.5, 9.5, 9, 10));
        break;
    case ToolIcon::Help: {
        p.setBrush(QColor(60, 110, 200));
        p.drawEllipse(QRectF(2.5, 2.5, 17, 17));
        QFont f = p.font();
        f.setBold(true);
        // Counted in grid units, since the painter is scaled: on a 44-pixel icon the 13 becomes
        // 26.
        f.setPixelSize(13);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(2.5, 2.5, 17, 17), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
}

// The drawn icons, painted afresh at every size and in the palette in use when they are
// shown: their outlines take the colour of button text, so they stay readable on a dark
// toolbar as on a light one.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(ToolIcon which) : which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette pal = QApplication::palette();
        const QColor ink =
            pal.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        painter->save();
        // The fills have fixed colours that the disabled ink does not touch, so the whole picture
        // is faded.
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.45);
        // Moving before scaling keeps the offset in the caller's units. With a 44 x 44 rect at
        // (10, 4) the scale is 2, and grid point (11, 11) lands on (32, 26).
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 22.0, rect.height() / 22.0);
        Draw(*painter, which_, ink);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pix(size);
        // A new QPixmap starts with undefined contents, which would show around the picture.
        pix.fill(Qt::transparent);
        QPainter p(&pix);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pix;
    }

    // The caller owns the copy; which_ is all the state it needs.
    QIconEngine* clone() const override { return new DrawnIconEngine(which_); }

private:
    ToolIcon which_;
};

} // namespace

// The drawn icon is built even when the theme has its own, which costs little because nothing is
// painted yet.
QIcon IconFor(ToolIcon which)
{
    return QIcon::fromTheme(QString::fromLatin1(ThemeName(which)), FallbackIconFor(which));
}

QIcon FallbackIconFor(ToolIcon which)
{
    return QIcon(new DrawnIconEngine(which));
}

bool IsFallbackIcon(ToolIcon which)
{
    return !QIcon::hasThemeIcon(QString::fromLatin1(ThemeName(which)));
}

QIcon AppIcon()
{
    QPixmap pix(64, 64);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 60, 110), 2));
    p.setBrush(QColor(70, 130, 200));
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 8, 8);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    // A little box in perspective: what scenery is built of.
    QPolygonF front({QPointF(16, 26), QPointF(38, 26), QPointF(38, 48), QPointF(16, 48)});
    // The front is a square of 22 units; the slanted edges each run by (10, -10), as from (38, 26)
    // to (48, 16), so front and back corners must be moved together.
    p.drawPolygon(front);
    p.drawLine(QPointF(16, 26), QPointF(26, 16));
    p.drawLine(QPointF(38, 26), QPointF(48, 16));
    p.drawLine(QPointF(26, 16), QPointF(48, 16));
    p.drawLine(QPointF(48, 16), QPointF(48, 38));
    p.drawLine(QPointF(38, 48), QPointF(48, 38));
    return QIcon(pix);
}

} // namespace brelmont
