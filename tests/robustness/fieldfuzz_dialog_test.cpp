// The field fuzzer: every window of the window table, driven for some rounds from a fixed seed
// with the input a careless user or an attacker gives. Nasty texts go into every enabled edit,
// editable combo and spin box, every slider goes to its ends and to a random position, combos
// get random entries, check boxes and radio buttons are clicked, and every enabled button but
// "Close" is clicked, with every box answered by the test prompter (file choosers with a
// missing file, a folder, a file of every byte value, a picture, a file that only has a
// picture's name, or a cancel; the colour picker with a random colour or a cancel).
//
// After every action: no exception came out of a handler, no box was left open (none is ever
// shown past the prompter), an error box says something a user can read, and the main
// editor's text is unchanged, unless "Write to source" was clicked; then the text before and
// after its caret is still there. A failure names the window, the round and the action.
//
// The windows come from the window table itself, so a dialog is covered the day it lands.
#include "app/mainwindow.h"
#include "app/windowtable.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "tests/support/testsupport.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

using namespace brelmont;

namespace {

// Rounds per window, and the seed every window's sequence starts from.
constexpr int kRounds = 25;
constexpr std::uint64_t kSeed = 0x5CA5'3B1E'0014'2026ULL;

// A small generator of our own, so the sequence is the same with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int between(int lo, int hi) // both included
    {
        return lo + static_cast<int>(next() % (static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1));
    }
    bool coin() { return (next() & 1) != 0; }

private:
    std::uint64_t state_;
};

std::uint64_t NameHash(const char* s)
{
    std::uint64_t h = 1469598103934665603ULL; // FNV-1a
    for (; *s; ++s)
        h = (h ^ static_cast<unsigned char>(*s)) * 1099511628211ULL;
    return h;
}

QStringList NastyTexts()
{
    QString page;
    while (page.size() < 10000)
        page += QStringLiteral("1234567890");
    return {
        QString(),
        QStringLiteral("-"),
        QStringLiteral("+"),
        QStringLiteral("1e309"),
        QStringLiteral("99999999999999999999"),
        QStringLiteral("-2147483649"),
        QStringLiteral("-0"),
        QStringLiteral("0x1F"),
        QStringLiteral("1,5"),
        QStringLiteral("1.5"),
        QStringLiteral("%s%n"),
        page,
        QStringLiteral("\t\t"),
        QStringLiteral("\"'\""),
        QStringLiteral("\\\\n\\"),
        QString(QChar(0)) + QStringLiteral("5"),
        QString::fromUtf8("\u20AC\u6F22\u5B57"),
        QString::fromUtf8("\u200E"),
        QStringLiteral("12"),
        QStringLiteral("0"),
    };
}

// Captions of the buttons that put text into the main editor by design: "Write to source",
// and the write buttons of the quick shapes' pages.
bool WritesToSource(const QString& caption)
{
    static const QStringList kWriters = {QStringLiteral("Write to source"), QStringLiteral("Beam me up!"),
                                         QStringLiteral("Do something"), QStringLiteral("Take me home"),
                                         QStringLiteral("Push it...")};
    return kWriters.contains(caption);
}

// Error texts that are the C++ library's words, not a message for a user.
bool LooksInternal(const QString& text)
{
    static const char* const kWords[] = {"basic_string", "std::", "_M_",  "vector", "stoi",
                                         "stol",         "stod",  "stof", "bad_",   "Unknown error"};
    if (text.trimmed().isEmpty())
        return true;
    for (const char* w : kWords)
        if (text.contains(QLatin1String(w)))
            return true;
    return false;
}

QString Caption(const QAbstractButton* b)
{
    QString c = b->text();
    c.remove(QLatin1Char('&'));
    return c.trimmed();
}

QString Shown(const QString& text)
{
    QString s = text.left(24);
    s.replace(QChar(0), QStringLiteral("\\0"));
    s.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('\'') + s +
           (text.size() > 24 ? QStringLiteral("...' (") + QString::number(text.size()) + QStringLiteral(" characters)")
                             : QStringLiteral("'"));
}

