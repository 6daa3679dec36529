// "Quick 'n' dirty" (TQuickDirty): textured boxes in one step. A page control of four shape
// pages (cube, plate, block, platform), each with its sizes, texture, preview and write
// button, and a fifth, novelty page that is shown first (shapes/noveltypage.h).
#pragma once

#include "shapes/quickshapes.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTabWidget;

namespace brelmont {

class Workbench;

class NoveltyPage;
class TextPane;

class TQuickDirty : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TQuickDirty(Workbench& bench, QWidget* parent);

    // What each shape page reads from its controls.
    CubeParams cubeParams() const;
    PlateParams plateParams() const;
    BlockParams blockParams() const;
    PlatformParams platformParams() const;

    void CubeRefreshExecute();
    void PlateRefreshExecute();
    void BlockRefreshExecute();
    void PlatformRefreshExecute();

    void Edit2Change();  // cube RefPoint Z
    void Edit12Change(); // block RefPoint Z

    // The novelty page, shown first (its own handlers and params()).
    NoveltyPage* noveltyPage() const { return TabSheet5; }

private:
    QWidget* makeCubePage();
    QWidget* makePlatePage();
    QWidget* makeBlockPage();
    QWidget* makePlatformPage();

    // The cube's size or the block's height changed: the reference point goes to half of it.
    void cubeSizeChanged();
    void blockHeightChanged();
    // Checks a typed RefPoint Z against the box's height; returns false after the message.
    bool acceptRefPoint(QLineEdit* edit, int height, const char* shape);

    QTabWidget* PageControl1;

    QLineEdit* Edit1; // cube size
    QSlider* TrackBar1;
    QLineEdit* Edit2; // cube RefPoint Z
    QSlider* TrackBar2;
    QLabel* Label6;
    QLineEdit* Edit3; // cube texture
    TextPane* RichEdit1;

    QSlider* TrackBar3; // plate height, width, depth
    QSlider* TrackBar4;
    QSlider* TrackBar5;
    QLineEdit* Edit7;
    TextPane* RichEdit2;

    QLineEdit* Edit8; // block height
    QSlider* TrackBar6;
    QSlider* TrackBar7;
    QSlider* TrackBar8;
    QLineEdit* Edit12; // block RefPoint Z
    QSlider* TrackBar9;
    QLineEdit* Edit11;
    TextPane* RichEdit3;

    QSlider* TrackBar10; // platform width, depth
    QSlider* TrackBar11;
    QLineEdit* Edit15;
    TextPane* RichEdit4;

    NoveltyPage* TabSheet5;

    // The last accepted values of the fields without sliders.
    int cubeZ_ = 0;
    int blockZ_ = 0;
    // Set while the program itself writes a RefPoint Z field.
    bool writingRefPoint_ = false;
};

} // namespace brelmont
