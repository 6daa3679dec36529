// The help window: contents, an index with a filter, and the topic shown, from the
// program's help collection (brelmont.qhc with its documentation brelmont.qch).
#pragma once

#include <QPalette>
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
    // Shows the guide's page `page` ("rotation.html").
    void showPage(const QString& page);

private:
    QString collectionFile_;
    QString namespace_; // of the guide's documentation
    QHelpEngine* engine_;
    QTabWidget* tabs_;
    QHelpContentWidget* ContentsTree;
    QLineEdit* IndexFilter;
    QHelpIndexWidget* IndexList;
    QTextBrowser* TopicView;
};

// The rules added after the pages' own style sheet so that headings, examples, menu names
// and links stand out from the palette's background by at least 4.5:1.
QString HelpPaletteStyleSheet(const QPalette& palette);

// Where the help collection is looked for, in this order: the installed data folder
// "<program folder>/../share/brelmont/help/", "help/" beside the program, and "help/" in the
// working folder last, so that a folder the program is started in cannot replace the guide.
QStringList HelpCollectionCandidates(const QString& programFolder, const QString& workingFolder);
// The same for this program and the current working folder.
QStringList HelpCollectionCandidates();
// The first candidate that exists (also when it is broken: it is then reported, and no later
// one stands in for it); empty when none does.
QString FindHelpCollection(const QStringList& candidates);

// "&Contents", "&Index" and the toolbar's help button: shows the help window (made on first
// use) on the given tab, and at the guide's page `page` when one is given. A help collection
// that cannot be found or opened is reported in a message naming it; the program goes on.
void ShowHelp(QWidget* mainWindow, THelpWindow::Tab tab, const QString& page = QString());

} // namespace brelmont
