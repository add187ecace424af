#include <gtest/gtest.h>

#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <string>

#include "forms/calibration/tune_entries.h"
#include "forms/sample/form1_header_entries.h"
#include "forms/sample/form2_entries.h"
#include "platform/scripted_ui.h"
#include "print/form_data.h"
#include "print/print_target.h"
#include "print/recording_canvas.h"
#include "shell/app_state.h"
#include "shell/batch_commands.h"
#include "shell/form_export.h"
#include "shell/form_table.h"
#include "shell/fresh_state.h"
#include "shell/package.h"
#include "shell/unchanged_dialogs.h"
#include "small_disk.h"
#include "test_files.h"

using namespace kvr;

namespace {

const QString kExample = KVR_EXAMPLE;

// The example batch with a flag on every form that flags: an internal
// standard area and RT of ZRT101 outside the standard's limits, a tune
// abundance below its criterion and ZRT103 analysed past both 12-hour windows.
struct FlaggedExample {
    TestFolder folder;
    ScriptedUi ui;
    AppState state{QString()};

    FlaggedExample() {
        for (const QString& name : QDir(kExample).entryList(QDir::Files))
            QFile::copy(kExample + "/" + name, folder.path(name));
        QFile report(folder.path("zrt101.prn"));
        report.open(QIODevice::ReadOnly);
        QByteArray text = report.readAll();
        report.close();
        text.replace("1,4-difluorobenzene;759490.0;6.53", "1,4-difluorobenzene;159490.0;6.53");
        text.replace("1,2-dichlorobenzene-d4;214455.0;12.11",
                     "1,2-dichlorobenzene-d4;214455.0;12.80");
        folder.write("zrt101.prn", text);
        EXPECT_TRUE(RestoreBatch(state, folder.path("example.kvf"), ui));
        state.entries.of<TuneEntries>().StringGrid1[0] = "14.9";
        state.files.sampleList->at(3).field(dateAnalyzed) = "04/15/2009 23:30";
    }
};

// The flags a printed form carries: each "*" with the value printed left of
// it on its line, and each abundance printed with its "  *".
// Every document of the form, each from the batch as restored, on canvases of
// their own; a document that does not print fails the test.
std::vector<RecordingCanvas> printEachDocument(const FormRow& row, FlaggedExample& example) {
    const QList<int> samples =
        row.scope == PrintScope::Batch ? QList<int>{0} : SamplesOfForm(row, example.state.files);
    std::vector<RecordingCanvas> canvases(size_t(samples.size()));
    for (qsizetype i = 0; i < samples.size(); ++i) {
        AppState state = example.state;
        FixedPrintTarget target(canvases[size_t(i)], state.pageGrid);
        UnchangedDialogs dialogs(state, example.ui);
        FormRun run{state, dialogs, target, example.ui, samples[i]};
        EXPECT_TRUE(RunForm(row, run)) << row.title;
    }
    return canvases;
}

QStringList printedFlags(const RecordingCanvas& canvas) {
    QStringList values;
    const auto& texts = canvas.texts();
    for (const auto& mark : texts) {
        if (mark.text.endsWith("  *")) {
            values << mark.text.chopped(3).remove('(').trimmed();
            continue;
        }
        if (mark.text != "*") continue;
        const RecordingCanvas::Text* left = nullptr;
        for (const auto& t : texts)
            if (t.page == mark.page && std::abs(t.at.y() - mark.at.y()) < 60 &&
                t.at.x() < mark.at.x() && (!left || t.at.x() > left->at.x()))
                left = &t;
        values << (left ? left->text : QString("?"));
    }
    return values;
}

}  // namespace

