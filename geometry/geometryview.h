// The picture of a scene: painted with QPainter into an image of the widget's size, so it
// looks the same on every platform, the offscreen one of the tests included. A click on a
// face, line or point asks for the caret on its statement; the oblique projection turns with
// the mouse and the arrow keys.
#pragma once

#include "geometry/projection.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

namespace brelmont {

class GeometryView : public QWidget {
    Q_OBJECT
public:
    explicit GeometryView(QWidget* parent = nullptr);

    void setScene(std::shared_ptr<const geometry::Scene> scene);
    const geometry::Scene* scene() const { return scene_.get(); }
    void setProjection(geometry::Projection projection);
    geometry::Projection projection() const { return projection_; }
    // The statement drawn in the highlight colour (-1: none).
    void setHighlight(int statement);
    int highlight() const { return highlight_; }
    void setShowConditional(bool on);
    void setShowNumbers(bool on);
    // The folder where the bitmaps of textured faces are looked for (the source's folder).
    void setBitmapFolder(const QString& folder);
    double yaw() const { return yaw_; }
    double pitch() const { return pitch_; }
    void turn(double yawDegrees, double pitchDegrees);

    // The picture at `size`, as the widget paints it.
    QImage render(QSize size) const;
    // The element under a widget position, with what the view would do with a click there;
    // nullptr when nothing is hit.
    const geometry::Origin* originAt(QPoint pos) const;

    // The colours, for the tests and the user guide.
    static QColor visibleColor();
    static QColor backColor();
    static QColor highlightColor();
    // The background: the palette's base colour, light or dark as the desktop is.
    QColor backgroundColor() const;

signals:
    // A click on an element: the 0-based line its caret goes to.
    void lineChosen(int line);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Layout {
        geometry::Basis basis;
        geometry::Mapping mapping;
        std::vector<geometry::Painted> painted;
    };
    Layout layoutFor(QSize size) const;
    const Layout& currentLayout() const;
    void paintInto(QPainter& painter, QSize size, const Layout& layout) const;
    bool highlighted(const geometry::Origin& origin) const;
    const QImage* bitmap(const std::string& name) const;
    void changed();
    // A colour `share` of the way from the background to the palette's text colour.
    QColor ink(double share) const;

    std::shared_ptr<const geometry::Scene> scene_;
    geometry::Projection projection_ = geometry::Projection::Front;
    int highlight_ = -1;
    bool showConditional_ = true;
    bool showNumbers_ = false;
    double yaw_ = 35;
    double pitch_ = 30;
    QString bitmapFolder_;
    mutable QHash<QString, QImage> bitmaps_;
    mutable std::unique_ptr<Layout> layout_; // for the widget's own size, kept between paints
    bool turning_ = false;
    QPoint turnFrom_;
    QPoint pressAt_;
};

} // namespace brelmont
