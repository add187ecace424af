// The quantitation readers and Form I end on files that are empty, binary, one
// long line, or cut anywhere, and never crash.
#include <gtest/gtest.h>

#include "data/quant_report.h"
#include "forms/sample/form1_printer.h"
#include "platform/conversion.h"
#include "platform/scripted_ui.h"
#include "print/recording_canvas.h"
#include "test_files.h"

using namespace kvr;

namespace {

// Runs every reader and Form I on the report; true when Form I printed.
bool ReadAndPrint(const QString& path, Ui& ui) {
    SampleRecord record;
    try {
        ReadSampleHeader(path, record);
    } catch (const ConversionError&) {
        // a cut acquisition date
    }
    record.fileName = path;
    record.compoundCount = 60;
    RecordingCanvas canvas;
    PageGrid grid;
    Page page(canvas, grid);
    page.setupPage();
    return PrintForm1(page, record, 1, ReadBlankDetected(path), ui);
}

}  // namespace

TEST(HostileQuantReports, ChecksRefuseAndFormOneEnds) {
    for (const QByteArray& content : HostileContents("Quant Version 4.2")) {
        TestFolder folder;
        ScriptedUi ui;
        ExpectedNames names;
        const QString path = folder.write("bad.prn", content);
        EXPECT_FALSE(CheckQuantReport(path, names, ui));
        EXPECT_EQ(ui.messages.size(), 1u);
        EXPECT_TRUE(ReadAndPrint(path, ui));
    }
}

TEST(HostileQuantReports, ReportsCutAnywhereEnd) {
    QFile example(QString(KVR_EXAMPLE) + "/zrt101.prn");
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QByteArray whole = example.readAll();
    for (qsizetype cut = 0; cut < whole.size(); cut += 7) {
        TestFolder folder;
        ScriptedUi ui;
        ExpectedNames names;
        const QString path = folder.write("cut.prn", whole.left(cut));
        CheckQuantReport(path, names, ui);
        ReadAndPrint(path, ui);
    }
}
