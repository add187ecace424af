// The date and time boxes of every dialog: what typing makes of them and
// which texts they take as a date.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "forms/calibration/init_cal_dialog.h"
#include "forms/calibration/tune_dialog.h"
#include "forms/continuing/art_summ_dialog.h"
#include "forms/continuing/chk_cal_dialog.h"
#include "forms/date_box.h"
#include "forms/entry_controls.h"
#include "forms/sample/form1_header_dialog.h"
#include "platform/conversion.h"
#include "platform/scripted_ui.h"
#include "print/recording_canvas.h"
#include "test_files.h"

using namespace kvr;

namespace {

// Tells the boxes apart by which parts their text has, so that a typing is tried only on boxes it
// was written for.
enum class Kind { DateTime, Day, Clock };

// A slash in the shape's places means a day part and a colon a clock part; both together make
// DateTime. Clock is decided by the missing slash alone, so a new shape without slashes would be
// given the clock typings.
Kind kindOf(const DateBoxShape& shape) {
    const QString places = shape.places;
    if (!places.contains(u'/')) return Kind::Clock;
    return places.contains(u':') ? Kind::DateTime : Kind::Day;
}

// Keys typed into an empty box, the box's text, and the date it is taken as
// ("" where the box's check refuses it).
struct Typing {
    Kind kind;
    const char* keys;
    // Compared at full width: places left unfilled stay in the text as blanks, trailing ones
    // included.
    const char* text;
    const char* date;
};

// A separator typed after one digit pads that part with a zero: "4/13/2009 9:00" becomes
// "04/13/2009 09:00". The year is not padded, so "04/15/09 09:00" leaves two blanks after 09 and
// is refused. "041520" without separators simply fills places from the left, ending in the middle
// of the year. A clock typed alone is taken on the day 12/30/1899.
const Typing kTypings[] = {
    {Kind::DateTime, "041520090905", "04/15/2009 09:05", "04/15/2009 09:05"},
    {Kind::DateTime, "04/15/2009 09:05", "04/15/2009 09:05", "04/15/2009 09:05"},
    {Kind::DateTime, "4/13/2009 9:00", "04/13/2009 09:00", "04/13/2009 09:00"},
    {Kind::DateTime, "4/1/2009 0:05", "04/01/2009 00:05", "04/01/2009 00:05"},
    {Kind::DateTime, "041520", "04/15/20     :  ", ""},
    {Kind::DateTime, "04142009081", "04/14/2009 08:1 ", ""},
    {Kind::DateTime, "04/15/09 09:00", "04/15/09   09:00", ""},
    {Kind::DateTime, "13/45/2005 10:00", "13/45/2005 10:00", ""},
    {Kind::DateTime, "04/15/2009 25:00", "04/15/2009 25:00", ""},
    {Kind::Day, "4/15/2009", "04/15/2009", "04/15/2009 00:00"},
    {Kind::Day, "04152009", "04/15/2009", "04/15/2009 00:00"},
    {Kind::Day, "041520", "04/15/20  ", ""},
    {Kind::Day, "04/15/09", "04/15/09  ", ""},
    {Kind::Day, "02/30/2009", "02/30/2009", ""},
    {Kind::Clock, "9:05", "09:05", "12/30/1899 09:05"},
    {Kind::Clock, "0905", "09:05", "12/30/1899 09:05"},
    {Kind::Clock, "095", "09:5 ", ""},
    {Kind::Clock, "24:00", "24:00", ""},
};

// One date box of one dialog: the text its entries keep, and the dialog's
// own check of that text (true when it takes it).
struct DialogBox {
    // The dialog is kept beside the name because names such as MaskEdit1 repeat between dialogs; a
    // box is found only by both together.
    QDialog* dialog;
    const char* name;
    // Reads the entries and not the widget, which shows that typing has reached the data behind
    // the dialog.
    std::function<QString()> kept;
    // Takes the Ui as an argument so that the test can hand each check a fresh one and count its
    // messages.
    std::function<bool(Ui&)> check;
};

// The header's date check works on a sample of the list, so the list has to exist; emplace(1)
// makes it with one default sample.
DataFileSet oneSample() {
    DataFileSet files;
    files.sampleList.emplace(1);
    return files;
}

// Every dialog with a date box, built over its own entries.
struct EveryDialog {
    // Members are built in the order they are declared and destroyed in reverse. The dialogs
    // therefore stand last, after the entries, folders, ui and print target they are built from,
    // and the target stands after its canvas and grid.
    TestFolder folder;
    ScriptedUi ui;
    DataFileSet files = oneSample();
    Form1HeaderEntries header;
    PageGrid pageGrid;
    RecordingCanvas canvas;
    FixedPrintTarget target{canvas, pageGrid};
    TuneEntries tune;
    InitCalEntries initCal;
    CalibrationLevels levels;
    bool confirmed = false;
    RememberedFolders folders{folder.folder() + "/", folder.folder() + "/"};
    ChkCalEntries chkCal;
    int form4HeaderIndex = 0;
    ArtSummEntries artSumm;

