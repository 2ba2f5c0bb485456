/*
 * Unit tests for the shared helpers: application path and connection string, choosing the program
 * directory, where writable files go, reading the data source, trimming, SQL quoting, hex
 * decoding, GBK content coding, and TextSaver's save dialog. Each slot with a matching _data slot
 * runs once per table row. The application path is global state, so tests that set it reset it
 * with an empty path afterwards. RecordingPlatform stands in for the platform during its lifetime
 * and records beeps, save-dialog requests, queued dialog answers and messages, so the tests can
 * check them without a display.
 */
#include "data/GbkText.h"
#include "data/SaveText.h"
#include "data/uShare.h"
#include "support/RecordingPlatform.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class ShareTest : public QObject
{
    Q_OBJECT
private slots:
    void connectionString();
    void programDirectory_data();
    void programDirectory();
    void writtenFiles_data();
    void writtenFiles();
    void dataSource_data();
    void dataSource();
    void trimming_data();
    void trimming();
    void quoting_data();
    void quoting();
    void hexPairs_data();
    void hexPairs();
    void roundTrip_data();
    void roundTrip();
    void knownDecoding();
    void gbkCallsAreIndependent();
    void proposedName_data();
    void proposedName();
    void saveWritesGbkLines();
    void saveCancelledWritesNothing();
    void saveFailureIsSilent();
};

void ShareTest::connectionString()
{
    // The given path has no trailing slash, but GetAppPath adds one, and the connection string
    // puts dream.dll right after it.
    setAppPath(QStringLiteral("/opt/velmora"));
    QCOMPARE(GetAppPath(), QStringLiteral("/opt/velmora/"));
    QCOMPARE(GetConnStr(), QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/opt/velmora/dream.dll;"
                                          "Persist Security Info=True"));
    // An empty path falls back to the default directory, which must still end in a slash.
    setAppPath(QString());
    QVERIFY(GetAppPath().endsWith(QLatin1Char('/')));
}

void ShareTest::programDirectory_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");
    // Paths are relative to a temporary prefix. A dream.dll in bin marks the portable layout;
    // otherwise the answer is share/velmora/ beside bin.
    QTest::newRow("portable") << QStringList{"bin/dream.dll"} << "bin/";
    QTest::newRow("installed") << QStringList{"share/velmora/dream.dll"} << "share/velmora/";
    QTest::newRow("portable wins") << QStringList{"bin/dream.dll", "share/velmora/dream.dll"} << "bin/";
    // A broken portable copy reports its own missing database, not the installed one.
    QTest::newRow("directory named dream.dll") << QStringList{"bin/dream.dll/", "share/velmora/dream.dll"} << "bin/";
    // With no database anywhere, the installed folder is still chosen.
    QTest::newRow("neither") << QStringList{} << "share/velmora/";
}

void ShareTest::programDirectory()
{
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QTemporaryDir prefix;
    // bin is always created, because programDirFor is given that folder even when no file goes in
    // it.
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    for (const QString &file : files) {
        const QString path = prefix.filePath(file);
        // A trailing slash in the table asks for a directory of that name instead of an empty
        // file.
        if (file.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(path));
            continue;
        }
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile out(path);
        // Opening for writing creates an empty file; only its existence matters here.
        QVERIFY(out.open(QIODevice::WriteOnly));
    }
    QCOMPARE(programDirFor(prefix.filePath(QStringLiteral("bin"))), prefix.filePath(expected));
}

void ShareTest::writtenFiles_data()
{
    QTest::addColumn<bool>("portable");
    QTest::addColumn<bool>("beside");
    QTest::newRow("portable layout") << true << true;
    QTest::newRow("installed layout") << false << false;
}

