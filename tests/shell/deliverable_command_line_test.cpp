/*
 * Tests the commands that deliver a whole batch: the package PDF with its bookmarks, the quality
 * check and the CSV export. The program runs as a child process, and qpdf, pdftotext, pdfinfo and
 * pdffonts examine what it wrote. The package is compared page by page with the PDFs that print
 * all makes from the same batch. Where part of a deliverable cannot be made, the tests expect the
 * part to be named and the status to be 1, even though the rest is written.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include "program_run.h"
#include "test_files.h"

namespace {

const QString kExample = KVR_EXAMPLE;

using ProcessRun = ProgramRun;

ProcessRun program(const QString& name, const QStringList& arguments) {
    return RunProgram(name, arguments);
}

ProcessRun kvrforms(const QStringList& arguments) {
    return RunKvrForms(arguments);
}

// Output that is not a number converts to 0, so a missing or broken PDF counts as having no pages.
int pageCount(const QString& pdf) {
    return program("qpdf", {"--show-npages", pdf}).out.trimmed().toInt();
}

// Pages count from 1, and the default first of 0 means the whole document; last is used only when
// first is given.
QString pdfText(const QString& pdf, int first = 0, int last = 0) {
    QStringList arguments{"-layout", pdf, "-"};
    if (first > 0)
        arguments =
            QStringList{"-f", QString::number(first), "-l", QString::number(last)} + arguments;
    return program("pdftotext", arguments).out;
}

// The bookmarks as "title page" lines, those beneath a bookmark indented.
QStringList bookmarks(const QJsonArray& items, const QString& indent = {}) {
    // Goes depth first, so the lines come in the order a viewer shows them. A bookmark with
    // nothing beneath it has an empty list of kids, which ends the recursion.
    QStringList lines;
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        lines << indent + item["title"].toString() + " " +
                     QString::number(item["destpageposfrom1"].toInt());
        lines << bookmarks(item["kids"].toArray(), indent + "  ");
    }
    return lines;
}

// Files named in leaveOut stay named in the copied batch but are absent beside it, which is how a
// test provokes one particular failure.
QString copyExample(const TestFolder& folder, const QStringList& leaveOut = {}) {
    QDir().mkpath(folder.path("copy"));
    for (const QString& name : QDir(kExample).entryList(QDir::Files))
        if (!leaveOut.contains(name))
            QFile::copy(kExample + "/" + name, folder.path("copy/" + name));
    return folder.path("copy/example.kvf");
}

}  // namespace

// The package holds the single forms' pages in the package's order, with a
// bookmark at each form's and each sample's first page and a title, drawn as
// one document.
TEST(PackageCommandLine, PrintsTheSingleFormsPagesWithBookmarks) {
    TestFolder folder;
    const QString batch = kExample + "/example.kvf";
    ASSERT_EQ(kvrforms({"print", "all", "--batch", batch, "--out-dir", folder.path("all")}).status,
              0);
    const QString package = folder.path("package.pdf");
    const ProcessRun run = kvrforms({"print", "package", "--batch", batch, "--pdf", package});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed(), package);

    // The order of the rows is the order expected in the package. An empty sample marks a form for
    // the whole batch, and ZRT102 has no Form I-TIC row because it has no TICs.
    struct Document {
        const char* form;
        const char* sample;
        const char* file;
    } const documents[] = {
        {"Form I", "VBLK01", "form1-VBLK01"},
        {"Form I", "ZRT101", "form1-ZRT101"},
        {"Form I", "ZRT102", "form1-ZRT102"},
        {"Form I", "ZRT103", "form1-ZRT103"},
        {"Form I-TIC", "ZRT101", "form1tic-ZRT101"},
        {"Form I-TIC", "ZRT103", "form1tic-ZRT103"},
        {"Form II", "", "form2"},
        {"Form IV", "", "form4"},
        {"Form V", "", "form5"},
        {"Form VI", "", "form6"},
        {"Form VII", "", "form7"},
        {"Form VIII", "", "form8"},
    };
    QStringList expected;
    // The package page on which the next document should start. It grows by each single PDF's page
    // count, so the expected bookmarks are worked out and not written down.
    int first = 1;
    QString lastForm;
    for (const Document& d : documents) {
        SCOPED_TRACE(d.file);
        const QString single = folder.path(QString("all/%1.pdf").arg(d.file));
        const int pages = pageCount(single);
        ASSERT_GT(pages, 0);
        if (d.form != lastForm) expected << QString("%1 %2").arg(d.form).arg(first);
        if (*d.sample) expected << QString("  %1 %2").arg(d.sample).arg(first);
        lastForm = d.form;
        EXPECT_EQ(pdfText(package, first, first + pages - 1), pdfText(single));
        first += pages;
    }
    // After the loop, first is one past the last expected page, so this catches extra pages at the
    // end.
    EXPECT_EQ(pageCount(package), first - 1);

    const ProcessRun json = program("qpdf", {"--json", "--json-key=outlines", package});
    const QJsonArray outlines = QJsonDocument::fromJson(json.out.toUtf8())["outlines"].toArray();
    EXPECT_EQ(bookmarks(outlines), expected);
    EXPECT_TRUE(program("pdfinfo", {package}).out.contains("VOA Forms Package, SDG ZRT101"));
    // One document: the regular and the bold font each embedded once, under pdffonts' heading.
    EXPECT_EQ(program("pdffonts", {package}).out.split('\n', Qt::SkipEmptyParts).size(), 2 + 2);
}

// A form that cannot print is left out and named; the others are printed.
TEST(PackageCommandLine, LeavesOutAFormThatCannotPrint) {
    TestFolder folder;
    // Only Form VII suffers from the missing criteria file, which the single "Left Out:" below
    // confirms.
    const QString batch = copyExample(folder, {"rfcriteria.txt"});
    const QString package = folder.path("package.pdf");
    const ProcessRun run = kvrforms({"print", "package", "--batch", batch, "--pdf", package});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("Left Out: Form VII is left out of the package."))
        << run.err.toStdString();
    EXPECT_EQ(run.err.count("Left Out:"), 1);
    ASSERT_TRUE(QFile::exists(package));
    // The word VOA in the search matters: "FORM VII" alone would also be found in "FORM VIII".
    EXPECT_FALSE(pdfText(package).contains("FORM VII VOA"));
    EXPECT_TRUE(pdfText(package).contains("FORM VIII VOA"));

    EXPECT_EQ(kvrforms({"print", "package", "--batch", batch}).status, 2);
    // An existing folder cannot be replaced by a PDF; the refusal names it and gives the reason.
    const ProcessRun folderTarget =
        kvrforms({"print", "package", "--batch", batch, "--pdf", folder.folder()});
    EXPECT_EQ(folderTarget.status, 1);
    EXPECT_EQ(folderTarget.err.trimmed(),
              "Print Error: " + folder.folder() + " could not be written: not a regular file");
    EXPECT_EQ(kvrforms({"print", "package", "--batch", batch + ".gone", "--pdf", package}).status,
              1);
}

// check lists the flags, one a line, and writes the same rows as CSV;
// its status says whether anything is flagged.
TEST(CheckCommandLine, ListsTheFlagsAndSaysSoInItsStatus) {
    TestFolder folder;
    const ProcessRun run =
        kvrforms({"check", "--batch", kExample + "/example.kvf", "--csv", folder.path("qc.csv")});
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    // A line holds form, sample, item, value and limit with tabs between them. The sample is empty
    // for Form VII, which gives the two tabs in a row below.
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.contains("Form II\tZRT101\t1,2-dichloropropane-d6\t128\t(79-124)"));
    // Form VII against the RF criteria: a %D beyond its maximum, either side of zero.
    EXPECT_TRUE(lines.contains("Form VII\t\tacetone\t-41.2\tmax %D 40.0"));
    EXPECT_TRUE(lines.contains("Form VII\t\tbromomethane\t31.7\tmax %D 25.0"));
    EXPECT_FALSE(run.out.contains("Not Checked")) << run.out.toStdString();
    QFile csv(folder.path("qc.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(text.startsWith("Form,Sample,Item,Value,Limit\r\n"));
    // The CSV has one line for each line of output, plus its heading.
    EXPECT_EQ(text.count("\r\n"), lines.size() + 1);
    // The compound's name contains a comma, so it has to be quoted to stay one field.
    EXPECT_TRUE(text.contains("Form II,ZRT101,\"1,2-dichloropropane-d6\",128,(79-124)\r\n"));

    // Ranges and criteria wide enough for every value: nothing is flagged.
    const QString batch = copyExample(folder);
    // Keeps the name before the first semicolon and replaces all that follows, so with ";0;1000" a
    // line for acetone becomes "acetone;0;1000". Lines before from, and those without a semicolon,
    // stay as they are.
    const auto widen = [&](const QString& name, int from, const QString& limits) {
        QFile file(folder.path("copy/" + name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        file.close();
        for (qsizetype i = from; i < lines.size(); ++i)
            if (lines[i].contains(';')) lines[i] = lines[i].section(';', 0, 0) + limits;
        folder.write("copy/" + name, lines.join('\n').toUtf8());
    };
    widen("recovery_ranges.txt", 2, ";0;1000;0;1000;0;1000");
    widen("rfcriteria.txt", 1, ";0;1000");
    const ProcessRun clean = kvrforms({"check", "--batch", batch});
    EXPECT_EQ(clean.status, 0) << clean.out.toStdString() << clean.err.toStdString();
    // With nothing flagged there is no output at all, so the status and an empty result say the
    // same.
    EXPECT_TRUE(clean.out.isEmpty());
}

TEST(ExportCommandLine, WritesOneFormOrEveryForm) {
    TestFolder folder;
    const QString batch = kExample + "/example.kvf";
    const ProcessRun one =
        kvrforms({"export", "2", "--batch", batch, "--csv", folder.path("f2.csv")});
    ASSERT_EQ(one.status, 0) << one.err.toStdString();
    QFile csv(folder.path("f2.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readLine().startsWith("No.,Sample No.,"));

    const ProcessRun all =
        kvrforms({"export", "all", "--batch", batch, "--out-dir", folder.path("csv")});
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    // Serves two comparisons: the folder's listing, which QDir sorts by name, and the order of the
    // printed paths. For these names both orders are the same.
    const QStringList csvs = {"form1.csv", "form1tic.csv", "form2.csv", "form4.csv",
                              "form5.csv", "form6.csv",    "form7.csv", "form8.csv"};
    EXPECT_EQ(QDir(folder.path("csv")).entryList(QDir::Files), csvs);
    // Named in the form table's order, whatever order they were made in.
    QStringList named;
    for (const QString& line : all.out.split('\n', Qt::SkipEmptyParts))
        named << QFileInfo(line).fileName();
    EXPECT_EQ(named, csvs);

    EXPECT_EQ(kvrforms({"export", "3", "--batch", batch, "--csv", folder.path("x.csv")}).status, 2);
    // Exporting every form needs a folder; a single CSV file is not accepted for it.
    EXPECT_EQ(kvrforms({"export", "all", "--batch", batch, "--csv", folder.path("x.csv")}).status,
              2);
}

// A sample whose report lacks its monitoring section was left out of Form II
// with status 0 everywhere: check silently lost its flags.
TEST(DeliverableCommandLine, ASampleLeftOutIsNamedAndTheStatusSaysSo) {
    TestFolder folder;
    const QString batch = copyExample(folder);
    QFile report(folder.path("copy/zrt102.prn"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(report.readAll());
    report.close();
    // Only the section's heading changes. The report can still be read and its sample restored,
    // but its monitoring section is no longer found.
    text.replace("Volatile Monitoring Compounds", "Monitoring compounds not reported");
    folder.write("copy/zrt102.prn", text.toUtf8());

    const ProcessRun print =
        kvrforms({"print", "2", "--batch", batch, "--pdf", folder.path("form2.pdf")});
    EXPECT_EQ(print.status, 1);
    EXPECT_TRUE(print.err.contains("zrt102.prn; its sample is left out of Form II."))
        << print.err.toStdString();

    const ProcessRun package =
        kvrforms({"print", "package", "--batch", batch, "--pdf", folder.path("package.pdf")});
    EXPECT_EQ(package.status, 1);
    EXPECT_TRUE(package.err.contains(
        "Left Out: ZRT102 is left out of Form II: no volatile section in zrt102.prn"))
        << package.err.toStdString();
    EXPECT_TRUE(QFile::exists(folder.path("package.pdf")));

    // The sample still gets a line, with "Not Checked" as its value and the reason in the place of
    // the limit, so its absence cannot pass for a good result.
    const ProcessRun check = kvrforms({"check", "--batch", batch});
    EXPECT_EQ(check.status, 1);
    EXPECT_TRUE(check.out.split('\n').contains(
        "Form II\tZRT102\t\tNot Checked\tno volatile section in zrt102.prn"))
        << check.out.toStdString();
}

// Without its check report the example's Form VIII takes a calibration level
// as the 12-hour standard: the calibration report carries the internal
// standards' areas in their own section after the compounds.
TEST(DeliverableCommandLine, TheExamplePrintsFormVIIIFromACalibrationLevel) {
    TestFolder folder;
    const QString batch = copyExample(folder);
    QFile file(batch);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    file.close();
    lines.replaceInStrings("VSTD05001", "VSTD00501");  // the 5 ug/L standard
    // The name must stand on exactly one line of its own; any other count would mean that the
    // batch is not laid out as this edit assumes.
    ASSERT_EQ(lines.removeAll("ccv0415.check"), 1);
    // The empty line makes up for the one removed, so the lines after it keep their places.
    lines.insert(10, QString());
    folder.write("copy/example.kvf", lines.join('\n').toUtf8());
    const QString pdf = folder.path("form8.pdf");
    const ProcessRun run = kvrforms({"print", "8", "--batch", batch, "--pdf", pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString text = pdfText(pdf);
    // Area and retention time of three internal standards in one row. The first area, 420510,
    // differs from the check report's 426885, which shows that the calibration level was really
    // used.
    EXPECT_TRUE(
        text.contains(QRegularExpression("12 HOUR STD +420510 +9.43 +792036 +6.54 +221875 "
                                         "+12.12")))
        << text.toStdString();
}