// Every form printed on the recording canvas carries exactly the flags the
// QC summary lists for it, value for value.
TEST(QcSummary, ListsExactlyTheFlagsThePrintedFormsCarry) {
    FlaggedExample example;
    const QcSummary summary = CheckBatch(example.state, example.ui);
    EXPECT_TRUE(summary.unread.isEmpty()) << summary.unread.join(", ").toStdString();

    // Form VII prints its criteria beside the values unmarked: only the summary checks them.
    QMap<QString, QStringList> listed;
    QStringList form7;
    for (const QcFlag& flag : summary.flags)
        if (flag.form == "Form VII")
            form7 << flag.item + " " + flag.value;
        else
            listed[flag.form] << flag.value;
    QMap<QString, QStringList> printed;
    for (const FormRow& row : FormTable()) {
        for (const RecordingCanvas& canvas : printEachDocument(row, example))
            printed[row.title] << printedFlags(canvas);
    }
    // Per form its flagged values, sorted, as one readable text.
    const auto byForm = [](const QMap<QString, QStringList>& values) {
        std::map<std::string, std::string> texts;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            QStringList sorted = it.value();
            sorted.sort();
            if (!sorted.isEmpty()) texts[it.key().toStdString()] = sorted.join(" | ").toStdString();
        }
        return texts;
    };
    EXPECT_EQ(byForm(listed), byForm(printed));
    // Each form that flags has a flag here.
    for (const char* form : {"Form II", "Form IV", "Form V", "Form VIII"})
        EXPECT_TRUE(listed.contains(form)) << form;
    EXPECT_TRUE(form7.contains("acetone -41.2")) << form7.join(", ").toStdString();
    EXPECT_TRUE(form7.contains("bromomethane 31.7")) << form7.join(", ").toStdString();

    // Sorted by form, then by sample; each names its item and its limit.
    std::vector<QcFlag> sorted = summary.flags;
    SortQcFlags(sorted);
    ASSERT_EQ(sorted.size(), summary.flags.size());
    for (size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i].value, summary.flags[i].value);
    const auto find = [&](const QString& form, const QString& item) {
        return std::find_if(summary.flags.begin(), summary.flags.end(),
                            [&](const QcFlag& f) { return f.form == form && f.item == item; });
    };
    const auto area = find("Form VIII", "IS2 AREA");
    ASSERT_NE(area, summary.flags.end());
    EXPECT_EQ(area->sample, "ZRT101");
    EXPECT_EQ(area->value, "159490");
    EXPECT_EQ(area->limit, "394935 - 1579738");
    const auto ion = find("Form V", "m/e 50");
    ASSERT_NE(ion, summary.flags.end());
    EXPECT_EQ(ion->sample, "BFB0415");
    EXPECT_EQ(ion->limit, "15.0 - 40.0% of mass 95");
    const auto late = find("Form IV", "Time Analyzed");
    ASSERT_NE(late, summary.flags.end());
    EXPECT_EQ(late->sample, "ZRT103");
    EXPECT_EQ(late->limit, "04/15/2009 10:42 - 04/15/2009 22:42");
}

// The CSV of each form reads back to its table: one header row, each
// checked column with its flag and limit, every value as printed, and the
// printed pages hold each value.
TEST(FormCsv, EachFormReadsBackToTheValuesItPrints) {
    FlaggedExample example;
    // Numbers keep their decimal point under a locale that writes a comma.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const FormRow& row : FormTable()) {
        SCOPED_TRACE(row.title);
        const FormTableResult result = TabulateForm(row, example.state, example.ui);
        ASSERT_TRUE(result.complete && result.table);
        const FormData& table = *result.table;
        ASSERT_FALSE(table.rows.empty());
        const std::vector<QStringList> records = ParseCsv(FormDataCsv(table));
        ASSERT_EQ(records.size(), table.rows.size() + 1);
        QStringList header;
        for (const DataColumn& column : table.columns) {
            header << column.name;
            if (column.checked) header << column.name + " Flag" << column.name + " Limit";
        }
        EXPECT_EQ(records[0], header);

        // The texts of the printed form, without blanks, so that names wrapped
        // over lines read whole.
        QString printed;
        for (const RecordingCanvas& canvas : printEachDocument(row, example))
            for (const auto& text : canvas.texts()) printed += text.text;
        printed.remove(' ');
        for (size_t r = 0; r < table.rows.size(); ++r) {
            const QStringList& record = records[r + 1];
            ASSERT_EQ(record.size(), header.size());
            qsizetype field = 0;
            for (size_t c = 0; c < table.columns.size(); ++c) {
                const DataCell& cell = table.rows[r].cells[c];
                EXPECT_EQ(record[field++], cell.value);
                if (table.columns[c].checked) {
                    EXPECT_EQ(record[field++], cell.flag);
                    EXPECT_EQ(record[field++], cell.limit);
                }
                EXPECT_FALSE(QRegularExpression("^\\d+,\\d+$").match(cell.value).hasMatch())
                    << cell.value.toStdString();
                if (!cell.value.trimmed().isEmpty()) {
                    EXPECT_TRUE(printed.contains(QString(cell.value).remove(' ')))
                        << cell.value.toStdString();
                }
            }
        }
    }
    QLocale::setDefault(before);
}

