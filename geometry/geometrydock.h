// The dock beside the main editor that shows what the SCASM at the caret draws: the block
// that holds the caret, read again once the editor has handled each change, in one of four
// projections, with the problems met and the values of the macro parameters %n. With the
// dock closed nothing is read.
#pragma once

#include "geometry/scene.h"

#include <QDockWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QListWidget;
class QSettings;
class QTableWidget;
class QTimer;

namespace brelmont {

class GeometryView;
class TextPane;

class GeometryDock : public QDockWidget {
    Q_OBJECT
public:
    // What the dock asks of the program around it.
    struct Hooks {
        // The line that opens the Area block holding a line (0 when none does), from the
        // lexer's line states.
        std::function<long(long)> scopeStart;
        // The document's file, or an empty text for a new document.
        std::function<QString()> documentFile;
        // Moves the main editor's caret to the start of a 0-based line and shows it.
        std::function<void(int)> goToLine;
        // The user's settings.
        std::function<std::unique_ptr<QSettings>()> settings;
    };

    GeometryDock(QWidget* parent, TextPane* editor, Hooks hooks);

    GeometryView* view() const { return GeometryView_; }
    const geometry::Scene* scene() const { return scene_.get(); }
    // Reads the block at the caret now (normally done soon after each change).
    void refresh();
    // The document became another file: its parameter values are loaded.
    void documentChanged();
    // The dock's state from and to the settings.
    void restoreSettings();
    void saveSettings() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void schedule();
    void caretMoved();
    void showProblems();
    void parameterEdited();
    std::map<int, std::string> parameters() const;
    QString parameterKey() const;

    TextPane* editor_;
    Hooks hooks_;
    GeometryView* GeometryView_;
    QComboBox* GeometryProjection;
    QCheckBox* GeometryConditional;
    QCheckBox* GeometryNumbers;
    QListWidget* GeometryProblems;
    QTableWidget* GeometryParameters;
    QTimer* timer_;
    std::shared_ptr<const geometry::Scene> scene_;
    bool loadingParameters_ = false;
};

} // namespace brelmont
