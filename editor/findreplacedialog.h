// The modeless find and replace dialog of the main editor. One class serves the text find
// dialog, the text replace dialog and the bitmap replace dialog; each instance is named
// and laid out by the kind it is made as. It searches nothing itself: its buttons tell the
// main window's search, which reads the texts and options from it.
#pragma once

#include "editor/findreplace.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brelmont {

class FindReplaceDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind {
        Find,          // find text, options, Find Next and Cancel
        Replace,       // also the replace text, Replace and Replace All
        BitmapReplace, // a replace dialog whose options and direction are shown but fixed:
                       // any case, not only whole words, downward
    };

    FindReplaceDialog(QWidget* parent, const char* name, Kind kind);

    Kind kind() const { return kind_; }
    QString findText() const;
    void setFindText(const QString& text);
    QString replaceText() const;
    void setReplaceText(const QString& text);
    // The options the search is to use (the bitmap dialog's are always off).
    SearchOptions options() const;
    // Puts the keyboard in the find text, all of it selected, as when the dialog opens.
    void focusFindText();
    // Whether the last replace request came from Replace All.
    bool replaceAllChosen() const { return replaceAll_; }

    // The handlers the buttons run (guarded).
    std::function<void(FindReplaceDialog*)> onFindNext;
    std::function<void(FindReplaceDialog*)> onReplace;

private:
    void updateButtons();

    Kind kind_;
    bool replaceAll_ = false;
    QLineEdit* FindText = nullptr;
    QLineEdit* ReplaceText = nullptr;
    QCheckBox* WholeWord = nullptr;
    QCheckBox* MatchCase = nullptr;
    QRadioButton* Up = nullptr;
    QRadioButton* Down = nullptr;
    QPushButton* FindNext = nullptr;
    QPushButton* Replace = nullptr;
    QPushButton* ReplaceAll = nullptr;
    QPushButton* Cancel = nullptr;
};

} // namespace brelmont