void ShareTest::writtenFiles()
{
    QFETCH(bool, portable);
    QFETCH(bool, beside);
    QTemporaryDir programDir;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // The second argument forces portable or installed, whatever files the directory holds.
    setAppPath(programDir.path(), portable);
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QVERIFY(userFolder.startsWith(config.path() + QLatin1Char('/')));
    // Portable writes beside the program, installed writes into the user's config folder.
    QCOMPARE(writableFilePath(QStringLiteral("teler.dll")),
             (beside ? programDir.path() : userFolder) + QStringLiteral("/teler.dll"));
    setAppPath(QString());
    // This test program has no dream.dll beside it, so it counts as installed.
    QCOMPARE(GetAppPath(), programDirFor(QCoreApplication::applicationDirPath()));
    QCOMPARE(writableFilePath(QStringLiteral("x")), userFolder + QStringLiteral("/x"));
    // Unset so later tests use the normal config location again.
    qunsetenv("XDG_CONFIG_HOME");
}

void ShareTest::dataSource_data()
{
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("path");
    // The value runs from "Data Source=" to the next semicolon or the end. With no such key the
    // result is a null string.
    QTest::newRow("full") << QStringLiteral("Provider=X;Data Source=/a/b/dream.dll;Persist Security Info=True")
                          << QStringLiteral("/a/b/dream.dll");
    QTest::newRow("last") << QStringLiteral("Provider=X;Data Source=/a/dream.dll") << QStringLiteral("/a/dream.dll");
    QTest::newRow("none") << QStringLiteral("Provider=X") << QString();
}

void ShareTest::dataSource()
{
    QFETCH(QString, connection);
    QFETCH(QString, path);
    QCOMPARE(dataSourceOf(connection), path);
}

void ShareTest::trimming_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("blanks") << QStringLiteral("  蛇 ") << QStringLiteral("蛇");
    // Code units up to U+0020, tab, CR, LF and other control characters included, are stripped
    // from both ends.
    QTest::newRow("controls") << QStringLiteral("\t\r\n\x01蛇\x1f\x20") << QStringLiteral("蛇");
    QTest::newRow("inner kept") << QStringLiteral(" 白 蛇 ") << QStringLiteral("白 蛇");
    // U+3000 is above U+0020, so it is not trimmed even though it is whitespace.
    QTest::newRow("ideographic space kept") << QStringLiteral("\u3000蛇\u3000") << QStringLiteral("\u3000蛇\u3000");
    QTest::newRow("only blanks") << QStringLiteral(" \t ") << QString();
    // NUL is a control character too, so it is stripped.
    QTest::newRow("nul") << QString(QChar(0)) + QStringLiteral("a") << QStringLiteral("a");
}

void ShareTest::trimming()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(trimText(text), trimmed);
}

void ShareTest::quoting_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("literal");
    // The value goes inside single quotes and each embedded quote is doubled. "''" becomes 2 outer
    // quotes plus 4 inner ones, six in all.
    QTest::newRow("plain") << QStringLiteral("蛇") << QStringLiteral("'蛇'");
    QTest::newRow("empty") << QString() << QStringLiteral("''");
    QTest::newRow("one quote") << QStringLiteral("a'b") << QStringLiteral("'a''b'");
    QTest::newRow("injection") << QStringLiteral("x' or '1'='1") << QStringLiteral("'x'' or ''1''=''1'");
    QTest::newRow("only quotes") << QStringLiteral("''") << QStringLiteral("''''''");
}

void ShareTest::quoting()
{
    QFETCH(QString, value);
    QFETCH(QString, literal);
    QCOMPARE(quoted(value), literal);
}

