/*
 * Checks that a batch survives the way to disk and back: what is saved is restored equal, and
 * saving it again gives the same bytes. Where a test needs a whole batch, makeBatch builds it with
 * reports that are real files in a TestFolder, because restoring refuses a report that does not
 * exist. The refusal tests feed hand-written texts to ReadBatch instead. ScriptedUi collects the
 * messages, so a test can hold a refusal to its exact title and text.
 */
#include "data/batch_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>

#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {
const BatchDialogNames kNames = {"Form II dialog, field ",  "Form IV comment, line ",
                                 "Form V dialog, field ",   "Form VI dialog, field ",
                                 "Form VII dialog, field ", "Form VIII dialog, field "};
}  // namespace

namespace {

constexpr char kAborted[] = ".\nRestore will be aborted";

QByteArray readAll(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray batchText(const DataFileSet& set, const BatchDialogLines& dialogs) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteBatch(buffer, set, dialogs);
    return buffer.data();
}

// Header fields get distinct texts such as "h2-5", so one read into the wrong place shows up. With
// no TICs the list stays unset instead of empty, because ReadBatch restores a TIC count of 0 as no
// list and the comparison would tell the two apart.
SampleRecord record(const QString& path, int number, int tics) {
    SampleRecord r;
    r.fileName = path;
    r.compoundCount = 60 + number;
    for (int h = 0; h < kHeaderFieldCount; ++h)
        r.headerFields[h] = QString("h%1-%2").arg(number).arg(h);
    // The blanks at both ends must come back too: a reader that trimmed header fields would fail
    // the round trip.
    r.field(labName) = " spaced ";
    r.field(dateReceived) = kUnfilledDate;
    if (tics > 0) {
        r.ticList.emplace();
        for (int t = 0; t < tics; ++t)
            r.ticList->push_back({{"cas", "name " + QString::number(t), "5.1", "12", "J"}});
    }
    return r;
}

struct Batch {
    DataFileSet set;
    BatchDialogLines dialogs;
};

struct Shape {
    const char* name;
    bool labBlank;
    int reports;
    bool sampleList;
    int flags;
    bool unknownDialogLines;
};

// Reports exist in the folder; their content does not matter to a batch.
Batch makeBatch(const TestFolder& folder, const Shape& shape) {
    Batch b;
    b.set.LibFileEdit = "voa.lib";
    b.set.SurrFileEdit = "voa.is";
    b.set.CalFileEdit = "voa0415.cal";
    if (shape.labBlank) b.set.LabBlankEdit = folder.write("vblk01.prn", "x");
    // Three digits keep the names in sorted order, s002 before s010, since ReadBatch sorts the
    // reports and expectSameSet compares the lists in order.
    for (int i = 0; i < shape.reports; ++i)
        b.set.QFilesList << folder.write(QString("s%1.prn").arg(i, 3, 10, QChar('0')), "x");
    b.set.CalibEdit = folder.write("init.cal", "x");
    b.set.CheckCalEdit = folder.write("cont.check", "x");
    if (shape.sampleList) {
        b.set.sampleList.emplace();
        if (shape.labBlank) b.set.sampleList->push_back(record(b.set.LabBlankEdit, 0, 0));
        // The TIC counts go 1, 2, 0, 1 and so on, so records with and without a TIC list stand
        // next to each other.
        for (int i = 0; i < shape.reports; ++i)
            b.set.sampleList->push_back(record(b.set.QFilesList[i], i + 1, (i + 1) % 3));
    }
    for (int k = 0; k < shape.flags; ++k) b.set.blankDetected.push_back(k % 3 == 0 ? 1 : 0);
    b.dialogs.setFields(0, {"ranges.txt", "2"});
    b.dialogs.setFields(1, {"first", "", "third"});
    b.dialogs.setFields(3, {"04/15/2009 08:00", kUnfilledDate, "std01.txt"});
    if (shape.unknownDialogLines) {
        b.dialogs.setLine(2, "a later;version; writes;this");
        b.dialogs.setLine(4, "   ");
    }
    return b;
}

void expectSameSet(const DataFileSet& a, const DataFileSet& b) {
    EXPECT_EQ(a.LibFileEdit, b.LibFileEdit);
    EXPECT_EQ(a.SurrFileEdit, b.SurrFileEdit);
    EXPECT_EQ(a.CalFileEdit, b.CalFileEdit);
    EXPECT_EQ(a.LabBlankEdit, b.LabBlankEdit);
    EXPECT_EQ(a.QFilesList, b.QFilesList);
    EXPECT_EQ(a.CalibEdit, b.CalibEdit);
    EXPECT_EQ(a.CheckCalEdit, b.CheckCalEdit);
    EXPECT_EQ(a.blankDetected, b.blankDetected);
    // Past this check both lists exist or neither does, and the sizes must match before the loop
    // indexes both. A failing ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(a.sampleList.has_value(), b.sampleList.has_value());
    if (!a.sampleList) return;
    ASSERT_EQ(a.sampleList->size(), b.sampleList->size());
    for (size_t i = 0; i < a.sampleList->size(); ++i) {
        const SampleRecord& x = (*a.sampleList)[i];
        const SampleRecord& y = (*b.sampleList)[i];
        EXPECT_EQ(x.fileName, y.fileName);
        EXPECT_EQ(x.compoundCount, y.compoundCount);
        EXPECT_EQ(x.headerFields, y.headerFields);
        EXPECT_EQ(x.ticList, y.ticList) << "sample " << i;
    }
}

}  // namespace

