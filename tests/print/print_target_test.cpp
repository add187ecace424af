/*
 * Checks that FixedPrintTarget's preparePage brings a canvas to the standard pen, font and grid,
 * whatever was set on it before.
 */
#include "print/print_target.h"

#include <gtest/gtest.h>

#include "platform/scripted_ui.h"
#include "print/recording_canvas.h"

using namespace kvr;

// "print all" gives every document a canvas of its own over one page grid.
TEST(FixedPrintTarget, EveryDocumentGetsThePageSetup) {
    PageGrid grid;
    ScriptedUi ui;
    for (int document = 0; document < 2; ++document) {
        SCOPED_TRACE(document);
        RecordingCanvas canvas;
        // A large bold font to start from, so that 10 pt plain afterwards can only come from
        // preparePage.
        canvas.setFontSize(14);
        canvas.setFontBold(true);
        FixedPrintTarget target(canvas, grid);
        ASSERT_NE(target.preparePage(ui), nullptr);
        EXPECT_EQ(canvas.penWidth(), 6);
        EXPECT_EQ(canvas.fontName(), "Times");
        EXPECT_EQ(canvas.fontSize(), 10);
        EXPECT_FALSE(canvas.fontBold());
        EXPECT_EQ(grid.pixelsPerInchX, 600);
    }
}
