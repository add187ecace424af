#include "forms/continuing/art_summ_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/scripted_ui.h"

using namespace kvr;

namespace {

struct ArtSummDialog {
    ArtSummEntries entries;
    InitCalEntries initCal;
    ScriptedUi ui;
    TARTSummForm dialog{
        entries,
        {[] { return ContinuingCalTexts{}; }, initCal, [] { return StandardLevels{}; }},
        ui};

    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
};

TEST(TARTSummForm, TheRetentionTimeSectionSetsTheHeight) {
    ArtSummDialog f;
    f.entries.mode = ArtSummMode::CalibrationLevel;
    f.entries.retentionTimeShown = true;
    f.dialog.show();
    EXPECT_EQ(f.dialog.height(), 371);
    EXPECT_EQ(f.button("OkButton")->y(), 288);
    EXPECT_TRUE(f.dialog.edit("RTEdit3")->isVisible());
    f.dialog.hide();

    // Mode 0 hides it.
    f.entries.mode = ArtSummMode::CheckReport;
    f.dialog.show();
    EXPECT_EQ(f.dialog.height(), 241);
    EXPECT_EQ(f.button("CancelButton")->y(), 160);
    EXPECT_FALSE(f.dialog.edit("RTEdit1")->isVisible());
    EXPECT_FALSE(f.dialog.findChild<QComboBox*>("ConcCombo")->isVisible());
}

TEST(TARTSummForm, OkWithAHiddenEmptyRetentionTimeShowsItForTyping) {
    ArtSummDialog f;
    f.entries.mode = ArtSummMode::CalibrationLevel;
    f.entries.SampleEdit = "VSTD05012";
    f.entries.LabFileEdit = "vs0415a.d";
    f.entries.MaskEdit1 = "04/15/2009 08:05";
    f.entries.MaskEdit2 = f.entries.MaskEdit3 = "04/14/2009";
    f.entries.selectionIndex = 7;  // restored outside the list: nothing is selected
    f.dialog.show();
    EXPECT_EQ(f.dialog.findChild<QComboBox*>("ConcCombo")->currentIndex(), -1);
    f.button("OkButton")->click();
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].title, "Required Input Missing");
    EXPECT_TRUE(f.dialog.isVisible());
    EXPECT_EQ(f.dialog.height(), 371);
    EXPECT_TRUE(f.dialog.edit("RTEdit1")->isVisible());

    // Typed texts reach the entries at once.
    for (const QChar c : QString("9.4")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, c);
        QApplication::sendEvent(f.dialog.edit("RTEdit1"), &key);
    }
    EXPECT_EQ(f.entries.RTEdit1, "9.4");
}

}  // namespace