// A semicolon ends a field, but the last field may go without: "a;b" gives two fields just as "a;
// b;" does, while ";" gives one empty field and "" none. Blanks belong to the field. The line
// itself must stay as it was set, or saving a restored batch could change its file.
TEST(BatchDialogLines, KeepsFieldsAndLinesApart) {
    struct Case {
        QString line;
        QStringList fields;
    };
    const Case cases[] = {{"a; b;", {"a", " b"}},
                          {"a;b", {"a", "b"}},
                          {"", {}},
                          {";", {""}},
                          {"a;;c;", {"a", "", "c"}}};
    for (const Case& c : cases) {
        BatchDialogLines lines;
        lines.setLine(4, c.line);
        EXPECT_EQ(lines.fields(4), c.fields) << c.line.toStdString();
        EXPECT_EQ(lines.line(4), c.line);
    }
    BatchDialogLines lines;
    lines.setFields(5, {"x", "", "3"});
    EXPECT_EQ(lines.line(5), "x;;3;");
    lines.setFields(1, {"one", "", "two"});
    EXPECT_EQ(lines.line(1), "one;;two;");
    EXPECT_TRUE(lines.isBlank(2));
}

TEST(WriteBatch, WritesTheLineLayout) {
    TestFolder folder;
    Batch b = makeBatch(folder, {"", true, 1, true, 2, false});
    b.set.sampleList->at(1).ticList =
        std::vector<TicEntry>{{{"75-09-2", "Unknown 1", "4.2", "10", "J"}}};
    const QString p = folder.folder() + "/";
    QString header0, header1;
    for (int h = 0; h < kHeaderFieldCount; ++h) {
        header0 += b.set.sampleList->at(0).headerFields[h] + ";";
        header1 += b.set.sampleList->at(1).headerFields[h] + ";";
    }
    const QString expected =
        "KVRForms\nvoa.lib\nvoa.is\nvoa0415.cal\n" + p + "vblk01.prn\n1\n" + p + "s000.prn\n" + p +
        "init.cal\n" + p + "cont.check\n2\n" + p + "vblk01.prn;60;\n" + header0 + "\n0\n" + p +
        "s000.prn;61;\n" + header1 +
        "\n1\n75-09-2;Unknown 1;4.2;10;J;\n2\n1;0;\n"
        "ranges.txt;2;\nfirst;;third;\n\n04/15/2009 08:00;  /  /       :  ;std01.txt;\n\n\n";
    EXPECT_EQ(QString::fromUtf8(batchText(b.set, b.dialogs)), expected);
}

