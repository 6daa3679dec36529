// "TexPoly1" (TTexPoly1): builds one TexPoly command. The texture points are clicked onto a
// picture or set with field-and-slider pairs; "Simulate" and "Fasthack" hand the command to
// the "Simulated Coding" window.
#pragma once

#include "generators/bitmaps/texpoly.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace brelmont {

class Workbench;

class TextPane;

// The transparent area over the picture that takes the clicks and draws the marks of the
// placed texture points, from the points themselves on every paint.
class TexturePaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TexturePaintBox(QWidget* parent);
    void setMarks(const std::array<std::optional<TexturePoint>, 4>& marks);

signals:
    void moved(QPoint at);
    void pressed(Qt::MouseButton button, QPoint at);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::array<std::optional<TexturePoint>, 4> marks_;
};

class TTexPoly1 : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TTexPoly1(Workbench& bench, QWidget* parent);

    void Button1Click(); // "Load picture"
    void Button2Click(); // "Simulate"
    void Button4Click(); // "Fasthack"
    void PaintBox1MouseMove(QPoint at);
    void PaintBox1MouseDown(Qt::MouseButton button, QPoint at);

    // The aqua of the marks.
    static QColor markColor();

protected:
    void showEvent(QShowEvent* event) override; // FormShow

private:
    TexPolyParams params() const;
    void writeCommand(bool freshWindow);
    void apply(const TexturePointPicker::Change& change);

    QComboBox* ComboBox1;
    std::array<QLineEdit*, 4> pointEdits_{}; // Edit12 to Edit15
    std::array<QLineEdit*, 4> uEdits_{};     // Edit1, Edit3, Edit5, Edit7
    std::array<QLineEdit*, 4> vEdits_{};     // Edit2, Edit4, Edit6, Edit8
    QLineEdit* Edit10;
    QLineEdit* Edit11;
    QLabel* Image1;
    TexturePaintBox* PaintBox1;
    TextPane* RichEdit1; // hidden: collects the command before it is handed on
    QImage picture_;
    TexturePointPicker picker_;
};

} // namespace brelmont
