// "brelmont --check": the real program run on fixture files, with no display to talk to.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs the program with `arguments` in `folder`, with neither a display nor a platform set.
Run Check(const QString& folder, const QStringList& arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(BRELMONT_PROGRAM), QStringList{QStringLiteral("--check")} + arguments);
    Run r;
    if (!p.waitForFinished(30000))
        return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class CheckCommandTest : public QObject {
    Q_OBJECT

private slots:
    void statusAndLines_data()
    {
        QTest::addColumn<QByteArrayList>("files");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("errStart");
        const QByteArray clean = "; ok\r\nArea( 5 N51:28 E000:27 22 )\r\n:a\r\n  Jump( :a )\r\nEndA\r\n";
        const QByteArray faulty = "Area( 5 N51:28 E000:27 22 )\r\n  Jump( :b )\r\n  Jump( x )\r\nEndA\r\n";
        const QByteArray warned = "Area( 5 1 2 3 )\nEndA\nEndA\n";
        QTest::newRow("clean") << QByteArrayList{"a.sca", clean} << 0 << QString() << QString();
        const QString faultyOut = QStringLiteral("b.sca:2:9: error: Label :b is not defined in its Area block\n"
                                                 "b.sca:3:9: error: Jump parameter 1 must be a label (:name), \"x\" "
                                                 "given\n");
        QTest::newRow("errors") << QByteArrayList{"b.sca", faulty} << 1 << faultyOut << QString();
        QTest::newRow("warning_only") << QByteArrayList{"c.scm", warned} << 0
                                      << QStringLiteral("c.scm:3:1: warning: EndA closes no block: the last Area "
                                                        "block is already closed\n")
                                      << QString();
        QTest::newRow("several_files") << QByteArrayList{"a.sca", clean, "b.sca", faulty} << 1 << faultyOut
                                       << QString();
        QTest::newRow("unreadable_file") << QByteArrayList{"a.sca", clean, "-missing.sca", {}, "b.sca", faulty} << 2
                                         << faultyOut << QStringLiteral("brelmont: Cannot open file missing.sca");
        QTest::newRow("a_folder") << QByteArrayList{"-.", {}} << 2 << QString()
                                  << QStringLiteral("brelmont: Cannot open file .");
        QTest::newRow("lone_carriage_returns")
            << QByteArrayList{"d.sca", "Area( 5 1 2 3 )\r  Jump( x )\rEndA\r"} << 1
            << QStringLiteral("d.sca:2:9: error: Jump parameter 1 must be a label (:name), \"x\" given\n") << QString();
        // A file of a megabyte or more is looked through for lone CRs beside its check.
        {
            QByteArray lone, loneOut;
            for (int i = 0; i < 40000; ++i) {
                lone += "Area( 5 1 2 3 )\r  Jump( x )\rEndA\r";
                loneOut += "e.sca:" + QByteArray::number(3 * i + 2) +
                           ":9: error: Jump parameter 1 must be a label (:name), \"x\" given\n";
            }
            QTest::newRow("lone_carriage_returns_in_a_large_file")
                << QByteArrayList{"e.sca", lone} << 1 << QString::fromUtf8(loneOut) << QString();
            QByteArray crlf;
            for (int i = 0; i < 30000; ++i)
                crlf += clean;
            // One lone CR, near the end: the Jump after it stands on a line of its own.
            crlf += "Return\r  Jump( x )\r\n";
            QTest::newRow("one_lone_carriage_return_in_a_large_file")
                << QByteArrayList{"f.sca", crlf} << 1
                << QStringLiteral("f.sca:150002:9: error: Jump parameter 1 must be a label (:name), \"x\" given\n")
                << QString();
        }
        // A file of several megabytes is read in pieces on threads: a fault at its start and one
        // at its end are found on their lines.
        {
            QByteArray pieces = "Jump( y )\r\n";
            for (int i = 0; i < 45000; ++i)
                pieces += clean;
            pieces += "  Jump( x )\r\n";
            QTest::newRow("large_file_read_in_pieces")
                << QByteArrayList{"g.sca", pieces} << 1
                << QStringLiteral("g.sca:1:7: error: Jump parameter 1 must be a label (:name), \"y\" given\n"
                                  "g.sca:225002:9: error: Jump parameter 1 must be a label (:name), \"x\" given\n")
                << QString();
        }
        QTest::newRow("no_file") << QByteArrayList{} << 2 << QString()
                                 << QStringLiteral("brelmont: --check needs at least one FILE.");
    }
    void statusAndLines()
    {
        QFETCH(QByteArrayList, files);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, errStart);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList names;
        // Pairs of name and content; a name starting with "-" is passed but not written.
        for (qsizetype i = 0; i + 1 < files.size(); i += 2) {
            QString name = QString::fromUtf8(files[i]);
            if (name.startsWith(QLatin1Char('-'))) {
                names << name.mid(1);
                continue;
            }
            Write(dir.filePath(name), files[i + 1]);
            names << name;
        }
        const Run r = Check(dir.path(), names);
        QCOMPARE(r.status, status);
        QCOMPARE(r.out, out);
        QVERIFY2(r.err.startsWith(errStart), qPrintable(r.err));
        if (errStart.isEmpty())
            QCOMPARE(r.err, QString());
    }

    // Short of memory (a limit on the address space), the threads of a large file's check
    // cannot all be had, or its buffers not: the file is then checked on one thread, or the
    // command says it cannot check it. It never ends by a signal.
    void shortOfMemoryEndsWithAStatus()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer needs more address space than any limit here");
#else
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QByteArray big;
        for (int i = 0; i < 40000; ++i)
            big += "Area( 5 1 2 3 )\r\n  Jump( x )\r\nEndA\r\n";
        Write(dir.filePath(QStringLiteral("big.sca")), big);
        for (int megabytes : {100, 150, 200, 300, 600}) {
            QProcess p;
            p.setWorkingDirectory(dir.path());
            p.setStandardOutputFile(QProcess::nullDevice());
            p.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("ulimit -c 0; ulimit -v %1; exec \"$0\" --check big.sca").arg(megabytes * 1024),
                     QStringLiteral(BRELMONT_PROGRAM)});
            QVERIFY(p.waitForFinished(60000));
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            const QString err = QString::fromUtf8(p.readAllStandardError());
            // 1: checked, its errors found; 2: it could not be read or checked, and says so.
            QVERIFY2(p.exitCode() == 1 || (p.exitCode() == 2 && err.startsWith(QStringLiteral("brelmont: "))),
                     qPrintable(QStringLiteral("%1 MB: status %2, %3").arg(megabytes).arg(p.exitCode()).arg(err)));
        }
#endif
    }

    void checkMustComeFirst()
    {
        QTemporaryDir dir;
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(BRELMONT_PROGRAM), {QStringLiteral("a.sca"), QStringLiteral("--check")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(QString::fromUtf8(p.readAllStandardError())
                    .contains(QStringLiteral("brelmont: --check must be the first argument.")));
    }
};

QTEST_GUILESS_MAIN(CheckCommandTest)
#include "checkcommand_test.moc"
