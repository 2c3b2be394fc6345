#include "base/CancellationError.h"
#include "base/DiagnosticLog.h"
#include "base/LogCategories.h"
#include "support/DriveBuilder.h"
#include "support/IsolatedHome.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

class TestDiagnosticLog : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private Q_SLOTS:
    void initTestCase() { DiagnosticLog::install(dir_.filePath(QStringLiteral("state/Keelhold"))); }

    // Warnings and errors, each with its floor; debug lines stay out; the
    // file is the user's alone.
    void warningsAndErrorsAreKept()
    {
        qCDebug(lcDrive) << "a debug line";
        qCWarning(lcDrive) << "a clip could not be read";
        qCCritical(lcVault) << "the manifest could not be written";
        const QString log = QString::fromUtf8(DriveBuilder::readQuietly(DiagnosticLog::filePath()));
        QVERIFY(log.contains(QStringLiteral(" warning keelhold.drive: a clip could not be read\n")));
        QVERIFY(log.contains(QStringLiteral(" error keelhold.vault: the manifest could not be written\n")));
        QVERIFY(!log.contains(QStringLiteral("a debug line")));
        QCOMPARE(QFileInfo(DiagnosticLog::filePath()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
        QCOMPARE(DiagnosticLog::lastLines(1).size(), 1);
        QVERIFY(DiagnosticLog::lastLines(1).first().endsWith(QStringLiteral("the manifest could not be written")));
    }

    // Nothing a user sends gives away a sign-in or their home folder's name.
    void tokensAndHomeAreRedacted_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        const QString jwt = QStringLiteral("eyJhbGciOiJSUzI1NiJ9.eyJzdWIiOiIxMjM0In0.c2lnbmF0dXJl");
        QTest::newRow("a bare JWT") << QStringLiteral("got ") + jwt << QStringLiteral("got [token]");
        QTest::newRow("a bearer header") << QStringLiteral("Authorization: Bearer abc.def-123")
                                         << QStringLiteral("Authorization: Bearer [token]");
        QTest::newRow("a JSON field") << QStringLiteral("{\"refresh_token\": \"rt-77x\", \"n\": 1}")
                                      << QStringLiteral("{\"refresh_token\": \"[token]\", \"n\": 1}");
        QTest::newRow("a query") << QStringLiteral("https://host/cb?code=NA_123&state=s")
                                 << QStringLiteral("https://host/cb?code=[token]&state=s");
        QTest::newRow("a drive") << QStringLiteral("/media/TESLA/TeslaCam") << QStringLiteral("/media/TESLA/TeslaCam");
    }

    void tokensAndHomeAreRedacted()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(DiagnosticLog::redacted(line), expected);
        qCWarning(lcBase).noquote() << line;
        QVERIFY(QString::fromUtf8(DriveBuilder::readQuietly(DiagnosticLog::filePath())).contains(expected));
    }

    // A catch-all handler says what it caught; a cancellation is no error.
    void caughtErrorsAreLoggedButNotCancellations()
    {
        for (const std::exception_ptr &error : {std::make_exception_ptr(std::runtime_error("the index could not be parsed")),
                                                std::make_exception_ptr(CancellationError())}) {
            try {
                std::rethrow_exception(error);
            } catch (...) {
                KEELHOLD_LOG_CAUGHT(lcVault);
            }
        }
        const QStringList last = DiagnosticLog::lastLines(1);
        QCOMPARE(last.size(), 1);
        QVERIFY2(last.first().endsWith(QStringLiteral("warning keelhold.vault: caught: the index could not be parsed")),
                 qPrintable(last.first()));
    }

    // Past its size the file starts again, the older lines kept one step back.
    void rotatesAndKeepsTheLastLines()
    {
        const QString line(200, QLatin1Char('x'));
        for (qint64 written = 0; written < DiagnosticLog::rotateAt + 10000; written += line.size() + 40)
            qCWarning(lcMedia).noquote() << line;
        qCWarning(lcMedia) << "the newest";
        QVERIFY(QFileInfo::exists(DiagnosticLog::filePath() + QStringLiteral(".1")));
        QVERIFY(QFileInfo(DiagnosticLog::filePath()).size() < DiagnosticLog::rotateAt);
        const QStringList last = DiagnosticLog::lastLines(30);
        QCOMPARE(last.size(), 30);
        QVERIFY(last.last().endsWith(QStringLiteral("the newest")));
    }
};

KEELHOLD_ISOLATED_TEST_MAIN(TestDiagnosticLog)
#include "tst_diagnosticlog.moc"