// Sources for the geometry dock to read: well formed, broken, deep, huge and hostile.
QStringList GeometrySources()
{
    QString calls = QStringLiteral(":a\nCall( :b )\nReturn\n:b\nCall( :a )\nReturn\nCall( :a )\n");
    QString many = QStringLiteral("Points( 0\n");
    for (int i = 0; i < 300; ++i)
        many += QStringLiteral("%1 %2 %3\n").arg(i).arg(i % 7).arg(-i);
    many += QStringLiteral(")\nPoly( a 0 1 2 3 299 300 -1 1e309 )\n");
    return {
        QStringLiteral(
            "Area( 5 N1 E1 22 )\nPoints( 0 -5 0 -5 5 0 -5 5 10 -5 -5 10 -5 )\nTexPoly( a 0 0 0 1 255 0 2 255 255 "
            "3 0 255 )\nEndA\n"),
        QStringLiteral("Transform_Mat( 0 0 0 0 0 0 0 0 0 0 0 0 )\nPoints( 0 1 2 3 )\nTransformEnd\nTransformEnd\n"),
        QStringLiteral("Points( 0 [ [ [ [ 1 + %1 ] ] ]\nUvar( $a [ $a / 0 ] )\nPoly( m 0 0 0 0 0 0 0 )\nMif( %2\n"),
        QStringLiteral("SenseBorder( : 1 )\nElevation( d d d )\nDrawTriList( 0 0 0 0 )\nVertexList( 0 1 )\n"
                       "CallLibObj( 0 )\nRotatedCall( :x 1e400 0 0 )\nLoadBitmap( 0 6 EF 0 0 0 ../../etc/passwd )\n"
                       "TexPoly( a 0 0 0 )\n"),
        calls,
        many,
        QStringLiteral(")))(((]]][[[;;;\n\"\n:\n%99999999999\nEnd16\nEndA\nArea16N\n"),
    };
}

// The main editor's content before the fuzzing of a window; its caret stands in the middle.
const std::string kMainText = "; before the caret\nMIDDLE of the line\n; after the caret\n";
constexpr int kMainCaret = 26; // inside "MIDDLE of the line"

} // namespace

class FieldFuzzTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;
    QStringList failures;
    QString where; // "TForm4 round 3"
    QStringList fileChoices;
    QTimer boxWatch;

    void fail(const QString& action, const QString& what)
    {
        failures << where + QStringLiteral(": ") + action + QStringLiteral(": ") + what;
    }

    void resetMainEditor()
    {
        TextPane* pane = MainPane();
        if (pane->utf8Text() != kMainText)
            pane->setUtf8Text(kMainText);
        pane->setCaretOffset(kMainCaret);
    }

    // Runs one action and checks what must hold after it.
    void act(QWidget* window, const QString& action, const std::function<void()>& f, bool mayWrite = false)
    {
        const std::string before = MainPane()->utf8Text();
        const int caret = MainPane()->caretOffset();
        const std::size_t boxes = Prompts().boxes.size();
        // A chooser or picker, should the action open one, is answered at random.
        Prompts().fileAnswers.clear();
        Prompts().fileAnswers.push_back(fileChoices[rng->below(int(fileChoices.size()))]);
        Prompts().colorAnswers.clear();
        if (rng->coin())
            Prompts().colorAnswers.push_back(QColor::fromRgb(QRgb(rng->next() & 0xFFFFFF)));
        else
            Prompts().colorAnswers.push_back(std::nullopt);
        try {
            f();
        } catch (const std::exception& e) {
            fail(action, QStringLiteral("an exception came out of a handler: ") + QString::fromUtf8(e.what()));
        } catch (...) {
            fail(action, QStringLiteral("an exception came out of a handler"));
        }
        QCoreApplication::processEvents();
        if (QWidget* modal = QApplication::activeModalWidget()) {
            fail(action, QStringLiteral("a box was left open: ") +
                             QString::fromLatin1(modal->metaObject()->className()) + QStringLiteral(" '") +
                             modal->windowTitle() + QLatin1Char('\''));
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->done(QDialog::Rejected);
            else
                modal->close();
        }
        for (std::size_t i = boxes; i < Prompts().boxes.size(); ++i)
            if (Prompts().boxes[i].isError && LooksInternal(Prompts().boxes[i].text))
                fail(action, QStringLiteral("an error box no user can read: ") + Shown(Prompts().boxes[i].text));
        const std::string after = MainPane()->utf8Text();
        if (after != before) {
            // Character offsets of the caret as bytes of the UTF-8 text.
            const std::size_t cut = QString::fromStdString(before).left(caret).toUtf8().size();
            const bool kept = after.size() >= before.size() && after.compare(0, cut, before, 0, cut) == 0 &&
                              after.compare(after.size() - (before.size() - cut), before.size() - cut, before, cut,
                                            std::string::npos) == 0;
            if (!mayWrite)
                fail(action, QStringLiteral("the main editor's text changed"));
            else if (!kept)
                fail(action, QStringLiteral("the text around the main editor's caret was not kept"));
            resetMainEditor();
        }
        if (!window->isVisible())
            ShowAndRaise(window);
    }

    void typeText(QWidget* target, QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        // The test keyboard has keys for printable ASCII only: anything else arrives as a paste.
        bool pasted = text.size() > 40 ||
                      std::any_of(text.begin(), text.end(), [](QChar c) { return c < QChar(0x20) || c > QChar(0x7E); });
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else if (pasted)
            edit->insert(text);
        else
            QTest::keyClicks(edit, text);
        Q_UNUSED(target);
    }

    void chooseIndex(QComboBox* combo, int target)
    {
        combo->setFocus();
        for (int steps = 0; combo->currentIndex() != target && steps <= combo->count() + 1; ++steps)
            QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }

    Random* rng = nullptr;

    // One round over the window's controls, in a random order.
    void round(QWidget* w)
    {
        static const QStringList nasty = NastyTexts();
        std::vector<std::pair<QString, std::function<void()>>> actions;
        std::vector<bool> writes;
        auto add = [&](QString name, std::function<void()> f, bool mayWrite = false) {
            actions.emplace_back(std::move(name), std::move(f));
            writes.push_back(mayWrite);
        };
        // A user sees one page of a tab widget at a time: pick one first.
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>())
            if (tabs->isVisibleTo(w) && tabs->count() > 0) {
                int page = rng->below(tabs->count());
                act(w, QStringLiteral("choose page %1 of %2").arg(page).arg(tabs->objectName()),
                    [tabs, page] { tabs->setCurrentIndex(page); });
            }
        auto usable = [w](QWidget* c) { return c->isVisibleTo(w) && c->isEnabled(); };

        for (QLineEdit* edit : w->findChildren<QLineEdit*>()) {
            if (qobject_cast<QComboBox*>(edit->parentWidget()) ||
                qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) || !usable(edit) || edit->isReadOnly())
                continue;
            const QString text = nasty[rng->below(int(nasty.size()))];
            add(QStringLiteral("type %1 into %2").arg(Shown(text), edit->objectName()),
                [this, w, edit = QPointer<QLineEdit>(edit), text] {
                    if (edit)
                        typeText(w, edit, text);
                });
        }
        for (QAbstractSpinBox* spin : w->findChildren<QAbstractSpinBox*>()) {
            if (!usable(spin) || spin->isReadOnly())
                continue;
            QString text = nasty[rng->below(int(nasty.size()))].left(20);
            add(QStringLiteral("type %1 into %2").arg(Shown(text), spin->objectName()),
                [spin = QPointer<QAbstractSpinBox>(spin), text] {
                    if (!spin)
                        return;
                    spin->setFocus();
                    spin->selectAll();
                    QTest::keyClick(spin, Qt::Key_Delete);
                    for (QChar c : text)
                        if (c >= QChar(0x20))
                            QTest::keyClicks(spin, QString(c));
                    QTest::keyClick(spin, Qt::Key_Enter);
                });
        }
        for (QComboBox* combo : w->findChildren<QComboBox*>()) {
            if (!usable(combo))
                continue;
            if (combo->count() > 0) {
                int target = rng->below(combo->count());
                add(QStringLiteral("choose entry %1 of %2").arg(target).arg(combo->objectName()),
                    [this, combo = QPointer<QComboBox>(combo), target] {
                        if (combo)
                            chooseIndex(combo, target);
                    });
            }
            if (combo->isEditable() && combo->lineEdit()) {
                const QString text = nasty[rng->below(int(nasty.size()))];
                add(QStringLiteral("type %1 into %2").arg(Shown(text), combo->objectName()),
                    [this, w, combo = QPointer<QComboBox>(combo), text] {
                        if (combo && combo->lineEdit())
                            typeText(w, combo->lineEdit(), text);
                    });
            }
        }
        for (QSlider* slider : w->findChildren<QSlider*>()) {
            if (!usable(slider))
                continue;
            QPointer<QSlider> s(slider);
            add(QStringLiteral("move %1 to its minimum").arg(slider->objectName()), [s] {
                if (s)
                    s->triggerAction(QAbstractSlider::SliderToMinimum);
            });
            add(QStringLiteral("move %1 to its maximum").arg(slider->objectName()), [s] {
                if (s)
                    s->triggerAction(QAbstractSlider::SliderToMaximum);
            });
            int value = rng->between(slider->minimum(), slider->maximum());
            add(QStringLiteral("move %1 to %2").arg(slider->objectName()).arg(value), [s, value] {
                if (!s)
                    return;
                s->setSliderPosition(value);
                s->triggerAction(QAbstractSlider::SliderMove);
            });
        }
        for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
            if (!usable(button) || Caption(button) == QLatin1String("Close") ||
                qobject_cast<QToolButton*>(button) != nullptr)
                continue;
            const bool toggle = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
            if (toggle && rng->coin())
                continue;
            add(
                QStringLiteral("click %1 \"%2\"").arg(button->objectName(), Caption(button)),
                [b = QPointer<QAbstractButton>(button)] {
                    if (b && b->isEnabled())
                        b->click();
                },
                WritesToSource(Caption(button)));
        }
        // Fisher-Yates with our own generator.
        for (int i = int(actions.size()) - 1; i > 0; --i) {
            int k = rng->below(i + 1);
            std::swap(actions[std::size_t(i)], actions[std::size_t(k)]);
            bool t = writes[std::size_t(i)];
            writes[std::size_t(i)] = writes[std::size_t(k)];
            writes[std::size_t(k)] = t;
        }
        for (std::size_t i = 0; i < actions.size(); ++i)
            act(w, actions[i].first, actions[i].second, writes[i]);
    }

