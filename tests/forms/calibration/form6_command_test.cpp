/*
 * Runs Form6Command from the calibration report to the printed form, with real files in a test
 * folder and a scripted dialog. The command checks the report and the headers, gathers levels and
 * standards for the dialog, and prints only if the dialog is accepted and the figures convert.
 * Orientation follows the number of levels, so two tests print twice on one target to show that a
 * landscape document does not affect the next. One target records the calls; another writes a PDF
 * whose page size is read back.
 */
#include "forms/calibration/form6_command.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "calibration_fixtures.h"
#include "platform/conversion.h"
#include "print/painter_canvas.h"
#include "print/recording_canvas.h"

using namespace kvr;

namespace {

class Dialog : public EntryDialog {
  public:
    bool run() override {
        ++runs;
        return accepts;
    }
    bool accepts = true;
    int runs = 0;
};

class OrientationCanvas : public RecordingCanvas {
  public:
    bool beginDocument() override {
        // Noted before the base class starts the document, so it shows the orientation already set
        // at that moment, not one set later.
        begunIn.push_back(orientation());
        return RecordingCanvas::beginDocument();
    }
    std::vector<Orientation> begunIn;
};

class Target : public PrintTarget {
  public:
    Page* preparePage(Ui&) override {
        // Counted so that a test can tell a run that never reached the printer from one that
        // prepared it and drew nothing.
        ++prepared;
        page.setupPage();
        return &page;
    }
    OrientationCanvas canvas;
    PageGrid grid;
    // Built from canvas and grid, which must stay declared above it.
    Page page{canvas, grid};
    int prepared = 0;
};

// A calibration of the given levels whose standards' raw data files lie beside it.
struct Calibration {
    TestFolder folder;
    ScriptedUi ui;
    InitCalEntries entries;
    CalibrationLevels levels;
    Form1HeaderEntries header;
    DataFileSet files;
    Dialog dialog;
    Target target;

    // Writes one data file for each level and a report that lists them, so the lookup finds them
    // all. The hour is a 0 followed by the level, which limits levelCount to 9. rf replaces the
    // second value of level 2 in both compounds, so one argument can make the calculation fail.
    Calibration(int levelCount, const QByteArray& rf = "12.6") {
        QByteArray standards;
        std::vector<Level> amounts;
        for (int level = 1; level <= levelCount; ++level) {
            const QByteArray n = QByteArray::number(level);
            folder.write("std" + n + ".txt",
                         "DATA FILE\n05/10/2005 0" + n + ":00\nC:\\HP\\VSTD" + n + ".D\n");
            standards += "C:\\DATA\\STD" + n + ".TXT;";
            amounts.push_back({n + "0.000", level == 2 ? rf : "10"});
        }
        const QByteArray flags(levelCount, '1');
        files.CalibEdit =
            folder.write("voa.cal", CalibrationReport(CompoundBlock("Benzene", amounts, flags) +
                                                          CompoundBlock("Toluene", amounts, flags),
                                                      standards));
        SampleRecord record;
        // Text in every field makes the header complete, so the command gets past that check.
        for (QString& field : record.headerFields) field = "x";
        files.sampleList.emplace({record});
    }

    bool run(bool confirmed = false) {
        return Form6Command(entries, levels, confirmed, header, files, dialog, target, ui);
    }
};

// "792 x 612" for a landscape letter page.
QString PageSize(const QString& pdf) {
    // Needs the pdfinfo program; if it cannot run, the match is empty and the caller's comparison
    // fails. Sizes are in points, 72 to the inch.
    QProcess process;
    process.start("pdfinfo", {pdf});
    process.waitForFinished(60000);
    const auto match = QRegularExpression("Page size: +(\\d+ x \\d+)")
                           .match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.captured(1);
}

}  // namespace