void ShareTest::hexPairs_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("beeps");
    // Hex digits are read in pairs, either case. "41424" gives pairs 41 and 42, and the lone 4 is
    // dropped without a beep.
    QTest::newRow("upper") << QStringLiteral("C3CE") << QByteArray("\xC3\xCE") << 0;
    QTest::newRow("lower") << QStringLiteral("c3ce") << QByteArray("\xC3\xCE") << 0;
    QTest::newRow("odd length drops last") << QStringLiteral("41424") << QByteArray("AB") << 0;
    QTest::newRow("bad pair skipped") << QStringLiteral("41ZZ42") << QByteArray("AB") << 1;
    // "4G41" splits into "4G" and "41": the bad pair costs one beep and is skipped, and 41 gives
    // "A".
    QTest::newRow("half bad pair") << QStringLiteral("4G41") << QByteArray("A") << 1;
    QTest::newRow("all bad") << QStringLiteral("xxyy") << QByteArray() << 2;
    QTest::newRow("empty") << QString() << QByteArray() << 0;
    QTest::newRow("single char") << QStringLiteral("4") << QByteArray() << 0;
}

void ShareTest::hexPairs()
{
    QFETCH(QString, hex);
    QFETCH(QByteArray, bytes);
    QFETCH(int, beeps);
    // Created before the call so that the beeps HexToStr makes are counted.
    RecordingPlatform platform;
    QCOMPARE(HexToStr(hex), bytes);
    QCOMPARE(platform.beeps, beeps);
}

void ShareTest::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("chinese") << QStringLiteral("梦见蛇，主得财。");
    QTest::newRow("one byte") << QStringLiteral("A");
    QTest::newRow("two lines") << QStringLiteral("第一行\r\n第二行");
    // 2000 characters give 4000 GBK bytes, so the encoded text is 8000 hex digits.
    QTest::newRow("long") << QString(QStringLiteral("周公解梦")).repeated(500);
}

void ShareTest::roundTrip()
{
    QFETCH(QString, text);
    const QString encoded = EncodeContent(text, contentKey, contentRounds);
    // Each GBK byte becomes two hex digits.
    QCOMPARE(encoded.size(), toGbk(text).size() * 2);
    QCOMPARE(DecodeContent(encoded, contentKey, contentRounds), text);
    // Decoding accepts lowercase hex as well.
    QCOMPARE(DecodeContent(encoded.toLower(), contentKey, contentRounds), text);
}

void ShareTest::knownDecoding()
{
    // Worked by hand: key 0x1234, one round, bytes 01 02.
    // forward: b2 = (01 + 02) ^ 12 = 11; backward: b1 = (11 + 01) ^ 34 = 26.
    QCOMPARE(decodeContentBytes(QByteArray("\x01\x02"), 0x1234, 1), QByteArray("\x26\x11"));
    // Encoding with the same key and rounds undoes decoding.
    QCOMPARE(encodeContentBytes(QByteArray("\x26\x11"), 0x1234, 1), QByteArray("\x01\x02"));
    // A single byte comes back unchanged under the shipped key and rounds.
    QCOMPARE(decodeContentBytes(QByteArray("\x7F"), contentKey, contentRounds), QByteArray("\x7F"));
    RecordingPlatform platform;
    QCOMPARE(DecodeContent(QString(), contentKey, contentRounds), QString());
    // Neither empty input nor a lone digit forms a pair, so both decode to empty text without a
    // beep.
    QCOMPARE(DecodeContent(QStringLiteral("Z"), contentKey, contentRounds), QString());
    QCOMPARE(platform.beeps, 0);
}

void ShareTest::proposedName_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("proposed");
    // The title is trimmed. An empty title falls back to the previous name.
    QTest::newRow("title") << QString() << QStringLiteral(" 蛇 ") << QStringLiteral("蛇");
    QTest::newRow("no title keeps previous") << QStringLiteral("旧名") << QString() << QStringLiteral("旧名");
    QTest::newRow("nothing") << QString() << QString() << QString();
    // A name holding /, ? or | is replaced by the "*.txt" pattern, while : and " pass through.
    QTest::newRow("slash") << QString() << QStringLiteral("a/b") << QStringLiteral("*.txt");
    QTest::newRow("question") << QString() << QStringLiteral("谁?") << QStringLiteral("*.txt");
    QTest::newRow("pipe") << QString() << QStringLiteral("a|b") << QStringLiteral("*.txt");
    QTest::newRow("colon kept") << QString() << QStringLiteral("a:b") << QStringLiteral("a:b");
    QTest::newRow("quote kept") << QString() << QStringLiteral("a\"b") << QStringLiteral("a\"b");
    // The dialog remembers a full path, which holds separators.
    QTest::newRow("previous path") << QStringLiteral("/tmp/x") << QString() << QStringLiteral("*.txt");
}