TEST(BatchFile, SaveRestoreSaveGivesTheSameFile) {
    const Shape shapes[] = {
        {"lab blank, 120 reports, TICs, flags", true, 120, true, 60, false},
        {"no lab blank, F = 0, unknown dialog lines", false, 3, true, 0, true},
        {"reports without a sample list", true, 2, false, 4, true},
        {"nothing loaded", false, 0, false, 0, false},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        TestFolder folder;
        ScriptedUi ui;
        const Batch b = makeBatch(folder, shape);
        const QString first = folder.path("first.kvf"), second = folder.path("second.kvf");
        ASSERT_TRUE(SaveBatchFile(first, b.set, b.dialogs, kNames, ui));

        const auto restored = ReadBatch(first, ui);
        ASSERT_TRUE(restored.has_value());
        EXPECT_TRUE(ui.messages.empty());
        // The contents are compared as well as the bytes: a part dropped by the first save would
        // be missing from both files, and these would still be equal.
        expectSameSet(restored->files, b.set);
        EXPECT_EQ(restored->dialogs, b.dialogs);

        ASSERT_TRUE(SaveBatchFile(second, restored->files, restored->dialogs, kNames, ui));
        EXPECT_EQ(readAll(second), readAll(first));
    }
}

TEST(ReadBatch, RestoresAsTheLayoutSays) {
    TestFolder folder;
    folder.write("reports/a.prn", "x");
    folder.write("B.PRN", "x");
    folder.write("ab", "x");
    const QString f = folder.folder() + "/";
    const QString samples = "1\nreports/a.prn;12;\nZRT1;;\n0\n";
    const QString form6Filled = "04/15/2009 08:00;04/15/2009 12:00;s1;s2;s3;s4;s5;\n";
    struct Case {
        const char* name;
        QString tail;  // from the lab blank line on
        std::function<void(const BatchContents&)> check;
    };
    const Case cases[] = {
        {"F = 0: the empty flags line is consumed", "\n0\n\n\n0\n0\n\nwater.txt;3;\n\n\n\n\n\n",
         [](const BatchContents& c) {
             EXPECT_TRUE(c.files.blankDetected.empty());
             EXPECT_EQ(c.dialogs.fields(0), (QStringList{"water.txt", "3"}));
         }},
        {"S = 0 names reports but gives no sample list",
         "\n1\nreports/a.prn\n\n\n0\n0\n\n\n\n\n\n\n\n",
         [&](const BatchContents& c) {
             EXPECT_EQ(c.files.QFilesList, QStringList{f + "reports/a.prn"});
             EXPECT_FALSE(c.files.sampleList.has_value());
         }},
        {"relative, Windows and two-character paths resolve from the batch folder",
         "ab\n2\nreports\\a.prn\nC:\\DATA\\b.prn\n\n\n" + samples + "0\n\n\n\n\n\n\n\n",
         [&](const BatchContents& c) {
             EXPECT_EQ(c.files.LabBlankEdit, f + "ab");
             // Backslashes are read as slashes, and C:\DATA\b.prn is found by its last part beside
             // the batch, where B.PRN matches without regard to case. The list comes back sorted,
             // so B.PRN stands first although the batch names it second.
             EXPECT_EQ(c.files.QFilesList, (QStringList{f + "B.PRN", f + "reports/a.prn"}));
             EXPECT_EQ(c.files.sampleList->front().fileName, f + "reports/a.prn");
         }},
        {"reports out of order are sorted, and their records move with them",
         "\n2\nreports/a.prn\nab\n\n\n2\nreports/a.prn;12;\nZRTA;;\n0\nab;5;\nZRTB;;\n0\n"
         "0\n\n\n\n\n\n\n\n",
         [&](const BatchContents& c) {
             EXPECT_EQ(c.files.QFilesList, (QStringList{f + "ab", f + "reports/a.prn"}));
             // Sorting the paths alone would leave ZRTA beside the wrong report: the record read
             // second belongs to ab and has to come first with it.
             EXPECT_EQ(c.files.sampleList->at(0).field(zrtSampleNo), "ZRTB");
             EXPECT_EQ(c.files.sampleList->at(1).fileName, f + "reports/a.prn");
         }},
        {"short lines give empty fields, flags begin with 1",
         "\n0\n\n\n" + samples + "4\n1;0;1x;\n\n\n\n" + form6Filled + "\n\n",
         [](const BatchContents& c) {
             const SampleRecord& r = c.files.sampleList->front();
             EXPECT_EQ(r.compoundCount, 12);
             EXPECT_EQ(r.field(zrtSampleNo), "ZRT1");
             EXPECT_EQ(r.field(matrix), "");
             EXPECT_FALSE(r.ticList.has_value());
             // Four flags are announced but the line has three: 1 and 0 count as they stand, 1x
             // counts as 1 because it begins with 1, and the absent fourth becomes 0.
             EXPECT_EQ(c.files.blankDetected, (std::vector<char>{1, 0, 1, 0}));
             EXPECT_EQ(c.dialogs.fields(3).size(), 7);
         }},
        {"a Form IV comment of three lines, the second empty",
         "\n0\n\n\n0\n0\n\n\none;;three;\n\n\n\n\n",
         [](const BatchContents& c) {
             EXPECT_EQ(c.dialogs.fields(1), (QStringList{"one", "", "three"}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUi ui;
        const QString path = folder.write("b.kvf", ("KVRForms\nlib\nis\ncal\n" + c.tail).toUtf8());
        const auto restored = ReadBatch(path, ui);
        ASSERT_TRUE(restored.has_value())
            << (ui.messages.empty() ? "" : ui.messages[0].text.toStdString());
        c.check(*restored);
    }
}

// A flag count may exceed the flags in its line, as 4 for three does in RestoresAsTheLayoutSays,
// but not without bound: 2000000000 for a single flag is refused.
TEST(ReadBatch, RefusesWithTheMessageOfTheFirstFault) {
    TestFolder folder;
    folder.write("a.prn", "x");
    const QString missing = folder.path("gone.prn");
    struct Case {
        const char* name;
        QString text;
        QString title;
        QString message;  // the batch path is put in for %1
    };
    // A flag count of 0, its empty flags line and six empty dialog lines: a complete end, so a
    // case that uses it is refused only for the fault placed before it.
    const QString tail = "0\n\n\n\n\n\n\n\n";
    const Case cases[] = {
        {"marker in capitals", "KVRFORMS\n", "Improper File Type",
         "%1 is not a\nKVRForm saved file."},
        {"other text", "Batch\n", "Improper File Type", "%1 is not a\nKVRForm saved file."},
        {"empty file", "", "Improper File Type", "%1 is not a\nKVRForm saved file."},
        {"N of x", "KVRForms\nl\ni\nc\n\nx\n", "File Not Found",
         QString("x does not read properly") + kAborted},
        {"negative S", "KVRForms\nl\ni\nc\n\n0\n\n\n-1\n", "File Not Found",
         QString("-1 does not read properly") + kAborted},
        {"missing report", "KVRForms\nl\ni\nc\n\n2\na.prn\n" + missing + "\n\n\n0\n" + tail,
         "File Not Found", missing + " does not exist" + kAborted},
        {"missing check calibration", "KVRForms\nl\ni\nc\n\n0\n\nC:\\gone.check\n0\n" + tail,
         "File Not Found", QString("C:\\gone.check does not exist") + kAborted},
        {"compound count of x", "KVRForms\nl\ni\nc\n\n0\n\n\n1\na.prn;x;\n;\n0\n" + tail, "Error",
         "'x' is not a valid integer value"},
        {"compound count beyond any report",
         "KVRForms\nl\ni\nc\n\n0\n\n\n1\na.prn;700;\n;\n0\n" + tail, "File Not Found",
         QString("700 does not read properly") + kAborted},
        {"TIC count of x", "KVRForms\nl\ni\nc\n\n0\n\n\n1\na.prn;1;\n;\nx\n" + tail, "Error",
         "'x' is not a valid integer value"},
        {"flag count of -2", "KVRForms\nl\ni\nc\n\n0\n\n\n0\n-2\n\n\n\n\n\n\n\n", "File Not Found",
         QString("-2 does not read properly") + kAborted},
        {"flag count far beyond its line",
         "KVRForms\nl\ni\nc\n\n0\n\n\n0\n2000000000\n1;\n\n\n\n\n\n\n", "File Not Found",
         QString("2000000000 does not read properly") + kAborted},
        {"ends in the dialog lines", "KVRForms\nl\ni\nc\n\n0\n\n\n0\n0\n\n\n\n", "Incomplete File",
         QString("%1 ends early") + kAborted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUi ui;
        const QString path = folder.write("b.kvf", c.text.toUtf8());
        EXPECT_FALSE(ReadBatch(path, ui).has_value());
        // The title depends on the place as well as the fault: an x for the report count is "File
        // Not Found", an x for a compound or TIC count is "Error", and a compound count of 700,
        // which is a number but too large, is "File Not Found" again.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, c.title);
        // replace leaves a message without %1 as it is, where arg would warn of a missing
        // placeholder.
        EXPECT_EQ(ui.messages[0].text, QString(c.message).replace("%1", path));
    }
}

TEST(ReadBatch, ImproperFileNamesTheFullPath) {
    TestFolder folder;
    folder.write("b.kvf", "Batch\n");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.folder()));
    ScriptedUi ui;
    EXPECT_FALSE(ReadBatch("b.kvf", ui).has_value());
    // Set back before the assertions that follow: a failing ASSERT returns at once and would leave
    // later tests in this folder.
    QDir::setCurrent(before);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QFileInfo(folder.path("b.kvf")).absoluteFilePath() +
                                       " is not a\nKVRForm saved file.");
}

TEST(ReadBatch, TruncatedAtEveryLineNeverRestores) {
    TestFolder folder;
    Batch b = makeBatch(folder, {"", true, 3, true, 5, true});
    const QStringList lines = QString::fromUtf8(batchText(b.set, b.dialogs)).split('\n');
    ASSERT_GT(lines.size(), 20);
    // The text ends in a line break, so split gives an empty last piece, and the loop stops before
    // the cut that would be the whole file. The longest cut lacks just the last dialog line; the
    // shortest, k = 0, is an empty file.
    for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
        SCOPED_TRACE(k);
        ScriptedUi ui;
        // join puts breaks only between the lines, so the last one kept needs its own.
        const QString text = lines.mid(0, k).join('\n') + (k > 0 ? "\n" : "");
        const QString path = folder.write("cut.kvf", text.toUtf8());
        EXPECT_FALSE(ReadBatch(path, ui).has_value());
        EXPECT_EQ(ui.messages.size(), 1u);
    }
}

TEST(ReadBatch, FileThatCannotBeOpenedIsNotReported) {
    ScriptedUi ui;
    EXPECT_FALSE(ReadBatch("/nonexistent/b.kvf", ui).has_value());
    // The refusals above come with a message, this empty result with none: a caller that wants the
    // user told must do it itself.
    EXPECT_TRUE(ui.messages.empty());
}

// Each case spoils one text of a batch that could otherwise be saved. Places count from 1 and the
// lab blank is a sample too, so index 2 of the list is sample 3, here the record of the second
// report.
TEST(FindUnsavableText, NamesTheTextAndWhereItStands) {
    struct Case {
        const char* name;
        std::function<void(Batch&)> spoil;
        QString where;
        QString text;
    };
    const Case cases[] = {
        {"header field", [](Batch& b) { b.set.sampleList->at(2).field(labName) = "Smith; Co"; },
         "sample 3, header field labName", "Smith; Co"},
        {"line break in a path", [](Batch& b) { b.set.QFilesList[1] += "\nx"; },
         "quantitation report 2", ""},
        {"TIC cell", [](Batch& b) { b.set.sampleList->at(1).ticList->at(0).cells[4] = "J;B"; },
         "sample 2, TIC 1, column 5", "J;B"},
        {"dialog field",
         [](Batch& b) {
             b.dialogs.setFields(2, {"a", "b\nc"});
         },
         "Form V dialog, field 2", "b\nc"},
        {"Form IV comment line",
         [](Batch& b) {
             // The fault must give the whole "not; fine", so the check has to see the fields as
             // they were set, not the joined line split again at its semicolons.
             b.dialogs.setFields(1, {"fine", "not; fine"});
         },
         "Form IV comment, line 2", "not; fine"},
    };
    TestFolder folder;
    {
        // This batch has the dialog line "a later;version; writes;this", set as raw text: its
        // semicolons are no fault.
        const Batch clean = makeBatch(folder, {"", true, 3, true, 2, true});
        EXPECT_FALSE(FindUnsavableText(clean.set, clean.dialogs, kNames).has_value());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Batch b = makeBatch(folder, {"", true, 3, true, 2, true});
        c.spoil(b);
        const auto fault = FindUnsavableText(b.set, b.dialogs, kNames);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->where, c.where);
        // An empty text marks the path case, whose full text depends on the test folder; there
        // only the place is compared.
        if (!c.text.isEmpty()) {
            EXPECT_EQ(fault->text, c.text);
        }
    }
}

