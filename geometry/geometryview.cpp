/*
 * Paints a scene with QPainter and turns clicks, drags, arrow keys and tooltips into answers about
 * it. A layout (basis, mapping and painted list) is built on demand for the widget's size and
 * kept, and painting and hit testing both read it, so a click lands on what was drawn there.
 * Setters that move or filter elements go through changed(), which drops that layout; setters that
 * alter only the look just ask for a repaint. The painted list holds indexes into the scene, so a
 * layout must not outlive the scene it was built from.
 */
#include "geometry/geometryview.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace brelmont {

using namespace geometry;

namespace {

QPointF Q(const Point2& p)
{
    return {p.x, p.y};
}

QPolygonF Polygon(const std::vector<Point2>& shape)
{
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(shape.size()));
    for (const Point2& p : shape)
        poly << Q(p);
    return poly;
}

QColor Pale(QColor c)
{
    // 60 of 255 is about a quarter opaque, close to the 0.25 opacity that paintInto gives to
    // conditional bitmaps.
    c.setAlpha(60);
    return c;
}

// A grid step of 1, 2 or 5 times a power of ten that gives lines about `pixels` apart.
double NiceStep(double scale, double pixels)
{
    // With 3 pixels to a unit and 40 pixels wanted, raw is 13.3 and power 10; 10 is too small and
    // 20 is the first to reach raw, so lines lie 60 pixels apart. The floor under scale keeps a
    // zero scale from dividing by zero.
    const double raw = pixels / std::max(scale, 1e-12);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * power >= raw)
            return f * power;
    // Reached only when no candidate compares as large enough, as with a NaN; paintInto tests the
    // step for being finite before it uses it.
    return 10 * power;
}

// Faces and lines above which the picture is drawn without smoothing.
constexpr std::size_t kSmoothLimit = 1000;

QString Units(double v)
{
    return QString::number(std::fabs(v) < 1e-9 ? 0.0 : v, 'g', 6);
}

} // namespace

GeometryView::GeometryView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GeometryView"));
    setMinimumSize(160, 140);
    setMouseTracking(true);
    // The editor keeps the keyboard; the view takes it only while the oblique view turns.
    setFocusPolicy(Qt::NoFocus);
    // Qt does not clear the widget before a paint with this attribute, so paintInto has to cover
    // every pixel itself; its first fillRect does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor GeometryView::visibleColor()
{
    return QColor(70, 140, 220);
}
QColor GeometryView::backColor()
{
    return QColor(220, 80, 60);
}
QColor GeometryView::highlightColor()
{
    return QColor(250, 190, 30);
}
QColor GeometryView::backgroundColor() const
{
    return palette().color(QPalette::Base);
}

