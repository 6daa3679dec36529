#include "app/helpwindow.h"

#include "app/helpcheck.h"
#include "base/contrast.h"
#include "base/errors.h"
#include "base/prompter.h"
#include "base/qtext.h"
#include "generators/common/dialogkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace brelmont {
namespace {

// Shows the pages of the help collection: qthelp:// addresses are read from the engine.
class TopicBrowser : public QTextBrowser {
public:
    TopicBrowser(QWidget* parent, QHelpEngine* engine) : QTextBrowser(parent), engine_(engine) {}

    QVariant loadResource(int type, const QUrl& name) override
    {
        // Style sheets and pictures come with addresses relative to the page.
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (url.scheme() == QLatin1String("qthelp")) {
            QByteArray data = engine_->fileData(url);
            // The pages' own colours are made for a light background: the rules after them
            // keep headings, examples and links readable on the palette in use.
            if (type == QTextDocument::StyleSheetResource)
                data += '\n' + HelpPaletteStyleSheet(palette()).toUtf8();
            return data;
        }
        return QTextBrowser::loadResource(type, name);
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QTextBrowser::changeEvent(event);
        // The page is laid out again with the style sheet for the new palette.
        if (event->type() == QEvent::PaletteChange && !source().isEmpty()) {
            const QUrl page = source();
            clear();
            setSource(page);
        }
    }

private:
    QHelpEngine* engine_;
};

QColor Blend(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                            static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                            static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t));
}

[[noreturn]] void CannotOpen(const QString& file, const QString& why)
{
    throw UserError(U(QStringLiteral("Cannot open the help file ") + file + QStringLiteral(": ") + why));
}

} // namespace

QString HelpPaletteStyleSheet(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    // The pages' own colours where they can be read on this background, else the nearest
    // readable ones; an example block keeps its light paper only under dark text.
    const QColor heading = WithContrast(QColor(0x1f, 0x3f, 0x7f), base);
    const QColor paper(0xf2, 0xf2, 0xea);
    const QColor exampleBack = ContrastRatio(text, paper) >= kTextContrast ? paper : Blend(base, text, 0.10);
    const QColor exampleText = WithContrast(text, exampleBack);
    const QColor menu = WithContrast(QColor(0x50, 0x50, 0x50), base);
    const QColor link = WithContrast(palette.color(QPalette::Link), base);
    return QStringLiteral("body { color: %1; }\n"
                          "h1, h2 { color: %2; }\n"
                          "pre.example { background-color: %3; color: %4; }\n"
                          "p.menu { color: %5; }\n"
                          "a { color: %6; }\n")
        .arg(text.name(), heading.name(), exampleBack.name(), exampleText.name(), menu.name(), link.name());
}

