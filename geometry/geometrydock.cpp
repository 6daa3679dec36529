/*
 * Keeps a picture of the SCASM block at the caret beside the editor, with a list of reading
 * problems and a table of macro parameters. Text changes, parameter edits and caret moves out of
 * the block end in schedule, which starts a zero-length timer; refresh then reads the text, has
 * ReadScene build a new Scene and passes it to the view and the problem list. scene_ is the shared
 * result, which caretMoved uses to move the highlight without reading again. Nothing is read while
 * the dock is hidden. Parameter values are stored in the settings under the document's path.
 */
#include "geometry/geometrydock.h"

#include "base/qtext.h"
#include "base/widgets.h"
#include "editor/scasmlexer.h"
#include "editor/textpane.h"
#include "geometry/geometryview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QSettings>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace brelmont {

using namespace geometry;

namespace {

using Sci = QsciScintillaBase;

// Scintilla takes this message argument as unsigned. A negative line or position would wrap to a
// huge value, so callers rule it out first.
unsigned long U(long v)
{
    return static_cast<unsigned long>(v);
}

// The main editor's text from `line` on, at most `maxLines` lines of it, read where it lies;
// `complete` tells whether it runs to the end of the text.
std::string_view PaneText(TextPane* pane, long line, long maxLines, bool& complete)
{
    // The view returned points into Scintilla's own buffer and holds only until the text changes
    // or the buffer is rearranged. Use it at once and do not store it.
    const long lines = pane->SendScintilla(Sci::SCI_GETLINECOUNT);
    const long from = pane->SendScintilla(Sci::SCI_POSITIONFROMLINE, U(line));
    complete = line + maxLines >= lines;
    const long to = complete ? pane->SendScintilla(Sci::SCI_GETLENGTH)
                             : pane->SendScintilla(Sci::SCI_POSITIONFROMLINE, U(line + maxLines));
    // An empty text, or a line behind the end, for which Scintilla answers -1, gives an empty
    // view.
    if (from < 0 || to <= from)
        return {};
    const char* data = reinterpret_cast<const char*>(pane->SendScintilla(Sci::SCI_GETRANGEPOINTER, U(from), to - from));
    return data ? std::string_view(data, static_cast<std::size_t>(to - from)) : std::string_view();
}

// Lines read at most for one picture: a block longer than this shows what was read.
constexpr long kLineBudget = 100000;

// Rows 0 to 13 of the table stand for parameters 1 to 14. Stored lists hold one value a row, so a
// smaller count would drop the last values on loading.
constexpr int kParameterCount = 14;
const char* const kVisibleKey = "geometry/visible";
const char* const kProjectionKey = "geometry/projection";
const char* const kConditionalKey = "geometry/conditional";
const char* const kNumbersKey = "geometry/numbers";

// The order must match the entries of GeometryProjection, whose index selects from here. That
// index is also what the settings keep, so a new order would change the meaning of saved values.
const Projection kProjections[] = {Projection::Plan, Projection::Front, Projection::Side, Projection::Oblique};

} // namespace