TEST(SaveBatchFile, RefusedTextWritesNothing) {
    TestFolder folder;
    ScriptedUi ui;
    Batch b = makeBatch(folder, {"", false, 3, true, 0, false});
    b.set.sampleList->at(2).field(labName) = "Smith; Co";
    const QString fresh = folder.path("fresh.kvf");
    const QString earlier = folder.write("earlier.kvf", "earlier");
    EXPECT_FALSE(SaveBatchFile(fresh, b.set, b.dialogs, kNames, ui));
    // A second target, since a refusal must neither leave a new file behind nor empty one that is
    // already there.
    EXPECT_FALSE(SaveBatchFile(earlier, b.set, b.dialogs, kNames, ui));
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(readAll(earlier), "earlier");
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].title, "Batch Not Saved");
    EXPECT_EQ(ui.messages[0].text,
              "Batch file could not be saved: sample 3, header field labName holds a \";\": "
              "\"Smith; Co\"");
}

TEST(SaveBatchFile, FailedSaveLeavesTheEarlierFileAsItWas) {
    TestFolder folder;
    ScriptedUi ui;
    const Batch b = makeBatch(folder, {"", true, 2, true, 2, false});
    // The name leaves no room for the temporary file beside it, whoever runs the test.
    const QString earlier = folder.write(QString(250, 'b') + ".kvf", "earlier");
    // 250 letters and ".kvf" come to 254 characters, just inside the usual limit of 255 for a
    // name. Without the earlier file in place the test would show nothing.
    ASSERT_TRUE(QFile::exists(earlier));
    EXPECT_FALSE(SaveBatchFile(earlier, b.set, b.dialogs, kNames, ui));
    EXPECT_EQ(readAll(earlier), "earlier");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith("Batch file could not be saved: "))
        << ui.messages[0].text.toStdString();
    // "Unknown error" is Qt's text for a device that recorded no error, so the message is held to
    // a real reason.
    EXPECT_FALSE(ui.messages[0].text.endsWith(": Unknown error"));
}

