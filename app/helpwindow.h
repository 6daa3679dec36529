// The help window: contents, an index with a filter, and the topic shown, from the
// program's help collection (brelmont.qhc with its documentation brelmont.qch).
#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>

class QHelpContentWidget;
class QHelpEngine;
class QHelpIndexWidget;
class QLineEdit;
class QTabWidget;
class QTextBrowser;

namespace brelmont {

inline constexpr const char* kHelpCollectionName = "brelmont.qhc";

class THelpWindow : public QWidget {
    Q_OBJECT
public:
    enum class Tab { Contents, Index };

    // Opens the collection `collectionFile` read-only. Throws UserError naming the file when
    // it cannot be opened or holds no documentation that can be read.
    THelpWindow(QWidget* parent, const QString& collectionFile);

    QString collectionFile() const { return collectionFile_; }
    QHelpEngine* engine() const { return engine_; }

    // Shows the window on the contents or the index page and brings it to the front.
    void showTab(Tab tab);
    // Shows the topic at `url` (a qthelp:// address of the collection).
    void showTopic(const QUrl& url);

private:
    QString collectionFile_;
    QHelpEngine* engine_;
    QTabWidget* tabs_;
    QHelpContentWidget* ContentsTree;
    QLineEdit* IndexFilter;
    QHelpIndexWidget* IndexList;
    QTextBrowser* TopicView;
};

// Where the help collection is looked for, in this order: "help/" in the working folder,
// "help/" beside the program, and the installed data folder "<program folder>/../share/brelmont/help/".
QStringList HelpCollectionCandidates();

// "&Contents", "&Index" and the toolbar's help button: shows the help window (made on first
// use) on the given page. A help collection that cannot be found or opened is reported in a
// message naming it; the program goes on.
void ShowHelp(QWidget* mainWindow, THelpWindow::Tab tab);

} // namespace brelmont
