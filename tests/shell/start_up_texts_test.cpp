#include "shell/start_up_texts.h"

#include <gtest/gtest.h>

#include "forms/sample/form1_header_entries.h"
#include "platform/scripted_ui.h"
#include "print/recording_canvas.h"
#include "shell/batch_commands.h"
#include "shell/form_table.h"
#include "shell/load_files.h"
#include "test_files.h"

using namespace kvr;

namespace {

const QString kExample = KVR_EXAMPLE;

// Counts the documents that reach the printer.
class CountingTarget : public PrintTarget {
  public:
    Page* preparePage(Ui&) override {
        ++prepared;
        page_.setupPage();
        return &page_;
    }
    int prepared = 0;

  private:
    RecordingCanvas canvas_;
    PageGrid grid_;
    Page page_{canvas_, grid_};
};

struct Fixture {
    TestFolder folder;
    ScriptedUi ui;
    AppState state{folder.folder() + "/"};
    Fixture() { EXPECT_TRUE(RestoreBatch(state, kExample + "/example.kvf", ui)); }
    SampleRecord& sample(int i) { return state.files.sampleList->at(size_t(i)); }
    // Sample i as the Form 1 header leaves a report never filled in: the
    // start-up texts stored into its empty fields.
    void neverFilledIn(int i) {
        const Form1HeaderEntries startUp;
        for (int k = labName; k <= sdgNo; ++k)
            sample(i).headerFields[size_t(k)] = HeaderControl(startUp, k);
    }
};

}  // namespace

TEST(StartUpTexts, NamesTheLaboratoryFieldsStillAtTheirStartUpTexts) {
    Fixture f;
    EXPECT_TRUE(StartUpTexts(f.sample(1)).empty());
    f.sample(1).field(labName) = "Lab";
    f.sample(1).field(labCode) = " XXX ";
    f.sample(1).field(sdgNo) = "No1234";    // a real number that starts like the start-up text
    f.sample(1).field(gcColumn) = "Vocol";  // column data and volumes are real defaults
    const std::vector<StartUpText> texts = StartUpTexts(f.sample(1));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(DescribeStartUpTexts(texts), "Lab Name \"Lab\", Lab Code \"XXX\"");
    EXPECT_EQ(SampleName(f.sample(1)), "sample ZRT101");
    f.sample(1).field(zrtSampleNo) = "";
    EXPECT_EQ(SampleName(f.sample(1)), "the sample of zrt101.prn");
}

TEST(StartUpTexts, HeaderSampleIsTheOneEachFormPrints) {
    Fixture f;
    f.state.entries.of<Form1HeaderEntries>().currentSample = 2;
    f.sample(0).field(contract) = "";  // the lab blank's header incomplete
    const struct {
        const char* key;
        int sample;
    } cases[] = {{"1", 2}, {"1tic", 2}, {"2", 1}, {"4", 0}, {"5", 1}, {"6", 1}, {"7", 1}, {"8", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(HeaderSampleOf(*FindForm(c.key), f.state), std::optional<int>(c.sample)) << c.key;
    f.state.files.sampleList.reset();
    EXPECT_EQ(HeaderSampleOf(*FindForm("2"), f.state), std::nullopt);
}

TEST(StartUpTextCheck, TheDesktopAsksNamingTheSampleAndFieldsTheCommandLineWarns) {
    Fixture f;
    f.neverFilledIn(0);                    // the lab blank: Form IV prints its header
    f.sample(0).field(columnLength) = "";  // incomplete: Form II prints ZRT101's header
    CountingTarget printer;
    StartUpTextCheck ask(printer, f.state, StartUpTextCheck::Mode::Ask);

    ask.setForm(FindForm("2"));
    EXPECT_NE(ask.preparePage(f.ui), nullptr);
    EXPECT_TRUE(f.ui.questions.empty());

    ask.setForm(FindForm("4"));
    f.ui.answers = {false, true};
    EXPECT_EQ(ask.preparePage(f.ui), nullptr);  // No: the print is called off
    EXPECT_EQ(printer.prepared, 1);
    ASSERT_EQ(f.ui.questions.size(), 1u);
    EXPECT_EQ(f.ui.questions[0].title, "Header Not Filled In");
    EXPECT_EQ(f.ui.questions[0].text,
              "The header of sample VBLK01 still holds the Form 1 header's start-up texts:\n"
              "Lab Name \"Lab\", Contract \"Contract#\", Lab Code \"XXX\", Case No. \"case001\", "
              "Mod. Ref No. \"Mod00\", SDG No. \"No123\".\nPrint Form IV anyway?");
    EXPECT_NE(ask.preparePage(f.ui), nullptr);  // Yes
    EXPECT_EQ(printer.prepared, 2);

    // Form I of the Form 1 header's current sample, in its mode.
    ask.setForm(nullptr);
    f.state.entries.of<Form1HeaderEntries>().currentSample = 0;
    f.state.entries.of<Form1HeaderEntries>().mode = Form1Mode::Tic;
    ask.preparePage(f.ui);
    EXPECT_TRUE(f.ui.questions.back().text.endsWith("Print Form I-TIC anyway?"));

    StartUpTextCheck warn(printer, f.state, StartUpTextCheck::Mode::Warn);
    warn.setForm(FindForm("1"));
    const size_t asked = f.ui.questions.size();
    EXPECT_NE(warn.preparePage(f.ui), nullptr);
    EXPECT_EQ(f.ui.questions.size(), asked);
    ASSERT_FALSE(f.ui.messages.empty());
    EXPECT_EQ(f.ui.messages.back().title, "Warning");
    EXPECT_FALSE(f.ui.messages.back().text.contains('\n'));
    EXPECT_TRUE(f.ui.messages.back().text.startsWith(
        "Form I: the header of sample VBLK01 still holds the Form 1 header's start-up texts (Lab "
        "Name \"Lab\", "));
}

// After Clear All a header never filled in is asked about as after a fresh
// start: the Form 1 header has its start-up texts again, not empty boxes.
TEST(StartUpTextCheck, ClearAllAsksAsAFreshStartDoes) {
    Fixture f;
    ASSERT_TRUE(ClearAll(f.state, f.ui, [] { return SaveOutcome::Saved; }));
    TakePickedFiles(f.state.files, f.ui, FileKind::Quant, {kExample + "/zrt101.prn"});
    BuildSampleList(f.state.files, f.ui);
    ShowForm1Header(f.state.entries.of<Form1HeaderEntries>(), f.state.files);
    CountingTarget printer;
    StartUpTextCheck ask(printer, f.state, StartUpTextCheck::Mode::Ask);
    f.ui.questions.clear();
    EXPECT_FALSE(
        PrintForm1Command(f.state.entries.of<Form1HeaderEntries>(), f.state.files, ask, f.ui));
    ASSERT_EQ(f.ui.questions.size(), 1u);
    EXPECT_EQ(f.ui.questions[0].title, "Header Not Filled In");
    EXPECT_EQ(printer.prepared, 0);
}