// The widgets get their starting values before the signals are connected, so setting up starts
// neither a read nor a save of parameters. For the same reason the view is told its projection
// directly.
GeometryDock::GeometryDock(QWidget* parent, TextPane* editor, Hooks hooks)
    : QDockWidget(QStringLiteral("Geometry"), parent),
      editor_(editor),
      hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("GeometryDock"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* controls = new QHBoxLayout;
    GeometryProjection =
        MakeCombo(body, "GeometryProjection",
                  {QStringLiteral("Plan"), QStringLiteral("Front"), QStringLiteral("Side"), QStringLiteral("Oblique")},
                  QStringLiteral("Front"), false);
    GeometryProjection->setCurrentIndex(1);
    GeometryProjection->setAccessibleName(QStringLiteral("Projection"));
    GeometryConditional = MakeCheckBox(body, "GeometryConditional", QStringLiteral("Conditional parts"), true);
    GeometryNumbers = MakeCheckBox(body, "GeometryNumbers", QStringLiteral("Point numbers"), false);
    for (QWidget* w : std::initializer_list<QWidget*>{GeometryProjection, GeometryConditional, GeometryNumbers}) {
        w->setFocusPolicy(Qt::ClickFocus);
        controls->addWidget(w);
    }
    controls->addStretch(1);
    layout->addLayout(controls);

    auto* splitter = new QSplitter(Qt::Vertical, body);
    GeometryView_ = new GeometryView(splitter);
    GeometryView_->setProjection(Projection::Front);
    GeometryView_->setAccessibleName(QStringLiteral("Geometry picture"));
    splitter->addWidget(GeometryView_);
    GeometryProblems = new QListWidget(splitter);
    GeometryProblems->setObjectName(QStringLiteral("GeometryProblems"));
    GeometryProblems->setAccessibleName(QStringLiteral("Problems"));
    GeometryProblems->setFocusPolicy(Qt::ClickFocus);
    splitter->addWidget(GeometryProblems);
    GeometryParameters = new QTableWidget(kParameterCount, 1, splitter);
    GeometryParameters->setObjectName(QStringLiteral("GeometryParameters"));
    GeometryParameters->setAccessibleName(QStringLiteral("Macro parameters"));
    GeometryParameters->setHorizontalHeaderLabels({QStringLiteral("Value")});
    QStringList rows;
    // arg replaces the %1 inside "%%1" and leaves the first percent sign, so the rows read %1 to
    // %14.
    for (int n = 1; n <= kParameterCount; ++n)
        rows << QStringLiteral("%%1").arg(n);
    GeometryParameters->setVerticalHeaderLabels(rows);
    GeometryParameters->horizontalHeader()->setStretchLastSection(true);
    GeometryParameters->verticalHeader()->setDefaultSectionSize(20);
    // A new table has no items in its cells, and documentChanged writes only where an item exists,
    // so the items are made here.
    for (int n = 0; n < kParameterCount; ++n)
        GeometryParameters->setItem(n, 0, new QTableWidgetItem(QString()));
    splitter->addWidget(GeometryParameters);
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    splitter->setStretchFactor(2, 1);
    layout->addWidget(splitter, 1);
    setWidget(body);

    // Several changes in a row restart the same single-shot timer and so lead to one read once the
    // event loop is reached.
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, &GeometryDock::refresh);

    // Reading waits for the event loop, so the editor paints the key first.
    connect(editor_, &QsciScintilla::textChanged, this, &GeometryDock::schedule);
    connect(editor_, &QsciScintilla::cursorPositionChanged, this, &GeometryDock::caretMoved);
    connect(GeometryProjection, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A combo box reports -1 when nothing is selected, which must not be used as an array
        // index.
        if (index >= 0 && index < 4)
            GeometryView_->setProjection(kProjections[index]);
    });
    connect(GeometryConditional, &QCheckBox::toggled, GeometryView_, &GeometryView::setShowConditional);
    connect(GeometryNumbers, &QCheckBox::toggled, GeometryView_, &GeometryView::setShowNumbers);
    connect(GeometryView_, &GeometryView::lineChosen, this, [this](int line) {
        if (hooks_.goToLine)
            hooks_.goToLine(line);
        editor_->setFocus(Qt::OtherFocusReason);
    });
    auto goToProblem = [this](QListWidgetItem* item) {
        if (!item || !hooks_.goToLine)
            return;
        bool ok = false;
        const int line = item->data(Qt::UserRole).toInt(&ok);
        if (ok) {
            hooks_.goToLine(line);
            editor_->setFocus(Qt::OtherFocusReason);
        }
    };
    connect(GeometryProblems, &QListWidget::itemClicked, this, goToProblem);
    connect(GeometryProblems, &QListWidget::itemActivated, this, goToProblem);
    connect(GeometryParameters, &QTableWidget::itemChanged, this, &GeometryDock::parameterEdited);
}

void GeometryDock::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    // Changes made while the dock was hidden were not read, since schedule ignores them; this
    // catches up.
    schedule();
}