void ShareTest::proposedName()
{
    QFETCH(QString, previous);
    QFETCH(QString, title);
    QFETCH(QString, proposed);
    QCOMPARE(TextSaver::proposedName(previous, title), proposed);
}

void ShareTest::gbkCallsAreIndependent()
{
    // One decoder serves every call: half a character at the end of one text
    // must not join the first byte of the next.
    const QByteArray snake = toGbk(QStringLiteral("蛇"));
    QCOMPARE(snake.size(), 2);
    // A trailing lead byte may decode to anything, but the "A" before it must survive.
    QCOMPARE(fromGbk(QByteArray("A") + snake.left(1)).left(1), QStringLiteral("A"));
    QCOMPARE(fromGbk(snake), QStringLiteral("蛇"));
    // A lone lead byte must never produce the whole character.
    QCOMPARE(fromGbk(snake.left(1)).contains(QStringLiteral("蛇")), false);
    QCOMPARE(fromGbk(QByteArray("B")), QStringLiteral("B"));
    QCOMPARE(fromGbk(QByteArray()), QString());
}

void ShareTest::saveWritesGbkLines()
{
    QTemporaryDir dir;
    RecordingPlatform platform;
    // Queued answers are handed out, one per save dialog, as the chosen path.
    platform.saveAnswers << dir.filePath(QStringLiteral("梦.txt"));
    TextSaver saver;
    // Every line, empty ones and the last included, is followed by CRLF and written in GBK.
    QVERIFY(saver.save(QStringLiteral("蛇"), {QStringLiteral("第一行"), QString(), QStringLiteral("末行")}));
    QCOMPARE(platform.saveRequests.size(), 1);
    QCOMPARE(platform.saveRequests[0].caption, QStringLiteral("保存"));
    QCOMPARE(platform.saveRequests[0].proposedName, QStringLiteral("蛇"));
    QCOMPARE(platform.saveRequests[0].filter, QStringLiteral("文本文件|*.txt"));
    // ".txt" is appended even though the chosen name already ends in it.
    QFile file(dir.filePath(QStringLiteral("梦.txt.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), toGbk(QStringLiteral("第一行\r\n\r\n末行\r\n")));

    // Without a title the remembered path is proposed, and its separators turn it into "*.txt".
    platform.saveAnswers << dir.filePath(QStringLiteral("empty"));
    // The second save proposes the full path remembered from the first.
    QVERIFY(saver.save(QString(), {}));
    QCOMPARE(platform.saveRequests[1].proposedName, QStringLiteral("*.txt"));
    // An empty list of lines still creates the file, with zero bytes.
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("empty.txt"))).size(), 0);
}

void ShareTest::saveCancelledWritesNothing()
{
    RecordingPlatform platform;
    TextSaver saver;
    // With no queued answer the dialog counts as cancelled: save returns false after exactly one
    // request.
    QVERIFY(!saver.save(QStringLiteral("蛇"), {QStringLiteral("x")}));
    QCOMPARE(platform.saveRequests.size(), 1);
    QVERIFY(platform.messages.isEmpty());
}

void ShareTest::saveFailureIsSilent()
{
    RecordingPlatform platform;
    // The folder does not exist, so the write fails. Save returns false and shows no message.
    platform.saveAnswers << QStringLiteral("/nonexistent-folder/x");
    TextSaver saver;
    QVERIFY(!saver.save(QStringLiteral("蛇"), {QStringLiteral("x")}));
    QVERIFY(platform.messages.isEmpty());
}

// Runs under QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(ShareTest)
#include "tst_share.moc"
