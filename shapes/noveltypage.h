// The novelty page of "Quick 'n' dirty" (TabSheet5): two pictures, four humorous fields, the
// "Intellect" slider, seven check boxes that only regenerate, the box's preview and its own
// "Write to source", which frames the box with the comment block.
#pragma once

#include "shapes/novelty.h"

#include <QWidget>

class QDialog;
class QLabel;
class QLineEdit;
class QSlider;

namespace brelmont {

class TextPane;
class Workbench;

class NoveltyPage : public QWidget {
    Q_OBJECT

public:
    // `window` is the dialog that holds the page: the owner of its boxes, hidden after a write.
    NoveltyPage(Workbench& bench, QDialog* window);

    // The last accepted values of the four fields.
    GirlParams params() const { return params_; }

    void GirlRefreshExecute();
    void Edit20Change();          // "Intellect"
    void Button9Click();          // "Simulate": the second picture
    void Button10Click();         // "Write to source"
    void TabSheet5ContextPopup(); // the first picture again

private:
    Workbench& bench_;
    QDialog* window_;
    QLabel* Image1;
    QLabel* Image2;
    QLineEdit* Edit20;
    QSlider* TrackBar12;
    TextPane* RichEdit5;
    TextPane* RichEdit6; // hidden: the comment block, never emptied
    GirlParams params_;
};

} // namespace brelmont