QColor GeometryView::ink(double share) const
{
    // Between the background and the text colour of the palette, so that grid, axes, points
    // and notes read on a light desktop and on a dark one.
    const QColor a = backgroundColor();
    const QColor b = palette().color(QPalette::Text);
    // Each channel is interpolated on its own: from a base of 255 to a text colour of 0, a share
    // of 0.6 gives 102. A share of 0 is the background, 1 the text colour.
    auto mix = [share](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * share)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// The layout is only dropped here and built again by the next paint or hit test, so several
// setters called in a row cost one rebuild.
void GeometryView::changed()
{
    layout_.reset();
    update();
}

void GeometryView::setScene(std::shared_ptr<const Scene> scene)
{
    // Until changed() runs below, the kept layout still holds indexes into the previous scene, so
    // nothing may read it in between.
    scene_ = std::move(scene);
    // A bitmap that was missing is looked for again; the ones found stay loaded.
    for (auto it = bitmaps_.begin(); it != bitmaps_.end();)
        it = it->isNull() ? bitmaps_.erase(it) : std::next(it);
    changed();
}

void GeometryView::setProjection(Projection projection)
{
    projection_ = projection;
    // The arrow keys turn only the oblique view, so in any other projection the keyboard focus is
    // of no use here and is given up.
    if (projection != Projection::Oblique && hasFocus())
        clearFocus();
    changed();
}

void GeometryView::setHighlight(int statement)
{
    if (highlight_ == statement)
        return;
    // The layout stays valid: highlighting changes colours and pen widths, which paintInto chooses
    // through highlighted().
    highlight_ = statement;
    update();
}

void GeometryView::setShowConditional(bool on)
{
    // This needs a new layout, not just a repaint: hidden elements also drop out of the extent
    // that Fit measures, so the scale can change.
    showConditional_ = on;
    changed();
}

void GeometryView::setShowNumbers(bool on)
{
    showNumbers_ = on;
    update();
}

void GeometryView::setBitmapFolder(const QString& folder)
{
    if (folder != bitmapFolder_) {
        bitmapFolder_ = folder;
        // The cache is keyed by bare file name, and the same name in another folder can be another
        // picture, so the bitmaps already found go too.
        bitmaps_.clear();
        update();
    }
}

void GeometryView::turn(double yawDegrees, double pitchDegrees)
{
    // Yaw wraps around, 355 plus 10 giving 5, while turning the other way can leave it negative.
    // Pitch stops at 89 degrees either way, short of the straight-down view where BasisFor could
    // not derive a right-hand direction.
    yaw_ = std::fmod(yaw_ + yawDegrees, 360.0);
    pitch_ = std::clamp(pitch_ + pitchDegrees, -89.0, 89.0);
    // The angles are kept in every projection but only the oblique one reads them, so elsewhere
    // the layout stays as it is.
    if (projection_ == Projection::Oblique)
        changed();
}

GeometryView::Layout GeometryView::layoutFor(QSize size) const
{
    Layout l;
    l.basis = BasisFor(projection_, yaw_, pitch_);
    // Without a scene the mapping keeps its defaults and the painted list stays empty; paintInto
    // still draws grid and axes from that.
    if (!scene_)
        return l;
    l.mapping = Fit(*scene_, l.basis, size.width(), size.height(), showConditional_);
    l.painted = Paint(*scene_, l.basis, l.mapping, showConditional_);
    return l;
}

// Builds the widget-sized layout on first use, from const methods too, hence the mutable member.
// The reference holds only until changed() or a resize drops the layout.
const GeometryView::Layout& GeometryView::currentLayout() const
{
    if (!layout_)
        layout_ = std::make_unique<Layout>(layoutFor(size()));
    return *layout_;
}

bool GeometryView::highlighted(const Origin& o) const
{
    // -1 means no highlight; without this test it would match any origin whose statement is -1 as
    // well. Beyond its own statement, an element also lights up for each statement listed among
    // its movers.
    if (highlight_ < 0)
        return false;
    return o.statement == highlight_ || std::find(o.movers.begin(), o.movers.end(), highlight_) != o.movers.end();
}

// Finds and loads a face's bitmap once, then answers from the cache. The pointer leads into the
// hash, so it should be used before the next call, which may insert and move the entries.
const QImage* GeometryView::bitmap(const std::string& name) const
{
    if (name.empty() || bitmapFolder_.isEmpty())
        return nullptr;
    const QString file = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    auto it = bitmaps_.find(file);
    if (it == bitmaps_.end()) {
        QImage image;
        // Only a plain file name beside the source: a name with a path is not followed.
        if (!file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\')) && file != QLatin1String("..")) {
            const QDir dir(bitmapFolder_);
            QString path = dir.filePath(file);
            if (!QFileInfo::exists(path)) {
                // Designers' files come from systems where case does not count.
                const QStringList entries = dir.entryList(QDir::Files);
                for (const QString& e : entries)
                    if (e.compare(file, Qt::CaseInsensitive) == 0) {
                        path = dir.filePath(e);
                        break;
                    }
            }
            QFileInfo info(path);
            // The limit is on the file's size in bytes, not on the decoded picture. A file at or
            // over it leaves the image null, as a missing one does.
            if (info.isFile() && info.size() < 64 * 1024 * 1024)
                image.load(path);
        }
        // A null image is stored as well, so a name that failed does not cost a directory search
        // at every paint; setScene() drops those entries to allow another try.
        it = bitmaps_.insert(file, image);
    }
    return it->isNull() ? nullptr : &*it;
}

void GeometryView::paintInto(QPainter& p, QSize size, const Layout& l) const
{
    p.fillRect(QRect(QPoint(0, 0), size), backgroundColor());
    p.setRenderHint(QPainter::Antialiasing, true);
    const Basis& b = l.basis;
    const Mapping& m = l.mapping;

    // The grid in source units, under everything.
    const double step = NiceStep(m.scale, 40);
    // Screen y grows downwards and plane y upwards, so topLeft holds the largest y. That is why
    // the loop over y below runs from bottomRight to topLeft.
    const Point2 topLeft = m.toPlane(0, 0);
    const Point2 bottomRight = m.toPlane(size.width(), size.height());
    QPen gridPen(ink(0.1));
    // Width 0 is a cosmetic pen, one pixel wide whatever the transform.
    gridPen.setWidth(0);
    p.setPen(gridPen);
    // A zero or infinite step would keep the loops below from ending or make them meaningless.
    // Steps come out at about 40 pixels or more, so 400 columns are met only in pictures some
    // 16000 pixels wide.
    if (std::isfinite(step) && step > 0 && (bottomRight.x - topLeft.x) / step < 400) {
        // Starts at the first multiple of the step inside the picture: with a left edge of -37 and
        // a step of 20, ceil(-1.85) is -1 and the first line is at -20. Lines thus stay on round
        // values wherever the view lies.
        for (double x = std::ceil(topLeft.x / step) * step; x <= bottomRight.x; x += step) {
            const double sx = x * m.scale + m.dx;
            p.drawLine(QPointF(sx, 0), QPointF(sx, size.height()));
        }
        for (double y = std::ceil(bottomRight.y / step) * step; y <= topLeft.y; y += step) {
            const double sy = m.dy - y * m.scale;
            p.drawLine(QPointF(0, sy), QPointF(size.width(), sy));
        }
    }
    // The axes through the origin, labelled.
    const Point2 origin = m.toScreen(b, {});
    QPen axisPen(ink(0.35));
    p.setPen(axisPen);
    QFont small = p.font();
    small.setPixelSize(10);
    p.setFont(small);
    struct Axis {
        Vec3 dir;
        const char* name;
    };
    const Axis axes[] = {{{1, 0, 0}, "East"}, {{0, 1, 0}, "North"}, {{0, 0, 1}, "Up"}};
    for (const Axis& a : axes) {
        // The axis direction as seen in the picture. Its length is 1 when the axis lies flat in
        // the picture and 0 when it points at the viewer, as Up does in the plan; skipping short
        // ones also keeps the division below away from zero.
        const double sx = Dot(b.right, a.dir), sy = Dot(b.up, a.dir);
        if (std::hypot(sx, sy) < 0.2)
            continue; // seen end on
        const double reach = std::max(size.width(), size.height());
        const QPointF o = Q(origin);
        // The vertical part changes sign because screen y grows downwards.
        const QPointF dir(sx / std::hypot(sx, sy), -sy / std::hypot(sx, sy));
        p.drawLine(o - dir * reach, o + dir * reach);
        // The name near the edge where the axis leaves the picture.
        QPointF at = o;
        // Walks outwards 2 pixels at a time and stops before the margins, the wider one at the
        // right leaving room for the name. The step count bounds the walk at 8000 pixels.
        for (int i = 0; i < 4000; ++i) {
            QPointF next = at + dir * 2;
            if (next.x() < 4 || next.y() < 12 || next.x() > size.width() - 40 || next.y() > size.height() - 4)
                break;
            at = next;
        }
        p.setPen(ink(0.6));
        p.drawText(at + QPointF(2, -3), QString::fromLatin1(a.name));
        p.setPen(axisPen);
    }
    if (std::isfinite(step) && step > 0)
        p.drawText(QPointF(4, size.height() - 4), QStringLiteral("grid %1").arg(Units(step)));

    // Everything below looks up the layout's indexes in the scene, so with none the picture ends
    // with grid and axes.
    if (!scene_)
        return;
    const Scene& s = *scene_;
    // Smooth edges cost more than the picture can spend on a large block, where they matter
    // least: large blocks are drawn without.
    p.setRenderHint(QPainter::Antialiasing, s.faces.size() + s.segments.size() < kSmoothLimit);
    // Counted apart from the faces and lines that decide on smoothing, since a scene can have few
    // faces and thousands of points.
    const bool manyDots = s.points.size() + s.dots.size() >= kSmoothLimit;
    QStringList missing;
    // The list is already in drawing order, faces from far to near and then what lies over them,
    // so each item simply covers those before it.
    for (const Painted& item : l.painted) {
        const Origin& o = OriginOf(s, item);
        const bool pale = o.condition >= 0;
        const bool lit = highlighted(o);
        auto tone = [&](QColor c) { return pale ? Pale(c) : c; };
        QPen edge;
        edge.setWidthF(lit ? 2 : 0); // a hairline, unless highlighted
        if (o.guessedMif)
            edge.setStyle(Qt::DashLine);
        switch (item.kind) {
        case Painted::Kind::Face: {
            const Face& f = s.faces[item.index];
            const QPolygonF poly = Polygon(item.shape);
            // The highlight wins over the side; otherwise the colour tells whether the viewer sees
            // the face from its visible side or from behind.
            QColor fill = lit ? highlightColor() : item.front ? visibleColor() : backColor();
            // A bitmap is laid only on an unlit face seen from its visible side, with one texel
            // per corner and at least the three corners the mapping needs.
            const QImage* image = (!lit && item.front && f.texels.size() == f.points.size() && f.texels.size() >= 3)
                                      ? bitmap(f.bitmap)
                                      : nullptr;
            if (!f.bitmap.empty() && !image && !missing.contains(QString::fromStdString(f.bitmap)))
                missing << QString::fromStdString(f.bitmap);
            edge.setColor(tone(fill.darker(140)));
            p.setPen(edge);
            if (image) {
                // The bitmap laid on by its first three corners (texels in 0 … 255).
                QPolygonF from, to;
                for (int k = 0; k < 3; ++k) {
                    // Texels are scaled to the image's real size: 128 in an image 512 wide is
                    // column 256.
                    from << QPointF(f.texels[static_cast<std::size_t>(k)].first * image->width() / 256.0,
                                    f.texels[static_cast<std::size_t>(k)].second * image->height() / 256.0);
                    to << poly[k];
                }
                // The fourth corner completes a parallelogram, so the mapping is affine.
                from << from[0] + from[2] - from[1];
                // For corners (0,0), (0,10) and (10,10) this adds (10,0). Both quads get their
                // fourth corner by the same rule.
                to << to[0] + to[2] - to[1];
                QTransform affine;
                // Fails when the corners span no area, for example three texels on one line; the
                // face then falls through to the plain fill.
                if (QTransform::quadToQuad(from, to, affine)) {
                    p.save();
                    QPainterPath clip;
                    clip.addPolygon(poly);
                    // The clip is set before the transform because the polygon is in screen
                    // coordinates; set afterwards, it would be mapped as if it were in image
                    // coordinates. It cuts the image to the face's true outline.
                    p.setClipPath(clip);
                    p.setTransform(affine, true);
                    p.setOpacity(pale ? 0.25 : 1.0);
                    p.drawImage(QPointF(0, 0), *image);
                    // Brings back the clip, transform and opacity, so the outline that follows is
                    // drawn in screen coordinates at full strength.
                    p.restore();
                    p.setBrush(Qt::NoBrush);
                    p.drawPolygon(poly);
                    break;
                }
            }
            p.setBrush(tone(fill));
            p.drawPolygon(poly);
            break;
        }
        case Painted::Kind::Outline: {
            const Outline& ol = s.outlines[item.index];
            QColor c = ol.kind == Outline::Kind::SenseBorder ? QColor(30, 150, 60) : QColor(150, 90, 30);
            if (lit)
                c = highlightColor().darker(120);
            QPen pen(tone(c));
            pen.setWidthF(2);
            pen.setStyle(Qt::DashLine);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(Polygon(item.shape));
            break;
        }
        case Painted::Kind::Segment: {
            QPen pen(tone(lit ? highlightColor().darker(120) : QColor(40, 40, 40)));
            pen.setWidthF(lit ? 3 : 1.5);
            p.setPen(pen);
            p.drawLine(Q(item.shape[0]), Q(item.shape[1]));
            break;
        }
        case Painted::Kind::Dot:
        case Painted::Kind::Point: {
            const bool point = item.kind == Painted::Kind::Point;
            const QColor colour = tone(lit ? QColor(200, 120, 0) : point ? ink(0.9) : QColor(120, 0, 160));
            const double r = lit ? 3.5 : 2.5;
            // The squares are a pixel narrower than the round dots: a radius of 2.5 gives a side
            // of 4, the highlighted 3.5 a side of 6.
            if (manyDots) {
                // Squares: a round dot is a curve to fill, too slow by the thousand.
                p.fillRect(QRectF(item.shape[0].x - r + 0.5, item.shape[0].y - r + 0.5, 2 * r - 1, 2 * r - 1), colour);
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(colour);
                p.drawEllipse(Q(item.shape[0]), r, r);
            }
            // A highlighted point shows its number even with numbers switched off; dots carry
            // none.
            if (point && (showNumbers_ || lit)) {
                p.setPen(tone(ink(1)));
                p.drawText(Q(item.shape[0]) + QPointF(4, -4), QString::number(s.points[item.index].number));
            }
            break;
        }
        case Painted::Kind::Mark: {
            const QPointF c = Q(item.shape[0]);
            QPen pen(tone(lit ? highlightColor().darker(120) : QColor(200, 0, 0)));
            pen.setWidthF(2);
            p.setPen(pen);
            p.drawLine(c + QPointF(-6, -6), c + QPointF(6, 6));
            p.drawLine(c + QPointF(-6, 6), c + QPointF(6, -6));
            p.drawText(c + QPointF(8, -6), QString::fromStdString(s.marks[item.index].id));
            break;
        }
        }
    }
    if (!missing.isEmpty()) {
        p.setPen(ink(0.65));
        p.drawText(QPointF(4, size.height() - 16),
                   QStringLiteral("Bitmaps not found: ") + missing.join(QStringLiteral(", ")));
    }
}

QImage GeometryView::render(QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    // The widget's own size reuses the kept layout. Any other size gets a temporary one, which
    // leaves the kept layout untouched.
    paintInto(p, size, size == this->size() ? currentLayout() : layoutFor(size));
    return image;
}

void GeometryView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintInto(p, size(), currentLayout());
}