TEST(Form6Command, ChecksBeforeTheDialog) {
    struct Case {
        const char* name;
        std::function<void(Calibration&)> spoil;
        const char* title;
    } cases[] = {
        {"no report", [](Calibration& c) { c.files.CalibEdit = "  "; },
         "Calibration File Not Specified"},
        {"report gone", [](Calibration& c) { c.files.CalibEdit = c.folder.path("gone.cal"); },
         "Calibration File Could Not Be Opened"},
        {"no complete header",
         [](Calibration& c) { c.files.sampleList->at(0).field(sdgNo).clear(); },
         "Incomplete Header Information"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calibration calibration(5);
        // Spoiled after construction, so each case differs from a printable calibration in one
        // point.
        c.spoil(calibration);
        EXPECT_FALSE(calibration.run());
        EXPECT_EQ(calibration.dialog.runs, 0);
        EXPECT_EQ(calibration.target.prepared, 0);
        ASSERT_EQ(calibration.ui.messages.size(), 1u);
        EXPECT_EQ(calibration.ui.messages[0].title, c.title);
    }
}

TEST(Form6Command, StandardsFillTheDialogAndOkPrints) {
    Calibration calibration(3);
    ASSERT_TRUE(calibration.run());
    EXPECT_EQ(calibration.dialog.runs, 1);
    EXPECT_EQ(calibration.levels.levelCount, 3);
    // The report gives 30.000; the label drops the zeros after the point.
    EXPECT_EQ(calibration.levels.levelLabels[2], "30");
    EXPECT_EQ(calibration.entries.CalStartMaskEdit, "05/10/2005 01:00");
    EXPECT_EQ(calibration.entries.CalEndMaskEdit, "05/10/2005 03:00");
    const RecordingCanvas& canvas = calibration.target.canvas;
    EXPECT_EQ(canvas.documentsEnded(), 1);
    EXPECT_NE(canvas.findText("VSTD3.D"), nullptr);
    // The report spells it Toluene; the form prints it in lower case.
    EXPECT_NE(canvas.findText("toluene"), nullptr);
    EXPECT_NE(canvas.findText("13"), nullptr);  // 12.6 rounded
}

TEST(Form6Command, CancelledDialogPrintsNothing) {
    Calibration calibration(5);
    calibration.dialog.accepts = false;
    EXPECT_FALSE(calibration.run());
    EXPECT_EQ(calibration.target.prepared, 0);
    EXPECT_EQ(calibration.target.canvas.documentsBegun(), 0);
}

TEST(Form6Command, RfThatDoesNotConvertPrintsNothingAndLeavesThePrinterPortrait) {
    // The n/a given for level 2 fails to convert before preparePage is reached. Six levels are
    // used because that print would have gone landscape.
    Calibration calibration(6, "n/a");
    EXPECT_THROW(calibration.run(), ConversionError);
    EXPECT_EQ(calibration.target.prepared, 0);
    EXPECT_EQ(calibration.target.canvas.documentsBegun(), 0);
    EXPECT_EQ(calibration.target.canvas.orientation(), Orientation::Portrait);

    // A six-level print goes landscape for its document only: a five-level
    // print on the same printer after it is portrait.
    Calibration six(6);
    Calibration five(5);
    ASSERT_TRUE(six.run());
    ASSERT_TRUE(Form6Command(five.entries, five.levels, false, five.header, five.files, five.dialog,
                             six.target, five.ui));
    EXPECT_EQ(six.target.canvas.begunIn,
              (std::vector<Orientation>{Orientation::Landscape, Orientation::Portrait}));
    EXPECT_EQ(six.target.canvas.orientation(), Orientation::Portrait);
}

TEST(Form6Command, SixLevelsPrintLandscapePdfPagesAndTheNextPrintIsPortrait) {
    Calibration six(6);
    Calibration five(5);
    auto canvas = PainterCanvas::pdf(six.folder.path("six.pdf"));
    PageGrid grid;
    FixedPrintTarget target(*canvas, grid);
    ASSERT_TRUE(Form6Command(six.entries, six.levels, false, six.header, six.files, six.dialog,
                             target, six.ui));
    // A letter page on its side: 11 x 72 = 792 points across and 8.5 x 72 = 612 down.
    EXPECT_EQ(PageSize(six.folder.path("six.pdf")), "792 x 612");
    EXPECT_EQ(canvas->orientation(), Orientation::Portrait);
    // The next document on the same canvas writes the file anew, in portrait.
    ASSERT_TRUE(Form6Command(five.entries, five.levels, false, five.header, five.files, five.dialog,
                             target, five.ui));
    EXPECT_EQ(PageSize(six.folder.path("six.pdf")), "612 x 792");
    // Unequal values would scale the form differently across and down after the change of
    // orientation.
    EXPECT_EQ(grid.pixelsPerInchX, grid.pixelsPerInchY);
}

TEST(Form6Command, HostileReportsPrintOrRefuseAndEnd) {
    std::vector<QByteArray> reports = HostileContents("Date: 05/10/2005 Quorvex Version 4.2");
    // A name of a thousand hyphenated pieces is taller than a page.
    QByteArray tall;
    // Seven characters a thousand times over make a name of 7000, with a hyphen after each piece
    // where a line may break.
    for (int i = 0; i < 1000; ++i) tall += "chloro-";
    reports.push_back(CalibrationReport(CompoundBlock(tall, {{"1", "2"}}, "1")));
    for (const QByteArray& content : reports) {
        Calibration calibration(1);
        calibration.files.CalibEdit = calibration.folder.write("h.cal", content);
        // Printing, refusing and failing to convert are all allowed ends. What counts is that each
        // document begun was also ended and that the printer is back in portrait.
        try {
            calibration.run();
        } catch (const ConversionError&) {
        }
        const RecordingCanvas& canvas = calibration.target.canvas;
        EXPECT_EQ(canvas.documentsBegun(), canvas.documentsEnded());
        EXPECT_EQ(canvas.orientation(), Orientation::Portrait);
    }
}
