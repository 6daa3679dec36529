// The program's own file chooser never blocks: it tells file types by name, never by reading
// a file. Listing /proc and asking every entry's type (as the chooser's type column does)
// once made it read /proc/kmsg, which waits for kernel messages for ever when run as root.
// A watchdog ends the test with a failure instead of letting it hang.
#include "base/prompter.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace brelmont;

namespace {

// Ends the program with a message when the guarded part takes longer than `seconds`.
class Watchdog {
public:
    Watchdog(int seconds, const char* what)
        : thread_([this, seconds, what] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!done_cv_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
                  std::fprintf(stderr, "FAIL: %s did not return within %d s: the file chooser blocked\n", what,
                               seconds);
                  std::_Exit(1);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
    std::thread thread_;
};

} // namespace

class FileChooserTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The real dialogs, not a test stand-in.
        Prompter::install(nullptr);
    }

    void choosingAPathUnderProcReturnsAtOnce_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }
    void choosingAPathUnderProcReturnsAtOnce()
    {
        QFETCH(bool, save);
        int listed = 0;
        bool typesAsked = false;
        bool busy = false;
        // Acts on the chooser once it shows.
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || busy)
                return; // not shown yet, or this slot is already waiting below
            busy = true;
            if (typesAsked) {
                // Typed into the name field, as a user does.
                if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(QStringLiteral("/proc/version"));
                static_cast<QDialog*>(dialog)->accept();
                busy = false;
                return;
            }
            auto* model = dialog->findChild<QFileSystemModel*>();
            QElapsedTimer clock;
            clock.start();
            // Wait for the listing of /proc, as the user watches it fill.
            while (model && clock.elapsed() < 5000) {
                QModelIndex proc = model->index(QStringLiteral("/proc"));
                listed = model->rowCount(proc);
                if (listed > 20)
                    break;
                QTest::qWait(20);
            }
            if (model) {
                // What the type column shows for every entry, /proc/kmsg among them.
                QModelIndex proc = model->index(QStringLiteral("/proc"));
                for (int row = 0; row < model->rowCount(proc); ++row)
                    model->data(model->index(row, 2, proc), Qt::DisplayRole);
            }
            typesAsked = true;
            busy = false;
        });
        Prompter::FileRequest request;
        request.title = save ? QStringLiteral("Save as") : QStringLiteral("Open file");
        request.filter = QStringLiteral("All files|*.*");
        request.presetFolder = QStringLiteral("/proc");
        request.confirmOverwrite = false;
        QString chosen;
        QElapsedTimer clock;
        clock.start();
        poll.start();
        {
            Watchdog watchdog(20, "the file chooser on /proc");
            chosen = save ? Prompter::current().saveFileName(nullptr, request)
                          : Prompter::current().openFileName(nullptr, request);
        }
        poll.stop();
        QVERIFY2(listed > 20, "the chooser did not list /proc");
        QVERIFY(typesAsked);
        QCOMPARE(chosen, QStringLiteral("/proc/version"));
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed()) + QStringLiteral(" ms")));
    }
};

QTEST_MAIN(FileChooserTest)
#include "filechooser_dialog_test.moc"