void GeometryView::resizeEvent(QResizeEvent* event)
{
    // The mapping is fitted to the old size, so it has to go before the next paint or hit test.
    layout_.reset();
    QWidget::resizeEvent(event);
}

// The result points into the current scene, so it must not be kept past a setScene(). The half
// pixel added below tests the centre of the pixel under the mouse.
const Origin* GeometryView::originAt(QPoint pos) const
{
    if (!scene_)
        return nullptr;
    const Layout& l = currentLayout();
    const Painted* hit = Pick(l.painted, pos.x() + 0.5, pos.y() + 0.5);
    return hit ? &OriginOf(*scene_, *hit) : nullptr;
}

void GeometryView::mousePressEvent(QMouseEvent* event)
{
    // Noted for every button and projection, as the release compares against it to tell a click
    // from a drag.
    pressAt_ = event->position().toPoint();
    if (event->button() == Qt::LeftButton && projection_ == Projection::Oblique) {
        turning_ = true;
        turnFrom_ = pressAt_;
        setFocus(Qt::MouseFocusReason); // arrow keys turn the view until the editor is clicked
    }
    event->accept();
}

void GeometryView::mouseMoveEvent(QMouseEvent* event)
{
    if (turning_ && (event->buttons() & Qt::LeftButton)) {
        const QPoint now = event->position().toPoint();
        const QPoint d = now - turnFrom_;
        // Moving the start along makes each event turn the view by its own step only. The rate is
        // half a degree a pixel: 20 pixels to the right change yaw by -10.
        turnFrom_ = now;
        turn(-d.x() * 0.5, d.y() * 0.5);
    }
    QWidget::mouseMoveEvent(event);
}