private slots:
    void initTestCase()
    {
        main = StartProgram();
        // What a file chooser answers: cancel, a missing file, a folder, a file of every byte.
        QByteArray every;
        for (int b = 0; b < 256; ++b)
            every += char(b);
        every += "\r\n\n\r" + QByteArray(70000, 'x');
        PutFile(QStringLiteral("every byte.tap"), every);
        // A real picture and one that only says so by its name.
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(QStringLiteral("picture.bmp")));
        PutFile(QStringLiteral("not a picture.bmp"), every);
        const QDir here = QDir::current();
        fileChoices = {QString(),
                       here.absoluteFilePath(QStringLiteral("missing.tap")),
                       here.absolutePath(),
                       here.absoluteFilePath(QStringLiteral("every byte.tap")),
                       here.absoluteFilePath(QStringLiteral("picture.bmp")),
                       here.absoluteFilePath(QStringLiteral("not a picture.bmp"))};
        // A box shown past the prompter would wait for a click for ever: close it, and say so.
        connect(&boxWatch, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                fail(QStringLiteral("(during an action)"),
                     QStringLiteral("a box was shown past the prompter: ") + modal->windowTitle());
                if (auto* d = qobject_cast<QDialog*>(modal))
                    d->done(QDialog::Rejected);
                else
                    modal->close();
            }
        });
        boxWatch.start(20);
    }

    void everyWindow_data()
    {
        QTest::addColumn<QString>("window");
        for (const WindowEntry& entry : WindowTable())
            if (entry.create)
                QTest::newRow(entry.className) << QString::fromLatin1(entry.className);
    }
    void everyWindow()
    {
        QFETCH(QString, window);
        QWidget* w = FindWindow(window);
        QVERIFY2(w, qPrintable(window + QStringLiteral(" was not created")));
        Random random(kSeed ^ NameHash(window.toLatin1().constData()));
        rng = &random;
        failures.clear();
        Prompts().clear();
        resetMainEditor();
        QElapsedTimer clock;
        clock.start();
        ShowAndRaise(w);
        for (int r = 1; r <= kRounds && failures.size() < 20; ++r) {
            where = QStringLiteral("%1 round %2").arg(window).arg(r);
            round(w);
        }
        // Put away what the rounds opened, so the next window starts alone with the main window.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != main && top->isVisible())
                top->hide();
        rng = nullptr;
        qInfo("%s: %d rounds in %lld ms, %d boxes answered", qPrintable(window), kRounds,
              static_cast<long long>(clock.elapsed()), int(Prompts().boxes.size()));
        if (!failures.isEmpty())
            QFAIL(qPrintable(failures.mid(0, 8).join(QLatin1Char('\n'))));
    }

    // The geometry dock beside the main editor: over each source, its controls as above, and
    // nasty texts in its parameter table, clicks all over its picture, arrow keys and caret
    // moves. It reads and never writes: the main editor's text stays, no box shows.
    void geometryDock()
    {
        auto* dock = main->findChild<QDockWidget*>(QStringLiteral("GeometryDock"));
        QVERIFY(dock);
        Random random(kSeed ^ NameHash("GeometryDock"));
        rng = &random;
        failures.clear();
        Prompts().clear();
        static const QStringList nasty = NastyTexts();
        const QStringList sources = GeometrySources();
        ShowAndRaise(dock);
        for (int r = 1; r <= kRounds && failures.size() < 20; ++r) {
            where = QStringLiteral("GeometryDock round %1").arg(r);
            const QString source = sources[rng->below(int(sources.size()))];
            MainPane()->setText(source);
            MainPane()->setCursorPosition(rng->below(12), 0);
            QCoreApplication::processEvents();
            round(dock);
            auto* table = dock->findChild<QTableWidget*>(QStringLiteral("GeometryParameters"));
            QWidget* view = dock->findChild<QWidget*>(QStringLiteral("GeometryView"));
            QVERIFY(table && view);
            for (int k = 0; k < 4; ++k) {
                const int row = rng->below(table->rowCount());
                const QString text = nasty[rng->below(int(nasty.size()))].left(200);
                act(dock, QStringLiteral("type %1 for %%2").arg(Shown(text)).arg(row + 1), [table, row, text] {
                    table->setCurrentCell(row, 0);
                    table->editItem(table->item(row, 0));
                    if (auto* edit = table->findChild<QLineEdit*>()) {
                        edit->setText(text);
                        QTest::keyClick(edit, Qt::Key_Return);
                    }
                });
                const QPoint at(rng->below(view->width() + 1), rng->below(view->height() + 1));
                act(dock, QStringLiteral("click the picture at %1,%2").arg(at.x()).arg(at.y()),
                    [view, at] { QTest::mouseClick(view, Qt::LeftButton, {}, at); });
                const int line = rng->below(int(MainPane()->lines().size()) + 2);
                act(dock, QStringLiteral("caret to line %1").arg(line),
                    [line] { MainPane()->setCursorPosition(line, 0); });
                const Qt::Key key = rng->coin() ? Qt::Key_Left : Qt::Key_Up;
                act(dock, QStringLiteral("arrow key in the picture"), [view, key] { QTest::keyClick(view, key); });
            }
        }
        rng = nullptr;
        MainPane()->setUtf8Text(kMainText);
        if (!failures.isEmpty())
            QFAIL(qPrintable(failures.mid(0, 8).join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(FieldFuzzTest)
#include "fieldfuzz_dialog_test.moc"