// A report whose file name ends in a blank is found again on restore.
TEST(BatchFile, APathEndingInABlankComesBack) {
    TestFolder folder;
    ScriptedUi ui;
    Batch b;
    // A reader that trimmed its path lines would look for "r.prn", not find it and refuse the
    // batch.
    b.set.QFilesList << folder.write("r.prn ", "x");
    const QString path = folder.path("b.kvf");
    ASSERT_TRUE(SaveBatchFile(path, b.set, b.dialogs, kNames, ui));
    const auto restored = ReadBatch(path, ui);
    ASSERT_TRUE(restored.has_value()) << ui.messages.back().text.toStdString();
    EXPECT_EQ(restored->files.QFilesList, b.set.QFilesList);
}

#ifdef Q_OS_UNIX
TEST(SaveBatchFile, NeverReplacesAPipeOrAFolder) {
    TestFolder folder;
    ScriptedUi ui;
    const QString fifo = folder.path("pipe.kvf");
    ASSERT_EQ(QProcess::execute("mkfifo", {fifo}), 0);
    const Batch b;
    for (const QString& target : {fifo, folder.folder()}) {
        // A save that puts a finished temporary file in the place of its target would turn the
        // pipe into a regular file, so the kind of the target has to be tested first.
        EXPECT_FALSE(SaveBatchFile(target, b.set, b.dialogs, kNames, ui));
        EXPECT_FALSE(QFileInfo(target).isFile());
        EXPECT_EQ(ui.messages.back().text,
                  "Batch file could not be saved: " + target + ": not a regular file");
    }
    // Opening a pipe for reading waits until someone writes to it, so ReadBatch has to turn it
    // away without such an open or the test would hang here.
    EXPECT_FALSE(ReadBatch(fifo, ui).has_value());
}
#endif