void GeometryView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Horizontal and vertical travel are added: 2 and 1 make 3, still a click, while 2 and 2 make
    // 4, a drag.
    const bool click = (at - pressAt_).manhattanLength() < 4;
    turning_ = false;
    if (event->button() == Qt::LeftButton && click)
        if (const Origin* o = originAt(at))
            emit lineChosen(static_cast<int>(o->line));
    event->accept();
}

// Arrow keys turn the oblique view by 5 degrees and stop here. Other keys, and arrows in the flat
// projections, go on to QWidget, which lets the parent have them.
void GeometryView::keyPressEvent(QKeyEvent* event)
{
    if (projection_ == Projection::Oblique) {
        switch (event->key()) {
        case Qt::Key_Left:
            turn(-5, 0);
            return;
        case Qt::Key_Right:
            turn(5, 0);
            return;
        case Qt::Key_Up:
            turn(0, 5);
            return;
        case Qt::Key_Down:
            turn(0, -5);
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

bool GeometryView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QString tip;
        if (const Origin* o = originAt(help->pos()); o && scene_) {
            const Scene& s = *scene_;
            // The statement number is checked against both ends before it is used as an index,
            // since an origin may carry a negative one. Lines are 0-based inside and shown from 1.
            if (o->statement >= 0 && static_cast<std::size_t>(o->statement) < s.statements.size())
                tip = QStringLiteral("Line %1: %2")
                          .arg(o->line + 1)
                          .arg(QString::fromStdString(
                              StatementText(s.statements[static_cast<std::size_t>(o->statement)])));
            if (o->condition >= 0 && static_cast<std::size_t>(o->condition) < s.statements.size()) {
                const Statement& c = s.statements[static_cast<std::size_t>(o->condition)];
                tip += QStringLiteral("\nDrawn only when line %1 lets it: %2")
                           .arg(c.nameSpan.line + 1)
                           .arg(QString::fromStdString(StatementText(c)));
            }
            if (o->guessedMif)
                tip += QStringLiteral("\nIn a Mif branch whose condition is not known");
        }
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        // Reports the event as handled, so QWidget's own tooltip handling does not run after it.
        return true;
    }
    return QWidget::event(event);
}

} // namespace brelmont