THelpWindow::THelpWindow(QWidget* parent, const QString& collectionFile)
    : QWidget(parent, Qt::Window),
      collectionFile_(collectionFile)
{
    setObjectName(QStringLiteral("THelpWindow"));
    setWindowTitle(QStringLiteral("Tivvo's Brelmont Help"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    // The engine makes an empty collection for a missing file and reports success for one
    // that is no collection at all: check both before use. Read-only, so that an installed
    // help folder is never written to.
    if (!QFileInfo(collectionFile).isFile())
        CannotOpen(collectionFile, QStringLiteral("the file does not exist"));
    // The engine would wait for ever on a collection that never answers: it gets only one
    // that has been read through within the time limit.
    if (const QString why = CheckHelpCollection(collectionFile); !why.isEmpty())
        CannotOpen(collectionFile, why);
    engine_ = new QHelpEngine(collectionFile, this);
    engine_->setReadOnly(true);
    ContentsTree = engine_->contentWidget();
    IndexList = engine_->indexWidget();
    if (!engine_->setupData())
        CannotOpen(collectionFile, engine_->error());
    const QStringList docs = engine_->registeredDocumentations();
    if (docs.isEmpty())
        CannotOpen(collectionFile, QStringLiteral("it holds no documentation"));
    for (const QString& ns : docs) {
        const QString qch = engine_->documentationFileName(ns);
        if (!QFileInfo(qch).isFile())
            CannotOpen(collectionFile, QStringLiteral("its documentation ") + qch + QStringLiteral(" is missing"));
    }

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Tabs"));

    auto* contentsPage = new QWidget(tabs_);
    contentsPage->setObjectName(QStringLiteral("ContentsPage"));
    auto* contentsLayout = new QVBoxLayout(contentsPage);
    contentsLayout->setContentsMargins(2, 2, 2, 2);
    ContentsTree->setParent(contentsPage);
    ContentsTree->setObjectName(QStringLiteral("ContentsTree"));
    contentsLayout->addWidget(ContentsTree);
    tabs_->addTab(contentsPage, QStringLiteral("&Contents"));

    auto* indexPage = new QWidget(tabs_);
    indexPage->setObjectName(QStringLiteral("IndexPage"));
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(2, 2, 2, 2);
    IndexFilter = MakeEdit(indexPage, "IndexFilter", QString());
    IndexFilter->setPlaceholderText(QStringLiteral("Type a word to look for"));
    IndexFilter->setAccessibleName(QStringLiteral("Type a word to look for"));
    IndexList->setParent(indexPage);
    IndexList->setObjectName(QStringLiteral("IndexList"));
    indexLayout->addWidget(IndexFilter);
    indexLayout->addWidget(IndexList);
    tabs_->addTab(indexPage, QStringLiteral("&Index"));

    TopicView = new TopicBrowser(this, engine_);
    TopicView->setObjectName(QStringLiteral("TopicView"));
    TopicView->setOpenExternalLinks(false);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabs_);
    splitter->addWidget(TopicView);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 560});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
    resize(860, 600);

    // The contents fill in the background: open the first level once they are there.
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, ContentsTree,
            [this] { ContentsTree->expandToDepth(0); });
    connect(ContentsTree, &QHelpContentWidget::linkActivated, this, [this](const QUrl& url) { showTopic(url); });
    connect(IndexList, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link, const QString&) { showTopic(link.url); });
    connect(IndexList, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& links, const QString&) {
                if (!links.isEmpty())
                    showTopic(links.first().url);
            });
    connect(IndexFilter, &QLineEdit::textChanged, IndexList,
            [this](const QString& text) { IndexList->filterIndices(text); });
    connect(IndexFilter, &QLineEdit::returnPressed, IndexList, &QHelpIndexWidget::activateCurrentItem);

    // The start page: the first topic of the documentation.
    namespace_ = docs.first();
    showPage(QStringLiteral("index.html"));
}

void THelpWindow::showPage(const QString& page)
{
    showTopic(QUrl(QStringLiteral("qthelp://") + namespace_ + QStringLiteral("/brelmont/pages/") + page));
}

void THelpWindow::showTab(Tab tab)
{
    tabs_->setCurrentIndex(tab == Tab::Contents ? 0 : 1);
    ShowAndRaise(this);
    if (tab == Tab::Index)
        IndexFilter->setFocus();
    else
        ContentsTree->setFocus();
}

void THelpWindow::showTopic(const QUrl& url)
{
    TopicView->setSource(url);
}

QStringList HelpCollectionCandidates(const QString& programFolder, const QString& workingFolder)
{
    const QString name = QString::fromLatin1(kHelpCollectionName);
    const QDir exeDir(programFolder);
    return {
        QDir::cleanPath(exeDir.absoluteFilePath(QStringLiteral("../share/brelmont/help/") + name)),
        exeDir.absoluteFilePath(QStringLiteral("help/") + name),
        QDir(workingFolder).absoluteFilePath(QStringLiteral("help/") + name),
    };
}

QStringList HelpCollectionCandidates()
{
    return HelpCollectionCandidates(QCoreApplication::applicationDirPath(), QDir::currentPath());
}

QString FindHelpCollection(const QStringList& candidates)
{
    for (const QString& c : candidates)
        if (QFileInfo::exists(c))
            return c;
    return QString();
}

void ShowHelp(QWidget* mainWindow, THelpWindow::Tab tab, const QString& page)
{
    auto* window = mainWindow->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    // A window whose collection has gone since is made again from what is there now.
    if (window && !QFileInfo(window->collectionFile()).isFile()) {
        delete window;
        window = nullptr;
    }
    if (!window) {
        const QStringList candidates = HelpCollectionCandidates();
        const QString found = FindHelpCollection(candidates);
        if (found.isEmpty()) {
            ShowMessage(mainWindow, mainWindow->windowTitle(),
                        QStringLiteral("Cannot find the help file ") + QString::fromLatin1(kHelpCollectionName) +
                            QStringLiteral(". It was looked for as\n") + candidates.join(QLatin1Char('\n')),
                        Prompter::Icon::Warning);
            return;
        }
        try {
            window = new THelpWindow(mainWindow, found);
        } catch (const UserError& e) {
            ShowMessage(mainWindow, mainWindow->windowTitle(), QString::fromUtf8(e.what()), Prompter::Icon::Warning);
            return;
        }
    }
    if (!page.isEmpty())
        window->showPage(page);
    window->showTab(tab);
}

} // namespace brelmont