TEST(FormCsv, QuotesWhatRfc4180Quotes) {
    struct Case {
        QString field;
        QString written;
    } const cases[] = {
        {"plain", "plain"},
        {"1,1-dichloroethene", "\"1,1-dichloroethene\""},
        {"say \"J\"", "\"say \"\"J\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"µg/L", "µg/L"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvRecord({c.field, "x"}), c.written + ",x\r\n");
        EXPECT_EQ(ParseCsv(CsvRecord({c.field, "x"})).front(), QStringList({c.field, "x"}));
    }
    // The file is UTF-8.
    TestFolder folder;
    QString error;
    ASSERT_TRUE(WriteTextFile(folder.path("a.csv"), CsvRecord({"µg/L"}), error));
    QFile file(folder.path("a.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\xc2\xb5g/L\r\n"));
}

// Cancelled before its third document, the package writes nothing: not a
// new file, nor over an earlier one.
TEST(Package, ACancelledPackageLeavesNoPdf) {
    ScriptedUi ui;
    AppState state{QString()};
    ASSERT_TRUE(RestoreBatch(state, kExample + "/example.kvf", ui));
    TestFolder folder;
    const QString fresh = folder.path("fresh.pdf");
    const QString earlier = folder.write("earlier.pdf", "earlier");
    for (const QString& path : {fresh, earlier}) {
        std::vector<QString> asked;
        const PackageResult result = WritePackagePdf(
            state, path, ui, [&](size_t done, size_t total, const PackageJob& next) {
                EXPECT_EQ(total, PackageJobs(state.files).size());
                asked.push_back(next.name());
                return done < 2;
            });
        EXPECT_TRUE(result.cancelled);
        EXPECT_FALSE(result.written);
        EXPECT_EQ(result.printed, 2);
        EXPECT_EQ(asked,
                  (std::vector<QString>{"Form I, VBLK01", "Form I, ZRT101", "Form I, ZRT102"}));
    }
    EXPECT_FALSE(QFile::exists(fresh));
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "earlier");
    EXPECT_EQ(QDir(folder.folder()).entryList(QDir::Files), QStringList{"earlier.pdf"});
}

// The package's order: Form I of each sample, the lab blank first; Form I-TIC
// of each sample with TICs; then the forms printed once.
TEST(Package, DocumentsInThePackagesOrder) {
    ScriptedUi ui;
    AppState state{QString()};
    ASSERT_TRUE(RestoreBatch(state, kExample + "/example.kvf", ui));
    QStringList names;
    for (const PackageJob& job : PackageJobs(state.files)) names << job.name();
    EXPECT_EQ(names,
              QStringList({"Form I, VBLK01", "Form I, ZRT101", "Form I, ZRT102", "Form I, ZRT103",
                           "Form I-TIC, ZRT101", "Form I-TIC, ZRT103", "Form II", "Form IV",
                           "Form V", "Form VI", "Form VII", "Form VIII"}));
}

