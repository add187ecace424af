#include "forms/continuing/art_summ_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "forms/continuing/form8_fixtures.h"
#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

struct ArtSummDialog {
    TestFolder folder;
    StandardLevels levels;  // levels 5, 10, 20, 50 and 200; only the 50's raw data file exists
    ArtSummEntries entries;
    InitCalEntries initCal;
    ScriptedUi ui;
    TARTSummForm dialog{
        entries, {[] { return ContinuingCalTexts{}; }, initCal, [this] { return levels; }}, ui};

    ArtSummDialog() {
        levels = {folder.write("ical.cal", FiveLevelCalibration()), 5};
        folder.write("std050.txt", StandardRawData());
    }

    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
    // A button's top in the dialog.
    int top(const char* name) { return button(name)->mapTo(&dialog, QPoint()).y(); }
};

TEST(TARTSummForm, TheRetentionTimeSectionSetsTheHeight) {
    ArtSummDialog f;
    f.entries.mode = ArtSummMode::CalibrationLevel;
    f.entries.retentionTimeShown = true;
    f.dialog.show();
    EXPECT_EQ(f.dialog.height(), 371);
    EXPECT_EQ(f.top("OkButton"), 288);
    EXPECT_TRUE(f.dialog.edit("RTEdit3")->isVisible());
    f.dialog.hide();

    // Mode 0 hides it.
    f.entries.mode = ArtSummMode::CheckReport;
    f.dialog.show();
    EXPECT_EQ(f.dialog.height(), 241);
    EXPECT_EQ(f.top("CancelButton"), 160);
    EXPECT_FALSE(f.dialog.edit("RTEdit1")->isVisible());
    EXPECT_FALSE(f.dialog.findChild<QComboBox*>("ConcCombo")->isVisible());
}

TEST(TARTSummForm, OkWithAHiddenEmptyRetentionTimeShowsItForTyping) {
    ArtSummDialog f;
    f.entries.mode = ArtSummMode::CalibrationLevel;
    f.entries.SampleEdit = "VSTD02012";  // the 20's raw data file is missing
    f.entries.LabFileEdit = "vs0415a.d";
    f.entries.MaskEdit1 = "04/15/2009 08:05";
    f.entries.MaskEdit2 = f.entries.MaskEdit3 = "04/14/2009";
    f.entries.selectionIndex = 7;  // restored outside the list: nothing is selected
    f.dialog.show();
    EXPECT_EQ(f.dialog.findChild<QComboBox*>("ConcCombo")->currentIndex(), -1);
    f.button("OkButton")->click();
    // OK first runs the sample number's check: 020 is level 20, whose file is missing, hence the
    // warning. The empty retention time then stops OK itself.
    ASSERT_EQ(f.ui.messages.size(), 2u);
    EXPECT_EQ(f.ui.messages[0].title, "Warning");
    EXPECT_EQ(f.ui.messages[1].title, "Required Input Missing");
    EXPECT_TRUE(f.dialog.isVisible());
    EXPECT_EQ(f.dialog.height(), 371);
    EXPECT_TRUE(f.dialog.edit("RTEdit1")->isVisible());

    // Typed texts reach the entries at once.
    for (const QChar c : QString("9.4")) {
        // Key code 0 leaves the edit just the event's text to insert.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, c);
        QApplication::sendEvent(f.dialog.edit("RTEdit1"), &key);
    }
    EXPECT_EQ(f.entries.RTEdit1, "9.4");
}

// Found: Enter (OK is the default button) skipped the sample number's
// check, so the desktop printed another level's areas than the command line.
TEST(TARTSummForm, EnterRunsTheSampleNumbersCheckOnceForItsText) {
    ArtSummDialog f;
    f.entries.mode = ArtSummMode::CalibrationLevel;
    f.entries.SampleEdit = "VSTD05012";
    f.entries.MaskEdit2 = f.entries.MaskEdit3 = "04/14/2009";
    // The three 1s are placeholders that the lookup must replace. LabFileEdit and MaskEdit1 are
    // not set here, so OK can pass only once the lookup has filled them.
    f.entries.RTEdit1 = f.entries.RTEdit2 = f.entries.RTEdit3 = "1";
    f.dialog.show();
    f.dialog.edit("SampleEdit")->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.dialog.edit("SampleEdit"), &enter);
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(f.ui.messages.empty()) << f.ui.messages.front().text.toStdString();
    EXPECT_EQ(f.entries.selectionIndex, 3);
    EXPECT_EQ(f.entries.LabFileEdit, "VS0415A.D");
    EXPECT_EQ(f.entries.RTEdit1, "8.61");
    EXPECT_FALSE(f.dialog.isVisible());

    // A number the check refuses keeps the dialog open however often OK is pressed.
    f.entries.SampleEdit = "VSTD03012";
    f.dialog.show();
    f.button("OkButton")->click();
    f.button("OkButton")->click();
    // 030 reads as 30, which is not a level; each press checks again and adds its own message.
    ASSERT_EQ(f.ui.messages.size(), 2u);
    EXPECT_TRUE(f.ui.messages[1].text.startsWith("A calibration concentration of 30"));
    EXPECT_TRUE(f.dialog.isVisible());
}

}  // namespace