void GeometryDock::schedule()
{
    if (isVisible())
        timer_->start();
}

void GeometryDock::caretMoved()
{
    if (!isVisible())
        return;
    int line = 0, index = 0;
    editor_->getCursorPosition(&line, &index);
    const auto l = static_cast<std::size_t>(std::max(line, 0));
    if (scene_ && !timer_->isActive() && l >= scene_->firstLine && l <= scene_->lastLine)
        GeometryView_->setHighlight(StatementAtLine(*scene_, l));
    else
        schedule();
}

// Keys are parameter numbers, one above the row: text in row 0 becomes out[1]. Blank cells are
// left out, so the map has no entry for them instead of an empty value.
std::map<int, std::string> GeometryDock::parameters() const
{
    std::map<int, std::string> out;
    for (int n = 0; n < kParameterCount; ++n)
        if (QTableWidgetItem* item = GeometryParameters->item(n, 0); item && !item->text().trimmed().isEmpty())
            out[n + 1] = brelmont::U(item->text().trimmed());
    return out;
}

void GeometryDock::refresh()
{
    // A direct call makes a waiting one needless, so the timer is stopped. Visibility is asked
    // again because the dock may have been hidden since schedule started the timer.
    timer_->stop();
    if (!isVisible())
        return;
    int line = 0, index = 0;
    editor_->getCursorPosition(&line, &index);
    line = std::max(line, 0);
    auto scene = std::make_shared<Scene>();
    // The view reads and never fails outward: whatever goes wrong is one more problem.
    try {
        ReadOptions options;
        options.caretLine = static_cast<std::size_t>(line);
        options.parameters = parameters();
        options.commands = &ScasmLexer::Commands();
        // The hook's answer is held between 0 and the caret's line, so reading cannot start behind
        // the caret. Without a hook it starts at the top of the text.
        const long first = hooks_.scopeStart ? std::clamp(hooks_.scopeStart(line), 0L, static_cast<long>(line)) : 0;
        // The text is handed over where it lies, which moves the editor's gap behind it: ask
        // for a few lines more than the caret needs, and for more only while the block goes on.
        for (long lines = std::max(4096L, line - first + 1024);; lines *= 8) {
            // For a caret near the start, the passes ask for 4096 lines, then 32768, then 262144,
            // which std::min cuts to the budget of 100000; that pass is the last. A caret 5000
            // lines below the start begins with 6024.
            bool complete = true;
            // Fetched anew in each pass and handed straight to ReadScene, because the next request
            // to the editor may move the text and end the earlier pointer's life.
            const std::string_view text = PaneText(editor_, first, std::min(lines, kLineBudget), complete);
            *scene = ReadScene(text, static_cast<std::size_t>(first), complete, options);
            if (!scene->truncated || lines >= kLineBudget)
                break;
        }
    } catch (const std::exception& e) {
        // A fresh Scene drops a truncated result that an earlier pass may have left, so the
        // message at the caret's line is the one thing shown.
        scene = std::make_shared<Scene>();
        scene->problems.push_back(
            {static_cast<std::size_t>(line), std::string("this block cannot be read: ") + e.what()});
    }
    scene_ = scene;
    const QString file = hooks_.documentFile ? hooks_.documentFile() : QString();
    GeometryView_->setBitmapFolder(file.isEmpty() ? QString() : QFileInfo(file).absolutePath());
    GeometryView_->setScene(scene_);
    GeometryView_->setHighlight(StatementAtLine(*scene_, static_cast<std::size_t>(line)));
    showProblems();
}

void GeometryDock::showProblems()
{
    // Most keys leave the problems as they were: the list is rebuilt only when they change.
    bool same = scene_ && GeometryProblems->count() == static_cast<int>(scene_->problems.size());
    for (int i = 0; same && i < GeometryProblems->count(); ++i) {
        const Problem& p = scene_->problems[static_cast<std::size_t>(i)];
        same = GeometryProblems->item(i)->data(Qt::UserRole).toInt() == static_cast<int>(p.line) &&
               GeometryProblems->item(i)->text() == Q(ProblemText(p));
    }
    if (same)
        return;
    GeometryProblems->clear();
    if (!scene_)
        return;
    for (const Problem& p : scene_->problems) {
        auto* item = new QListWidgetItem(Q(ProblemText(p)), GeometryProblems);
        item->setData(Qt::UserRole, static_cast<int>(p.line));
    }
}