// On a printer the package is drawn document after document, stopped between
// two when the progress says so, and then printed as one job.
TEST(Package, DrawnForThePrinterStopsBetweenDocuments) {
    ScriptedUi ui;
    AppState state{QString()};
    ASSERT_TRUE(RestoreBatch(state, kExample + "/example.kvf", ui));
    RecordingCanvas measure;
    const RecordedPackage stopped = RecordPackage(
        state, measure, ui, [](size_t done, size_t, const PackageJob&) { return done < 5; });
    EXPECT_TRUE(stopped.result.cancelled);
    EXPECT_EQ(stopped.result.printed, 5);
    EXPECT_EQ(stopped.documents.size(), 5u);
    EXPECT_EQ(measure.documentsBegun(), 0);  // nothing reaches the printer while drawn

    const RecordedPackage whole = RecordPackage(state, measure, ui);
    EXPECT_FALSE(whole.result.cancelled);
    EXPECT_EQ(whole.result.leftOut, 0);
    ASSERT_EQ(whole.documents.size(), PackageJobs(state.files).size());
    RecordingCanvas job;
    ASSERT_TRUE(ReplayPackage(whole, job));
    EXPECT_EQ(job.documentsBegun(), 1);
    EXPECT_EQ(job.pageCount(), whole.result.pages);
    // The analyst's state is not touched by the package.
    EXPECT_EQ(state.entries.of<Form1HeaderEntries>().currentSample, 0);
}

// What cannot be exported says why and writes nothing.
TEST(FormCsv, RefusesWithItsReasonAndWritesNothing) {
    ScriptedUi ui;
    AppState state{QString()};
    ASSERT_TRUE(RestoreBatch(state, kExample + "/example.kvf", ui));
    TestFolder folder;
    const FormRow& tic = *FindForm("1tic");
    const FormRow& form2 = *FindForm("2");

    AppState noTics = state;
    for (SampleRecord& record : *noTics.files.sampleList) record.ticList.reset();
    EXPECT_EQ(ExportFormCsv(tic, noTics, folder.path("tic.csv"), ui), CsvExport::NotWritten);
    EXPECT_EQ(ui.messages.back().text,
              "Form I-TIC prints for no sample of the batch: nothing is written.");

    AppState noRanges = state;
    noRanges.entries.of<Form2Entries>().FileEdit.clear();
    EXPECT_EQ(ExportFormCsv(form2, noRanges, folder.path("f2.csv"), ui), CsvExport::NotWritten);
    EXPECT_EQ(ui.messages.back().text, "Form II could not be read: nothing is written.");

    EXPECT_EQ(ExportFormCsv(form2, state, folder.folder(), ui), CsvExport::NotWritten);
    EXPECT_EQ(ui.messages.back().title, "Export Error");
    EXPECT_TRUE(QDir(folder.folder()).entryList(QDir::Files).isEmpty());
}

// A CSV handed to the syncer that cannot be put in place is told as one that
// could not be written, and the old file is kept.
TEST(FormCsv, AFileThatCannotBePlacedIsToldAsNotWritten) {
    SmallDisk disk(256);
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs could be mounted (needs root)";
    ScriptedUi ui;
    AppState state{QString()};
    ASSERT_TRUE(RestoreBatch(state, kExample + "/example.kvf", ui));
    const QString csv = disk.path("form1.csv");
    QString reason;
    ASSERT_TRUE(WriteTextFile(csv, "old", reason));
    FreshState fresh(state);
    FileSyncer syncer(0);
    FileJobResult result = HandFormCsv(*FindForm("1"), fresh, state.files, csv, &syncer, ui);
    ASSERT_TRUE(result.handed);
    EXPECT_EQ(result.written, Written::Whole);
    ASSERT_TRUE(disk.makeReadOnly());
    const size_t told = ui.messages.size();
    EXPECT_FALSE(result.handed->placed(ui));
    ASSERT_EQ(ui.messages.size(), told + 1);
    EXPECT_EQ(ui.messages.back().title, "Export Error");
    EXPECT_EQ(ui.messages.back().text, csv + " could not be written: Read-only file system");
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
}
