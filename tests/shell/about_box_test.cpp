/*
 * Builds the about box, compares its texts, and checks that it opens without being modal and that
 * clicking its button hides it.
 */
#include "shell/about_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

using namespace kvr;

TEST(AboutBox, ShowsTheVersionAndClosesWithOkay) {
    TAboutBox box;
    EXPECT_EQ(box.windowTitle(), "About KVRForms");
    EXPECT_EQ(box.ProductName->text(), "KVRForms");
    EXPECT_EQ(box.Version->text(), "Version 2.0\nfor use with Quorvex 4.2\nApril 21, 2009");
    EXPECT_FALSE(box.Comments->text().isEmpty());
    EXPECT_EQ(box.OKButton->text(), "&Okay");
    EXPECT_FALSE(box.isModal());
    box.show();
    box.OKButton->click();
    EXPECT_FALSE(box.isVisible());
}
