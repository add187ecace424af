/*
 * Checks the Form 1 header twice, as plain data and through its Qt dialog. The data tests call
 * free functions on a Form1HeaderEntries and a DataFileSet, usually in the order show, select,
 * save, since the entries keep the control texts and the current sample between calls while the
 * sample list takes what is saved. A ScriptedUi stands in for message boxes and file pickers:
 * picks are queued before a call and messages are read after it. Print tests compare what reached
 * a RecordingCanvas. The dialog tests tie the same entries and files to real widgets, so a check
 * may look at either side.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "data/quant_report.h"
#include "forms/sample/form1_header_dialog.h"
#include "forms/sample/form1_header_entries.h"
#include "forms/sample/form1_printer.h"
#include "platform/scripted_ui.h"
#include "print/recording_canvas.h"
#include "test_files.h"

using namespace kvr;

namespace {

// A sample as a report fills it: number, lab sample ID, file and date.
SampleRecord reportSample(const QString& number) {
    SampleRecord record;
    // The file name is in lower case while the number stays as given, so ZRT101 becomes
    // /data/zrt101.prn and a test can tell the file list from the number list.
    record.fileName = "/data/" + number.toLower() + ".prn";
    record.field(zrtSampleNo) = number;
    record.field(labSampleId) = "LAB-" + number;
    record.field(sampleWtVol) = "5.0";
    record.field(labFileId) = number + ".D";
    record.field(instrumentId) = "MSD5";
    record.field(dateAnalyzed) = "04/15/2009 11:20";
    return record;
}

// Every field filled.
SampleRecord completeSample(const QString& number) {
    SampleRecord record = reportSample(number);
    // Fills just the blanks, so the number, file and date still differ from sample to sample, and
    // blanking one field afterwards is enough to make the sample incomplete.
    for (QString& field : record.headerFields)
        if (field.isEmpty()) field = "filled";
    return record;
}

DataFileSet filesOf(std::vector<SampleRecord> samples) {
    DataFileSet files;
    // Assigning a vector gives the file set a sample list even when the vector is empty, which is
    // not the same state as a list that has been reset.
    files.sampleList = std::move(samples);
    return files;
}

}  // namespace

TEST(Form1Header, ShowKeepsTheControlsOfEmptyFields) {
    DataFileSet files = filesOf({reportSample("ZRT101"), reportSample("ZRT102")});
    Form1HeaderEntries entries;
    entries.Edit1 = "Lakeside Environmental";
    // Starts on the second sample, so that the index 0 checked below proves that showing the
    // header goes back to the first.
    entries.currentSample = 1;

    // The return value names the field whose control is to get the focus. With no request pending
    // that is the lab name.
    EXPECT_EQ(ShowForm1Header(entries, files), labName);
    EXPECT_EQ(entries.currentSample, 0);
    EXPECT_EQ(entries.ZRTItems, QStringList({"ZRT101", "ZRT102"}));
    EXPECT_EQ(entries.LabItems, QStringList({"LAB-ZRT101", "LAB-ZRT102"}));
    EXPECT_EQ(entries.FileItems, QStringList({"zrt101.prn", "zrt102.prn"}));
    EXPECT_EQ(entries.ZRTComboBox, "ZRT101");
    EXPECT_EQ(entries.FileComboBox, "zrt101.prn");
    EXPECT_EQ(entries.MaskEdit2, "04/15/2009 11:20");
    EXPECT_EQ(entries.ComboBox2, "WATER");
    // The sample has no lab name, so the text already in the control stays. Contract# and the
    // untouched date are start-up texts that stay for the same reason.
    EXPECT_EQ(entries.Edit1, "Lakeside Environmental");
    EXPECT_EQ(entries.Edit2, "Contract#");
    EXPECT_EQ(entries.MaskEdit1, kUntouchedDate);

    // A focus request is good for one showing: the call returns it in place of the lab name and
    // clears it.
    entries.focusRequest = caseNo;
    EXPECT_EQ(ShowForm1Header(entries, files), caseNo);
    EXPECT_FALSE(entries.focusRequest);
}

TEST(Form1Header, ValuesOfOneSampleCarryOverIntoTheBlankFieldsOfTheNext) {
    SampleRecord a = completeSample("ZRT101");
    a.field(labName) = "Lakeside Environmental";
    a.field(dateReceived) = "04/10/2009 09:00";
    DataFileSet files = filesOf({a, reportSample("ZRT102")});
    Form1HeaderEntries entries;
    ShowForm1Header(entries, files);

    SaveAll(entries, files);
    // Moving on replaces the controls for which the second sample has a value and leaves the
    // others. The lab name is therefore on the screen but not yet in the sample, whose field stays
    // empty until the next save.
    SelectSample(entries, files, 1);
    EXPECT_EQ(entries.Edit1, "Lakeside Environmental");
    EXPECT_EQ(entries.ZRTComboBox, "ZRT102");
    EXPECT_EQ((*files.sampleList)[1].field(labName), "");

    SaveAll(entries, files);
    const SampleRecord& b = (*files.sampleList)[1];
    EXPECT_EQ(b.field(labName), "Lakeside Environmental");
    EXPECT_EQ(b.field(dateReceived), "04/10/2009 09:00");
    // What the second report filled wins over the carried texts, so number and file ID remain its
    // own. Its case number was blank and takes the first sample's text.
    EXPECT_EQ(b.field(zrtSampleNo), "ZRT102");
    EXPECT_EQ(b.field(labFileId), "ZRT102.D");
    EXPECT_EQ(b.field(caseNo), "filled");
}

TEST(Form1Header, RenameFollowsTheCurrentSampleAndTheFileComboCannotBeEdited) {
    DataFileSet files = filesOf({reportSample("ZRT101"), reportSample("ZRT102")});
    Form1HeaderEntries entries;
    ShowForm1Header(entries, files);
    SelectSample(entries, files, 1);

    // The typed ID replaces the list item at the current index, 1, and leaves item 0 alone. The
    // sample still holds its old ID afterwards, because renaming is given the entries and not the
    // files.
    entries.LabComboBox = "LAB-7";
    RenameSample(entries, labSampleId);
    EXPECT_EQ(entries.LabItems, QStringList({"LAB-ZRT101", "LAB-7"}));
    EXPECT_EQ((*files.sampleList)[1].field(labSampleId), "LAB-ZRT102");

    // Text typed over the file name is thrown away and the current sample's name comes back, so
    // the box keeps matching the file it stands for.
    entries.FileComboBox = "typed";
    RestoreFileText(entries);
    EXPECT_EQ(entries.FileComboBox, "zrt102.prn");
}

// Cleared, the header is as at start-up: no lists, the start-up texts.
TEST(Form1Header, ResetEmptiesTheListsAndGivesTheStartUpTexts) {
    DataFileSet files = filesOf({reportSample("ZRT101")});
    Form1HeaderEntries entries;
    ShowForm1Header(entries, files);
    entries.Edit1 = "Lakeside";
    // The mode is set to show that a reset concerns texts and lists: Tic is still there at the
    // end, while the lab name and the date from the report are gone.
    entries.mode = Form1Mode::Tic;
    ResetForm1Header(entries);
    EXPECT_TRUE(entries.ZRTItems.isEmpty() && entries.LabItems.isEmpty() &&
                entries.FileItems.isEmpty());
    EXPECT_EQ(entries.Edit1, "Lab");
    EXPECT_EQ(entries.ComboBox2, "WATER");
    EXPECT_EQ(entries.MaskEdit2, kUntouchedDate);
    EXPECT_EQ(entries.mode, Form1Mode::Tic);
}

TEST(Form1Header, MatrixRules) {
    struct Case {
        QString moisture, aliquot, extract;  // Edit13, Edit15, Edit18 before
        QString matrix;
        QString expectMoisture, expectAliquot, expectExtract;
    };
    // SOIL turns N/A into 0 and keeps entered numbers. WATER puts N/A in all three fields, even
    // over a 0. SED treats the moisture as SOIL does, so N/A becomes 0 and 8 stays, but sets the
    // aliquot and the extract to N/A, dropping an entered 3. The match is case-sensitive:
    // lower-case soil does not get the zeros of SOIL. An empty matrix changes nothing.
    const Case cases[] = {
        {"N/A", "N/A", "N/A", "SOIL", "0", "0", "0"},
        {"12", "N/A", "5", "SOIL", "12", "0", "5"},
        {"0", "0", "0", "WATER", "N/A", "N/A", "N/A"},
        {"N/A", "0", "3", "SED", "0", "N/A", "N/A"},
        {"8", "N/A", "N/A", "SED", "8", "N/A", "N/A"},
        {"N/A", "N/A", "N/A", "soil", "N/A", "N/A", "N/A"},
        {"1", "2", "3", "", "1", "2", "3"},
    };
    for (const Case& c : cases) {
        Form1HeaderEntries entries;
        entries.Edit13 = c.moisture;
        entries.Edit15 = c.aliquot;
        entries.Edit18 = c.extract;
        entries.ComboBox2 = c.matrix;
        ApplyMatrixRules(entries);
        SCOPED_TRACE(c.matrix.toStdString() + " from " + c.moisture.toStdString());
        EXPECT_EQ(entries.Edit13, c.expectMoisture);
        EXPECT_EQ(entries.Edit15, c.expectAliquot);
        EXPECT_EQ(entries.Edit18, c.expectExtract);
    }
}

TEST(Form1Header, DateCheck) {
    struct Case {
        QString text;
        bool accepted;
        QString stored;  // the sample's dateReceived afterwards
    };
    // The untouched mask is accepted without being stored, so the old date survives. Parts of one
    // digit are accepted and stored as typed, with no zeros added. A date without a time is
    // refused, and so are values out of range, such as month 13 or hour 25.
    const Case cases[] = {
        {kUntouchedDate, true, "old"},
        {"04/10/2009 09:00", true, "04/10/2009 09:00"},
        {"4/1/2009 9:05", true, "4/1/2009 9:05"},
        // Blanks inside a part, a two-digit year: refused, not printed as typed.
        {"4 /1 /2009 9 :05", false, "old"},
        {"04/10/09   09:00", false, "old"},
        {"04/10/2009   :  ", false, "old"},
        {"13/45/2009 09:00", false, "old"},
        {"04/10/2009 25:00", false, "old"},
    };
    for (const Case& c : cases) {
        SampleRecord sample = reportSample("ZRT101");
        sample.field(dateReceived) = "old";
        DataFileSet files = filesOf({sample});
        Form1HeaderEntries entries;
        entries.MaskEdit1 = c.text;
        ScriptedUi ui;
        SCOPED_TRACE(c.text.toStdString());
        // The bare check and the handler for leaving the field must give the same answer; the
        // handler adds the storing and the message.
        EXPECT_EQ(AcceptableDateText(c.text), c.accepted);
        EXPECT_EQ(ExitDateField(entries, files, dateReceived, ui), c.accepted);
        EXPECT_EQ((*files.sampleList)[0].field(dateReceived), c.stored);
        ASSERT_EQ(ui.messages.size(), c.accepted ? 0u : 1u);
        if (!c.accepted) {
            EXPECT_EQ(ui.messages[0].title, "Entry Error");
            // The message quotes the entry without its outer blanks, so the row that lacks a time
            // is quoted up to its colon. Blanks within the entry are kept.
            EXPECT_EQ(ui.messages[0].text,
                      "The entry is not a correct date.\nDate Received: " + c.text.trimmed() +
                          "\nEnter the date/time format as\n MM/DD/YYYY HH:MI");
        }
    }
}

TEST(Form1Header, FindCompleteHeaderChoosesTheFirstCompleteSample) {
    const QString incomplete =
        "Header information is not complete for Form 2.\nGo to Form1 and enter header "
        "information for at\nleast one quantitation file. Then return and print\n Form 2.";
    SampleRecord blankCaseNo = completeSample("ZRT102");
    // A field holding nothing but blanks counts as not filled, which makes this sample incomplete
    // by its case number alone.
    blankCaseNo.field(caseNo) = "  ";
    SampleRecord untouchedDate = completeSample("ZRT103");
    untouchedDate.field(dateReceived) = kUntouchedDate;
    struct Case {
        const char* name;
        std::vector<SampleRecord> samples;
        std::optional<int> chosen;
        std::optional<int> focus;
    };
    // The focus field is the first blank one of the last incomplete sample passed on the way. In
    // the second row the search passes ZRT101, which lacks the lab name, then ZRT102, which lacks
    // the case number, and chooses index 2 with the focus on the case number. In the last row the
    // order is reversed and the lab name remains. A focus field can thus come with a chosen sample
    // and no message.
    const Case cases[] = {
        {"lab blank complete", {completeSample("BLK"), reportSample("ZRT101")}, 0, std::nullopt},
        {"second complete",
         {reportSample("ZRT101"), blankCaseNo, completeSample("ZRT103")},
         2,
         caseNo},
        {"untouched date counts as filled", {untouchedDate}, 0, std::nullopt},
        {"none complete", {blankCaseNo, reportSample("ZRT101")}, std::nullopt, labName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFileSet files = filesOf(c.samples);
        Form1HeaderEntries entries;
        ScriptedUi ui;
        const HeaderSearch search = FindCompleteHeader(entries, files, 0, 25, "Form 2", ui);
        EXPECT_EQ(search.sample, c.chosen);
        EXPECT_EQ(search.focusField, c.focus);
        // The field is handed back in the result and also left in the entries as a request, where
        // the next showing of the header picks it up.
        EXPECT_EQ(entries.focusRequest, c.focus);
        ASSERT_EQ(ui.messages.size(), c.chosen ? 0u : 1u);
        if (!c.chosen) {
            EXPECT_EQ(ui.messages[0].title, "Incomplete Header Information");
            EXPECT_EQ(ui.messages[0].text, incomplete);
        }
    }

    Form1HeaderEntries entries;
    ScriptedUi ui;
    // Having no samples loaded is told apart from having only incomplete ones: the message has
    // another title and sends the user to the menu for loading files.
    EXPECT_FALSE(FindCompleteHeader(entries, DataFileSet(), 0, 25, "Form 4", ui).sample);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "File Not Specified");
    EXPECT_EQ(ui.messages[0].text,
              "Please use Data Files|Load Files menu selections\nto specify files.");
}

TEST(Form1Header, DefaultsRoundTripWithLongValues) {
    TestFolder folder;
    ScriptedUi ui;
    Form1HeaderEntries saved;
    // This name is 40 characters long and must come back uncut, as the size check after reading
    // confirms.
    saved.Edit1 = "Lakeside Environmental Laboratories Inc.";
    saved.Edit2 = "68-W-01-0042";
    saved.Edit19 = "25";
    saved.Edit10 = "not a default";
    ASSERT_TRUE(SaveDefaults(saved, folder.folder(), ui));

    Form1HeaderEntries read;
    // Marker texts show which controls the file overwrites: the first two must change, while
    // Edit10 must still say before.
    read.Edit1 = read.Edit2 = read.Edit10 = "before";
    ASSERT_TRUE(ReadDefaults(read, folder.folder(), ui));
    EXPECT_EQ(read.Edit1.size(), 40);
    // The loop leaves out sampleWtVol, which is not kept as a default. Edit10 differs between the
    // two sets by now, so including its control would fail the comparison.
    for (int index = 0; index < kHeaderFieldCount; ++index)
        if (index != sampleWtVol) {
            EXPECT_EQ(HeaderControl(read, index), HeaderControl(saved, index));
        }
    EXPECT_EQ(read.Edit10, "before");

    // Values are trimmed; controls past the end of a short file keep their texts.
    folder.write("DefaultInfo.txt", "  Lab A \r\nC-1\n");
    Form1HeaderEntries shortRead;
    ReadDefaults(shortRead, folder.folder(), ui);
    EXPECT_EQ(shortRead.Edit1, "Lab A");
    EXPECT_EQ(shortRead.Edit2, "C-1");
    EXPECT_EQ(shortRead.Edit4, "XXX");
    // Running out of lines is no error. The two-line file fills two controls and raises no
    // message, and neither did the full round trip.
    EXPECT_TRUE(ui.messages.empty());
}

TEST(Form1Header, DefaultsFileThatCannotBeReadOrWritten) {
    TestFolder folder;
    ScriptedUi ui;
    Form1HeaderEntries entries;
    // The new folder holds no defaults file yet, so the read fails. It says so once and leaves the
    // start-up texts as they were.
    EXPECT_FALSE(ReadDefaults(entries, folder.folder(), ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "FileError");
    EXPECT_EQ(ui.messages[0].text,
              "Can't perform one of the following file operations: Open, Seek, Read, Close");
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(entries.Edit1, "Lab");

    // A directory cannot be opened for writing, so one under the file's name forces the save to
    // fail without touching any permissions.
    QDir(folder.folder()).mkdir("DefaultInfo.txt");
    EXPECT_FALSE(SaveDefaults(entries, folder.folder(), ui));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_TRUE(ui.messages[1].text.contains("DefaultInfo.txt"));
}

TEST(Form1Header, CommonInformationKeepsLinesWhole) {
    TestFolder folder;
    const QString path = folder.write("common.txt", "Lab B  \r\nLB1\nC-9\nMod 2\nRtx-VMS\n0.25\n");
    ScriptedUi ui;
    // The pick has to be queued before the call, because loading asks the ui for a file and goes
    // on with the answer at once.
    ui.openPicks.push_back({true, {path}, 1});
    Form1HeaderEntries entries;
    ASSERT_TRUE(LoadCommonInformation(entries, folder.folder(), ui));
    EXPECT_EQ(ui.openRequests.back().fileName, "");  // the defaults file is not one to load
    EXPECT_EQ(ui.openRequests.back().defaultExtension, "txt");
    // Lines fill the controls in a fixed order, which is not that of the control numbers: the
    // second line goes to Edit4 and the third to Edit2. The line end is removed, carriage return
    // included, but blanks before it stay, whereas the defaults file has its values trimmed.
    EXPECT_EQ(entries.Edit1, "Lab B  ");
    EXPECT_EQ(entries.Edit4, "LB1");
    EXPECT_EQ(entries.Edit2, "C-9");
    EXPECT_EQ(entries.Edit6, "Mod 2");
    EXPECT_EQ(entries.Edit16, "Rtx-VMS");
    EXPECT_EQ(entries.Edit17, "0.25");
    EXPECT_EQ(entries.Edit8, "30");  // the seventh line is missing

    ui.openPicks.push_back({true, {folder.path("gone.txt")}, 1});
    EXPECT_FALSE(LoadCommonInformation(entries, folder.folder(), ui));
    // A count of one also proves that the successful load before it raised no message.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.contains("gone.txt"));
}

// Load takes only a common information file: a report, the defaults file
// or a line too long for one is refused and changes nothing.
TEST(Form1Header, CommonInformationRefusesOtherFiles) {
    TestFolder folder;
    const QString defaults = [&] {
        // Thirteen short lines without a semicolon: no single line gives this file away, so it has
        // to be refused by its name or its number of lines.
        QByteArray thirteen;
        for (int i = 1; i <= 13; ++i) thirteen += "value" + QByteArray::number(i) + "\n";
        return folder.write("DefaultInfo.txt", thirteen);
    }();
    // The file report.txt begins with an acceptable line and fails on its second, and empty.txt
    // has no line at all. To change nothing on refusal, a load must judge the whole file before it
    // writes to a control.
    const QString files[] = {QString(KVR_EXAMPLE "/zrt101.prn"), defaults,
                             folder.write("long.txt", "Lab\n" + QByteArray(100, 'x') + "\n"),
                             folder.write("report.txt", "Lab\n1;A;1\n"),
                             folder.write("empty.txt", "")};
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        ScriptedUi ui;
        ui.openPicks.push_back({true, {file}, 1});
        Form1HeaderEntries entries;
        const Form1HeaderEntries before = entries;
        EXPECT_FALSE(LoadCommonInformation(entries, folder.folder(), ui));
        EXPECT_EQ(HeaderControl(entries, labName), HeaderControl(before, labName));
        EXPECT_EQ(HeaderControl(entries, labCode), HeaderControl(before, labCode));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Not a Common Information File");
        EXPECT_TRUE(ui.messages[0].text.startsWith(QFileInfo(file).fileName()));
    }
}

TEST(Form1Header, PrintInForm1ModeIsPrintForm1OfTheCurrentSample) {
    DataFileSet files;
    files.LabBlankEdit = KVR_EXAMPLE "/blank.prn";
    files.blankDetected = ReadBlankDetected(files.LabBlankEdit);
    // The blank is sample 0 and zrt101 is sample 1. The same index is passed to PrintForm1 below
    // as the position, which decides whether a sample is treated as the blank itself.
    files.sampleList = {ReadSampleRecord(files.LabBlankEdit),
                        ReadSampleRecord(KVR_EXAMPLE "/zrt101.prn")};
    Form1HeaderEntries entries;
    ShowForm1Header(entries, files);
    SelectSample(entries, files, 1);
    // The direct print reads the sample and not the entries, so the control texts are stored
    // first. That is how the start-up lab name Lab comes to be on the page.
    SaveAll(entries, files);
    ScriptedUi ui;

    RecordingCanvas viaDialog;
    PageGrid grid;
    FixedPrintTarget target(viaDialog, grid);
    ASSERT_TRUE(PrintHeaderForm(entries, files, target, ui));

    RecordingCanvas direct;
    PageGrid directGrid;
    Page page(direct, directGrid);
    page.setupPage();
    ASSERT_TRUE(PrintForm1(page, (*files.sampleList)[1], 1, files.blankDetected, ui));

    // The counts must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(viaDialog.texts().size(), direct.texts().size());
    for (size_t i = 0; i < direct.texts().size(); ++i) {
        EXPECT_EQ(viaDialog.texts()[i].text, direct.texts()[i].text);
        EXPECT_EQ(viaDialog.texts()[i].at, direct.texts()[i].at);
        EXPECT_EQ(viaDialog.texts()[i].page, direct.texts()[i].page);
    }
    EXPECT_NE(viaDialog.findText("Lab"), nullptr);
    EXPECT_NE(viaDialog.findText("ZRT101"), nullptr);

    // A batch restored with no sample list: nothing to print, and it says so.
    DataFileSet unlisted = files;
    unlisted.sampleList.reset();
    RecordingCanvas none;
    FixedPrintTarget noneTarget(none, grid);
    EXPECT_FALSE(PrintForm1Command(entries, unlisted, noneTarget, ui));
    // No document was begun, so the refusal comes before any output and leaves no empty page
    // behind.
    EXPECT_EQ(none.documentsBegun(), 0);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().title, "No Sample List");

    entries.mode = Form1Mode::Tic;
    RecordingCanvas tic;
    FixedPrintTarget ticTarget(tic, grid);
    // The call passes no function for printing the TIC form. It returns false and begins no
    // document.
    EXPECT_FALSE(PrintHeaderForm(entries, files, ticTarget, ui));
    EXPECT_EQ(tic.documentsBegun(), 0);
}

// What the Form 1 header dialog works on.
struct HeaderModel {
    Form1HeaderEntries form1Header;
    DataFileSet files;
    PageGrid pageGrid;
};

// A Form 1 header dialog over the samples, shown in Form I mode by show().
struct ShownDialog {
    // The dialog is made in show() and not here, so that a test can change the entries before the
    // controls take their texts from them.
    explicit ShownDialog(std::vector<SampleRecord> samples) {
        state.files = filesOf(std::move(samples));
    }
    TForm1Header& show() {
        dialog = std::make_unique<TForm1Header>(state.form1Header, state.files,
                                                appFolder.folder() + "/", ui, target);
        dialog->showInMode(Form1Mode::Form1);
        return *dialog;
    }

    // Members are destroyed in reverse order, so the order here matters: the dialog goes first,
    // then the target, and after them the canvas, ui and state that they use.
    TestFolder appFolder;
    HeaderModel state;
    ScriptedUi ui;
    RecordingCanvas canvas;
    FixedPrintTarget target{canvas, state.pageGrid};
    std::unique_ptr<TForm1Header> dialog;
};

TEST(Form1HeaderDialog, ShowsASampleAndWritesEditsBack) {
    ShownDialog f({reportSample("ZRT101"), reportSample("ZRT102")});
    f.state.form1Header.MaskEdit1 = "4 /1 /2009 9 :05";
    TForm1Header& dialog = f.show();
    HeaderModel& state = f.state;

    EXPECT_EQ(dialog.windowTitle(), "Form 1 Header");
    auto* zrt = dialog.findChild<QComboBox*>("ZRTComboBox");
    ASSERT_NE(zrt, nullptr);
    EXPECT_EQ(zrt->count(), 2);
    EXPECT_EQ(zrt->currentText(), "ZRT101");
    auto* analyzed = dialog.findChild<QLineEdit*>("MaskEdit2");
    EXPECT_EQ(analyzed->text(), "04/15/2009 11:20");
    auto* received = dialog.findChild<QLineEdit*>("MaskEdit1");
    // QLineEdit::text() drops the unfilled places of a mask, so the displayed text is compared. It
    // shows them as underscores, while the entries must keep the blanks they had: showing a date
    // does not rewrite it.
    EXPECT_EQ(received->displayText(), "4_/1_/2009 9_:05");
    EXPECT_EQ(state.form1Header.MaskEdit1, "4 /1 /2009 9 :05");

    // Changes reach the entries at once, without the control being left. Storing them in the
    // sample is a separate step.
    dialog.findChild<QLineEdit*>("Edit2")->setText("68-W-01-0042");
    EXPECT_EQ(state.form1Header.Edit2, "68-W-01-0042");
    received->setText("04/10/2009 09:00");
    EXPECT_EQ(state.form1Header.MaskEdit1, "04/10/2009 09:00");
    // Clearing a masked box leaves its separators standing, so the entries go back to the
    // untouched date and not to an empty text.
    received->clear();
    EXPECT_EQ(state.form1Header.MaskEdit1, kUntouchedDate);
    // Choosing a matrix applies its rules straight away, and the result must arrive both in the
    // entries and in the control on the screen.
    dialog.findChild<QComboBox*>("ComboBox2")->setCurrentText("SOIL");
    EXPECT_EQ(state.form1Header.Edit13, "0");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("Edit13")->text(), "0");
}

TEST(Form1HeaderDialog, LeavingAControlStoresItAndARefusedDateTakesTheFocusBack) {
    ShownDialog f({reportSample("ZRT101")});
    TForm1Header& dialog = f.show();
    HeaderModel& state = f.state;
    ScriptedUi& ui = f.ui;
    // Qt moves the focus between controls only in the active window. Without this line setFocus()
    // would not make a control be left, and nothing would be stored.
    QApplication::setActiveWindow(&dialog);
    const SampleRecord& sample = state.files.sampleList->front();

    auto* contractEdit = static_cast<QLineEdit*>(dialog.control(contract));
    contractEdit->setFocus();
    contractEdit->setText("68-W-01-0042");
    auto* received = static_cast<QLineEdit*>(dialog.control(dateReceived));
    // Taking the focus here makes the contract box lose it, and that stores the contract number in
    // the sample.
    received->setFocus();
    EXPECT_EQ(sample.field(contract), "68-W-01-0042");

    received->setText("13/45/2009 10:00");
    dialog.control(zrtSampleNo)->setFocus();
    // Pending events have to run before the focus is examined, since the date box may get it back
    // only after the move to the sample number has finished.
    QApplication::processEvents();
    // One message and no more: sending the focus back must not count as leaving the date a second
    // time.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Entry Error");
    EXPECT_EQ(QApplication::focusWidget(), received);
    EXPECT_EQ(sample.field(dateReceived), "");
}

TEST(Form1HeaderDialog, NoControlTakesASemicolon) {
    ShownDialog f({reportSample("ZRT101")});
    TForm1Header& dialog = f.show();
    HeaderModel& state = f.state;

    std::vector<QLineEdit*> edits;
    for (int i = 0; i < kHeaderFieldCount; ++i) {
        QWidget* widget = dialog.control(i);
        auto* combo = qobject_cast<QComboBox*>(widget);
        // A field's control is either a line edit or a combo box, and a combo box takes typed text
        // in a line edit of its own, so that inner one is tested.
        edits.push_back(combo ? combo->lineEdit() : static_cast<QLineEdit*>(widget));
    }
    edits.push_back(dialog.findChild<QComboBox*>("FileComboBox")->lineEdit());
    for (QLineEdit* edit : edits) {
        SCOPED_TRACE(edit->parentWidget()->objectName().toStdString() + "/" +
                     edit->objectName().toStdString());
        edit->setFocus();
        // Puts the cursor at the end with nothing selected, so that the new text is added to the
        // old instead of replacing it.
        edit->end(false);
        QKeyEvent semicolon(QEvent::KeyPress, Qt::Key_Semicolon, Qt::NoModifier, ";");
        QApplication::sendEvent(edit, &semicolon);
        // A key press and an insertion are separate ways in, and each must be covered. The
        // insertion may be refused whole or lose its semicolon; the check accepts either.
        edit->insert("Smith; Co");
        EXPECT_FALSE(edit->text().contains(';')) << edit->text().toStdString();
    }
    EXPECT_FALSE(state.files.sampleList->front().field(labName).contains(';'));
}

// Leaving the dialog while a date is refused: the refusal stands, the dialog
// stays, the focus is on the date, the bad text is not stored.
TEST(Form1HeaderDialog, NoWayOutPastARefusedDate) {
    for (const char* way : {"Escape", "Exit"}) {
        SCOPED_TRACE(way);
        // Each way out gets a new dialog, so messages and focus from the first attempt cannot
        // satisfy the checks of the second.
        ShownDialog f({reportSample("ZRT101")});
        TForm1Header& dialog = f.show();
        QApplication::setActiveWindow(&dialog);
        auto* received = static_cast<QLineEdit*>(dialog.control(dateReceived));
        received->setFocus();
        received->setText("13/45/2009 10:00");
        if (QString(way) == "Escape") {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &escape);
        } else {
            auto* exit = dialog.findChild<QPushButton*>("OkButton");
            // A click made by code does not move the focus as the mouse does, so the button takes
            // it first and the date box is really left.
            exit->setFocus();
            exit->click();
        }
        QApplication::processEvents();
        EXPECT_TRUE(dialog.isVisible());
        // The number of refusals is left open, because leaving the box and closing the dialog may
        // each check the date. The last message must still be the refusal.
        ASSERT_FALSE(f.ui.messages.empty());
        EXPECT_EQ(f.ui.messages.back().title, "Entry Error");
        EXPECT_EQ(QApplication::focusWidget(), received);
        EXPECT_EQ(f.state.files.sampleList->front().field(dateReceived), "");
    }
}