    TForm1Header form1{header, files, folder.folder() + "/", ui, target};
    TTuneForm tuneForm{tune, files, ui};
    TInitCalInput initCalForm{initCal, levels, confirmed, folders, ui};
    TChkCalForm chkCalForm{chkCal, files, form4HeaderIndex, artSumm, initCal, folders, ui};
    TARTSummForm artSummForm{
        artSumm,
        {[] { return ContinuingCalTexts{}; }, initCal, [] { return StandardLevels{}; }},
        ui};

    // Pairs each of the twelve boxes with the check of its own dialog. The functions capture this,
    // so the list must not outlive the EveryDialog it came from.
    std::vector<DialogBox> boxes() {
        // This local name hides the member header, which is why the functions inside reach the
        // entries through this->header.
        const auto header = [this](HeaderIndex field) {
            return DialogBox{
                &form1, field == dateReceived ? "MaskEdit1" : "MaskEdit2",
                [this, field] { return HeaderControl(this->header, field); },
                [this, field](Ui& ui) { return ExitDateField(this->header, files, field, ui); }};
        };
        // The check calibration texts are read through ChkCalText by field, so one field value
        // serves both the reading and the check.
        const auto chk = [this](ChkCalField field, const char* name) {
            return DialogBox{&chkCalForm, name, [this, field] { return ChkCalText(chkCal, field); },
                             [this, field](Ui& ui) { return ChkCalExitDate(chkCal, field, ui); }};
        };
        // Needs the box twice: as ArtSummDate for the check and as a member pointer for reading
        // the text. The two must name the same box, or the check would judge another text than the
        // one typed.
        const auto art = [this](ArtSummDate box, const char* name, QString ArtSummEntries::*text) {
            return DialogBox{&artSummForm, name, [this, text] { return artSumm.*text; },
                             [this, box](Ui& ui) { return OnDateExit(artSumm, box, ui); }};
        };
        const auto cal = [this](CalDate box, const char* name, QString InitCalEntries::*text) {
            return DialogBox{&initCalForm, name, [this, text] { return initCal.*text; },
                             [this, box, text](Ui& ui) {
                                 // This check is handed the text itself and a focus target, here
                                 // the same OkButton for both boxes, instead of the whole entries.
                                 return OnExitDate(initCal.*text, box, FocusTarget::OkButton, ui);
                             }};
        };
        return {
            header(dateReceived),
            header(dateAnalyzed),
            {&tuneForm, "MaskEdit1", [this] { return tune.MaskEdit1; },
             [this](Ui& ui) { return ExitTuneDate(tune, TuneControl::MaskEdit1, ui); }},
            {&tuneForm, "MaskEdit2", [this] { return tune.MaskEdit2; },
             [this](Ui& ui) { return ExitTuneDate(tune, TuneControl::MaskEdit2, ui); }},
            cal(CalDate::CalStartMaskEdit, "CalStartMaskEdit", &InitCalEntries::CalStartMaskEdit),
            cal(CalDate::CalEndMaskEdit, "CalEndMaskEdit", &InitCalEntries::CalEndMaskEdit),
            chk(ChkCalField::MaskEdit1, "MaskEdit1"),
            chk(ChkCalField::MaskEdit2, "MaskEdit2"),
            chk(ChkCalField::MaskEdit3, "MaskEdit3"),
            art(ArtSummDate::MaskEdit1, "MaskEdit1", &ArtSummEntries::MaskEdit1),
            art(ArtSummDate::MaskEdit2, "MaskEdit2", &ArtSummEntries::MaskEdit2),
            art(ArtSummDate::MaskEdit3, "MaskEdit3", &ArtSummEntries::MaskEdit3),
        };
    }
};

}  // namespace

// Runs each typing on each box of its kind, so a box added to boxes() is covered without new
// cases.
TEST(DateBoxes, TypingPadsOneDigitPartsAndEveryDialogRefusesWhatIsNotWhole) {
    EveryDialog every;
    for (const DialogBox& entry : every.boxes()) {
        auto* box = entry.dialog->findChild<DateBox*>(entry.name);
        ASSERT_NE(box, nullptr) << entry.dialog->metaObject()->className() << " " << entry.name;
        for (const Typing& t : kTypings) {
            // The kind comes from the box's own shape, so the list of boxes need not state it.
            if (t.kind != kindOf(box->shape())) continue;
            SCOPED_TRACE(std::string(entry.dialog->metaObject()->className()) + " " + entry.name +
                         " typed " + t.keys);
            // Emptying the box and putting the cursor at the first place undoes the typing before;
            // keys go in at the cursor, so a leftover position would shift them.
            box->clear();
            box->setCursorPosition(0);
            QTest::keyClicks(box, t.keys);
            EXPECT_EQ(DateBoxText(box).toStdString(), t.text);
            EXPECT_EQ(entry.kept().toStdString(), t.text);
            // A new Ui for each typing keeps the count of one message below true.
            ScriptedUi ui;
            const bool taken = entry.check(ui);
            // The first character of an empty date is the terminating zero, so this expects
            // refusal exactly where the table has "".
            EXPECT_EQ(taken, *t.date != 0);
            if (taken) {
                EXPECT_EQ(DateTimeToText(*WholeDateOf(entry.kept(), box->shape())).toStdString(),
                          t.date);
            } else {
                // The message names the field and shows the format to type.
                ASSERT_EQ(ui.messages.size(), 1u);
                EXPECT_TRUE(ui.messages[0].text.contains(box->shape().format))
                    << ui.messages[0].text.toStdString();
            }
        }
    }
}

