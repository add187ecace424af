/*
 * Drives Form5IPCClick from its checks to the printed form, with a scripted dialog in place of the
 * user. The command first looks at the lab blank, the sample list and the headers, then runs the
 * dialog, and on acceptance converts the entries and prints. The tests stop it at these stages and
 * count the documents begun on a recording canvas.
 */
#include "forms/calibration/form5_command.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/conversion.h"
#include "platform/scripted_ui.h"
#include "print/recording_canvas.h"
#include "tune_fixtures.h"

using namespace kvr;

namespace {

// The tune dialog as the command sees it: what it was shown with, and its answer.
class FakeTuneForm : public EntryDialog {
  public:
    FakeTuneForm(TuneEntries& tune, bool accept) : tune_(tune), accept_(accept) {}
    bool run() override {
        ++runs;
        // Read while the dialog runs, since the command has put the chosen sample's index in Tag
        // by then. The form must therefore be built on the same tune that the command gets.
        shownTag = tune_.Tag;
        return accept_;
    }
    int runs = 0;
    int shownTag = -1;

  private:
    TuneEntries& tune_;
    bool accept_;
};

struct Form5Run {
    TuneEntries tune = PassingTune();
    Form1HeaderEntries header;
    DataFileSet files = TunedFiles(3);
    ScriptedUi ui;
    RecordingCanvas canvas;
    PageGrid grid;
    // Initialised from canvas and grid, so it has to stay declared below them.
    FixedPrintTarget target{canvas, grid};

    bool run(FakeTuneForm& form) { return Form5IPCClick(tune, header, files, form, target, ui); }
};

}  // namespace

TEST(Form5Command, RefusalsComeBeforeTheDialogAndPrintNothing) {
    struct Case {
        const char* name;
        std::function<void(Form5Run&)> change;
        const char* title;
    };
    const Case cases[] = {
        {"no lab blank", [](Form5Run& r) { r.files.LabBlankEdit = "  "; },
         "Lab Blank Not Specified"},
        {"no sample list", [](Form5Run& r) { r.files.sampleList.reset(); }, "File Not Specified"},
        {"no complete header",
         [](Form5Run& r) {
             // A blank in one required field of each sample leaves no header complete.
             for (SampleRecord& s : *r.files.sampleList) s.field(sdgNo) = " ";
         },
         "Incomplete Header Information"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form5Run run;
        c.change(run);
        FakeTuneForm form(run.tune, true);
        EXPECT_FALSE(run.run(form));
        EXPECT_EQ(form.runs, 0);
        ASSERT_EQ(run.ui.messages.size(), 1u);
        EXPECT_EQ(run.ui.messages[0].title, c.title);
        EXPECT_EQ(run.canvas.documentsBegun(), 0);
    }
    Form5Run run;
    run.files.LabBlankEdit.clear();
    FakeTuneForm form(run.tune, true);
    run.run(form);
    EXPECT_EQ(run.ui.messages[0].text,
              "Please use Data Files|Load Files menu option to specify a labblank.");
}

TEST(Form5Command, TheDialogIsShownForTheFirstCompleteHeaderAndOkPrints) {
    Form5Run run;
    (*run.files.sampleList)[0].field(caseNo).clear();
    FakeTuneForm form(run.tune, true);
    ASSERT_TRUE(run.run(form));
    // Sample 0 lacks its case number, so sample 1 is the first complete one; focusRequest still
    // names the field found missing on the way.
    EXPECT_EQ(form.shownTag, 1);
    EXPECT_EQ(run.header.focusRequest, caseNo);
    EXPECT_EQ(run.canvas.documentsEnded(), 1);
    EXPECT_NE(run.canvas.findText("5A - FORM V VOA-1"), nullptr);
}

TEST(Form5Command, CancelPrintsNothingAndKeepsTheEntries) {
    Form5Run run;
    run.tune.StringGrid1[0] = "typed";
    FakeTuneForm form(run.tune, false);
    EXPECT_FALSE(run.run(form));
    EXPECT_EQ(run.canvas.documentsBegun(), 0);
    EXPECT_EQ(run.tune.StringGrid1[0], "typed");
}

TEST(Form5Command, AnInjectionThatDoesNotConvertEndsItBeforeADocumentBegins) {
    Form5Run run;
    // February has no 30th, so the conversion fails after OK. It has to come before the document
    // begins, or the exception would leave one open.
    run.tune.MaskEdit1 = "02/30/2005";
    FakeTuneForm form(run.tune, true);
    EXPECT_THROW(run.run(form), ConversionError);
    EXPECT_EQ(run.canvas.documentsBegun(), 0);
}
