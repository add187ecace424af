/*
 * Sends the Load Files dialog an Escape, a close and a click on OK, and counts finishedLoading to
 * show that just the last one hides it and reports back.
 */
#include "shell/files_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

// Captions are compared without their ampersand, so "&OK" is found as "OK"; null when no button
// matches.
QPushButton* button(const QWidget& dialog, const QString& caption) {
    for (QPushButton* candidate : dialog.findChildren<QPushButton*>())
        if (candidate->text().remove('&') == caption) return candidate;
    return nullptr;
}

}  // namespace

// The main window is hidden while Load Files is shown, so only OK may leave it.
TEST(FilesDialog, HasAFixedSizeAndOnlyOkLeavesIt) {
    TestFolder folder;
    AppState state(folder.folder() + "/");
    ScriptedUi ui;
    TFilesDlg dialog(state, ui, {});
    int finished = 0;
    QObject::connect(&dialog, &TFilesDlg::finishedLoading, [&] { ++finished; });
    dialog.show();
    // A widget whose minimum and maximum sizes are equal cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(finished, 0);

    ASSERT_NE(button(dialog, "OK"), nullptr);
    button(dialog, "OK")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(finished, 1);
}