// An empty key means the document has no file yet; its parameters then work for the picture but
// are not stored. As an example of the hex form, the path C:/a ends the key with 433a2f61.
QString GeometryDock::parameterKey() const
{
    const QString file = hooks_.documentFile ? hooks_.documentFile() : QString();
    if (file.isEmpty())
        return QString();
    // One key a file; its path in hex, since a key cannot hold every character of a path.
    return QStringLiteral("geometryParameters/") +
           QString::fromLatin1(QFileInfo(file).absoluteFilePath().toUtf8().toHex());
}

void GeometryDock::parameterEdited()
{
    if (loadingParameters_)
        return;
    const QString key = parameterKey();
    if (!key.isEmpty() && hooks_.settings) {
        QStringList values;
        // Empty cells are stored too, since a value's place in the list is its parameter number
        // minus one. If nothing is filled in, the key is removed instead of keeping a list of
        // blanks.
        for (int n = 0; n < kParameterCount; ++n)
            values << (GeometryParameters->item(n, 0) ? GeometryParameters->item(n, 0)->text() : QString());
        std::unique_ptr<QSettings> settings = hooks_.settings();
        if (std::all_of(values.begin(), values.end(), [](const QString& v) { return v.isEmpty(); }))
            settings->remove(key);
        else
            settings->setValue(key, values);
    }
    schedule();
}

// Call this once the documentFile hook already names the new document, because the key is made
// from its answer. With no key or no stored list, the cells are emptied, so values of the previous
// document do not carry over.
void GeometryDock::documentChanged()
{
    QStringList values;
    const QString key = parameterKey();
    if (!key.isEmpty() && hooks_.settings)
        values = hooks_.settings()->value(key).toStringList();
    // setText fires itemChanged for a cell. Without the flag, the first changed row would make
    // parameterEdited save a mix of new and old values under the new document's key, overwriting
    // what was stored there.
    loadingParameters_ = true;
    for (int n = 0; n < kParameterCount; ++n)
        if (QTableWidgetItem* item = GeometryParameters->item(n, 0))
            item->setText(n < values.size() ? values[n] : QString());
    loadingParameters_ = false;
    schedule();
}

// Runs through the widgets, whose connected signals pass changes on to the view. A missing or
// out-of-range projection leaves the current one. Visibility comes last, so a read caused by
// showing the dock finds the other choices in place.
void GeometryDock::restoreSettings()
{
    if (!hooks_.settings)
        return;
    std::unique_ptr<QSettings> settings = hooks_.settings();
    bool ok = false;
    const int projection = settings->value(QLatin1String(kProjectionKey)).toInt(&ok);
    if (ok && projection >= 0 && projection < 4)
        GeometryProjection->setCurrentIndex(projection);
    GeometryConditional->setChecked(settings->value(QLatin1String(kConditionalKey), true).toBool());
    GeometryNumbers->setChecked(settings->value(QLatin1String(kNumbersKey), false).toBool());
    setVisible(settings->value(QLatin1String(kVisibleKey), false).toBool());
}

// isVisible is also false while a parent window is hidden, so call this before the main window
// goes away, or the dock is saved as closed.
void GeometryDock::saveSettings() const
{
    if (!hooks_.settings)
        return;
    std::unique_ptr<QSettings> settings = hooks_.settings();
    settings->setValue(QLatin1String(kVisibleKey), isVisible());
    settings->setValue(QLatin1String(kProjectionKey), GeometryProjection->currentIndex());
    settings->setValue(QLatin1String(kConditionalKey), GeometryConditional->isChecked());
    settings->setValue(QLatin1String(kNumbersKey), GeometryNumbers->isChecked());
}

} // namespace brelmont
