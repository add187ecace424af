/*
 * Feeds CheckCalibrationReport a table of small reports and checks three results of each call
 * together: the verdict, the message shown, and the expected names afterwards. Each row writes its
 * report as r.cal in its own folder, so the file name being compared stays fixed while content and
 * names vary. A row that breaks two rules at once also pins down which check speaks first.
 */
#include "forms/calibration/calibration_report.h"

#include <gtest/gtest.h>

#include "calibration_fixtures.h"
#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

const QString kNotCalibration =
    "r.cal does not appear to be a calibration file.\nThe file will not be processed.";

}  // namespace

TEST(CheckCalibrationReport, RefusesWithTheMessageOfEachCheck) {
    const QByteArray valid = CalibrationReport("");
    struct Case {
        QByteArray content;
        // In the order library, calibration, internal standard; an empty name is not compared but
        // filled in from the report.
        ExpectedNames names;
        // Empty where the report must be accepted.
        QString message;
    } cases[] = {
        {valid, {"voa.lib", "", "voa.is"}, ""},
        {CalibrationReport("", "", " DATE 05/10/2005 QUORVEX VERSION 4.2"), {}, ""},
        {CalibrationReport("", "", "Date: 05/10/2005 Version 4.1"),
         {},
         "The version # must be 4.2 for r.cal.\nThe file will not be processed."},
        {CalibrationReport("", "", "Date: 05/10/2005 Version 4.2 "),
         {},
         "The version # must be 4.2 for r.cal.\nThe file will not be processed."},
        {CalibrationReport("", "", "Quant Report Version 4.2"), {}, kNotCalibration},
        {valid,
         {"other.lib", "", ""},
         "The library file listed in r.cal\nmust be other.lib. r.cal will not be processed."},
        // The surrogate recovery line names another file; only the surrogate file line counts.
        {valid,
         {"", "", "other.is"},
         "The internal standard file listed in r.cal\nmust be other.is. r.cal will not be "
         "processed."},
        {valid,
         {"", "a.cal", ""},
         "The calibration file name must match the 'Calibration File'\nshown on the form. Please "
         "select the proper calibration\nfile, or select new files."},
        {"Quantitation Report Version 4.2\n", {"", "a.cal", ""}, kNotCalibration},
        {valid, {"", "R.CAL", ""}, ""},
        {valid.left(valid.indexOf("Calibration Data")), {}, kNotCalibration},
        {"Date Version 4.2\nLibrary", {}, kNotCalibration},
        {"", {}, kNotCalibration},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        ScriptedUi ui;
        ExpectedNames names = c.names;
        const bool accepted = CheckCalibrationReport(folder.write("r.cal", c.content), names, ui);
        ExpectPickOutcome(accepted, ui, c.message);
        // An accepted report fills in the empty names, yet a calibration name already given keeps
        // its spelling: R.CAL matches r.cal and stays R.CAL. A refused report must leave the names
        // as they were.
        const ExpectedNames taken{
            "voa.lib", c.names.calibration.isEmpty() ? "r.cal" : c.names.calibration, "voa.is"};
        EXPECT_EQ(names, accepted ? taken : c.names) << c.message.toStdString();
    }
}
