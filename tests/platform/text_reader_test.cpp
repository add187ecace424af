/*
 * Reads small texts through TextReader and compares the lines that come out, first from bytes in
 * memory, then from files on disk. fromBytes() gives a reader at once, while open() gives a result
 * that tests false when the path can't be read as a report. A reader keeps a position that
 * readLine() moves on and seek() sets, and lineCount() doesn't depend on it.
 */
#include "platform/text_reader.h"

#include <gtest/gtest.h>

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "test_files.h"

using namespace kvr;

TEST(TextReader, SplitsOnLineFeedAndDropsCarriageReturns) {
    TextReader reader = TextReader::fromBytes("one\r\ntwo\n\nfour");
    EXPECT_EQ(reader.lineCount(), 4);
    EXPECT_EQ(reader.readLine(), "one");
    EXPECT_EQ(reader.readLine(), "two");
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_EQ(reader.readLine(), "four");
    EXPECT_TRUE(reader.atEnd());
    // Past the end a read gives an empty string, just as an empty line does; atEnd() tells the two
    // apart.
    EXPECT_EQ(reader.readLine(), "");
}

// Lines are cut from the text as they are read; the line ends decide them all.
TEST(TextReader, LineEndsMakeTheLines) {
    const struct {
        QByteArray text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"\r\n", {""}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"a\r\r\nb\r", {"a\r", "b"}},
        {"\n\nc", {"", "", "c"}},
    };
    // A line feed ends a line and opens none after it: "a\n" is one line, "a\n\n" two. One
    // carriage return goes with each line end or the end of the text, so "a\r\r\nb\r" gives "a\r"
    // and "b".
    for (const auto& c : cases) {
        TextReader reader = TextReader::fromBytes(c.text);
        QStringList lines;
        while (!reader.atEnd()) lines << reader.readLine();
        EXPECT_EQ(lines, c.lines) << c.text.toStdString();
        EXPECT_EQ(reader.lineCount(), c.lines.size());
        if (c.lines.isEmpty()) continue;
        // Line numbers start at 0. A text without lines is passed over above, as it would seek to
        // -1.
        reader.seek(reader.lineCount() - 1);
        EXPECT_EQ(reader.readLine(), c.lines.last());
    }
}

TEST(TextReader, DecodesUtf8ElseWindows1252WithoutLosingBytes) {
    EXPECT_EQ(TextReader::fromBytes("\xC2\xB5g/L").readLine(), QString::fromUtf8("\xC2\xB5g/L"));
    // A lone B5 is not valid UTF-8, so the whole text is taken as Windows-1252: 80 becomes the
    // euro sign, and 81, which has no character there, becomes U+0081.
    EXPECT_EQ(TextReader::fromBytes("\xB5g \x80 \x81").readLine(),
              QString::fromUtf8("\xC2\xB5g \xE2\x82\xAC \xC2\x81"));
}

TEST(TextReader, KeepsLongLinesWholeAndTheLinesAfterThem) {
    const QByteArray longLine(5000, 'x');
    TextReader reader = TextReader::fromBytes(longLine + "\nnext\n");
    EXPECT_EQ(reader.readLine().size(), 5000);
    EXPECT_EQ(reader.readLine(), "next");
    EXPECT_TRUE(reader.atEnd());
}

TEST(TextReader, OpenFailsForMissingFilesFoldersAndDevices) {
    TestFolder folder;
    EXPECT_FALSE(TextReader::open(folder.path("missing.prn")));
    EXPECT_FALSE(TextReader::open(folder.folder()));
#ifdef Q_OS_UNIX
    // Read whole, /dev/zero never ends.
    EXPECT_FALSE(TextReader::open("/dev/zero"));
    // A pipe nobody writes to is refused at once, not waited on.
    const QString pipe = folder.path("pipe.prn");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_FALSE(TextReader::open(pipe));
    // A link is followed: to a folder it is refused, to a report it is read.
    const QString toFolder = folder.path("folder.prn");
    ASSERT_TRUE(QFile::link(folder.folder(), toFolder));
    EXPECT_FALSE(TextReader::open(toFolder));
    const QString toReport = folder.path("report.prn");
    ASSERT_TRUE(QFile::link(folder.write("two.prn", "one\ntwo\n"), toReport));
    EXPECT_EQ(TextReader::open(toReport)->lineCount(), 2);
#endif
    EXPECT_FALSE(TextReader::open(""));
    EXPECT_EQ(TextReader::open(folder.write("empty.prn", ""))->lineCount(), 0);
}
