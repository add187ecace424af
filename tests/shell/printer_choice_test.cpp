#include "shell/printer_choice.h"

#include <gtest/gtest.h>

#include <QPrinter>

#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

// "Print to file" in the printer dialog: every print asks for its own file.
TEST(PrinterChoice, PrintToFileAsksForTheFileEveryTime) {
    TestFolder folder;
    AppState state(folder.folder() + "/");
    ScriptedUi ui;
    ui.printerPick = [&](QPrinter& printer) { printer.setOutputFileName(folder.path("a.pdf")); };
    PrinterChoice choice(state);
    choice.getPrinter(ui);

    ui.savePicks.push_back({true, folder.path("b.pdf")});
    EXPECT_NE(choice.preparePage(ui), nullptr);
    ASSERT_EQ(ui.saveRequests.size(), 1u);
    EXPECT_EQ(ui.saveRequests[0].defaultExtension, ".pdf");

    // Cancelling the file pick calls the print off.
    EXPECT_EQ(choice.preparePage(ui), nullptr);
    EXPECT_EQ(ui.saveRequests.size(), 2u);
}

TEST(PrinterChoice, APrinterChoiceAsksForNoFile) {
    TestFolder folder;
    AppState state(folder.folder() + "/");
    ScriptedUi ui;
    PrinterChoice choice(state);
    choice.getPrinter(ui);
    EXPECT_NE(choice.preparePage(ui), nullptr);
    EXPECT_TRUE(ui.saveRequests.empty());
}