// Pins the masks as exact texts. In a Qt mask 9 is a digit that must be there and 0 one that may
// be missing, so "09" allows a one-digit part; the character after the semicolon is shown in empty
// places.
TEST(DateBoxes, EachDialogHasTheMaskItsBoxesRequire) {
    EveryDialog every;
    struct Case {
        QDialog* dialog;
        const char* name;
        const char* mask;
    };
    const Case cases[] = {
        {&every.form1, "MaskEdit1", "00/00/0000 00:00;_"},
        {&every.tuneForm, "MaskEdit1", "09/09/9999;_"},
        {&every.tuneForm, "MaskEdit2", "09:99;_"},
        {&every.initCalForm, "CalStartMaskEdit", "09/09/9999 09:99;_"},
        {&every.initCalForm, "CalEndMaskEdit", "00/00/9999 09:99;_"},
        {&every.chkCalForm, "MaskEdit3", "09/09/9999 09:99;_"},
        {&every.artSummForm, "MaskEdit1", "09/09/9999 09:99;_"},
        {&every.artSummForm, "MaskEdit2", "09/09/9999;_"},
    };
    for (const Case& c : cases) {
        auto* box = c.dialog->findChild<DateBox*>(c.name);
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_EQ(box->inputMask(), c.mask) << c.dialog->metaObject()->className() << " " << c.name;
    }
}

TEST(WholeDateOf, TakesOnlyWholeDatesOfTheBoxsShape) {
    struct Case {
        const char* text;
        // A reference, so the cases point at the shared shape constants instead of copying them.
        const DateBoxShape& shape;
        const char* date;  // "" when refused
    };
    // A blank before the digit stands for a leading zero, so " 4/15/2009  9:05" is taken; a blank
    // after it, as in "4 /13/2009", is not. The text must also have just the parts of its shape: a
    // day alone is refused by the date and time box, and a day with a time by the day box.
    const Case cases[] = {
        {"04/15/2009 09:05", kDateTimeBox, "04/15/2009 09:05"},
        {" 4/15/2009  9:05", kDateTimeBox, "04/15/2009 09:05"},
        {"04/ 5/2009 09:05", kDateTimeBox, "04/05/2009 09:05"},
        {"06/01/20         07:30", kDateTimeBox, ""},
        {"06/01/2009 07:3 ", kDateTimeBox, ""},
        {"4 /13/2009 9 :00", kHeaderDateBox, ""},
        {"04/15/2009", kDateTimeBox, ""},
        {"04/15/2009 9:05 PM", kDateTimeBox, ""},
        {"  /  /       :  ", kDateTimeBox, ""},
        {"06/01/2009", kDayBox, "06/01/2009 00:00"},
        {"06/01/20  ", kDayBox, ""},
        {"06/01/2009 07:30", kDayBox, ""},
        {"07:30", kClockBox, "12/30/1899 07:30"},
        {"07:3 ", kClockBox, ""},
        {"7:30", kClockBox, "12/30/1899 07:30"},
        {"06/01/2009", kClockBox, ""},
    };
    for (const Case& c : cases) {
        const auto date = WholeDateOf(c.text, c.shape);
        // A refused text gives a null QString, which Qt compares equal to an empty text.
        EXPECT_EQ(date ? DateTimeToText(*date) : QString(), c.date) << c.text;
    }
}

// A box holding nothing but separators and blanks prints as empty. Any other text here is passed
// through without a date check, so "13/45/2005" prints as it stands.
TEST(PrintedDate, AnUntouchedBoxPrintsEmpty) {
    EXPECT_EQ(PrintedDate("  /  /       :  "), "");
    EXPECT_EQ(PrintedDate("  /  /    "), "");
    EXPECT_EQ(PrintedDate(""), "");
    EXPECT_EQ(PrintedDate("04/15/2009 09:05"), "04/15/2009 09:05");
    EXPECT_EQ(PrintedDate("13/45/2005"), "13/45/2005");
}
