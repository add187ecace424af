// Every menu command that meets a text that does not convert ends with the
// conversion's error box; the program goes on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "forms/sample/form1_header_dialog.h"
#include "menu_item.h"
#include "platform/scripted_ui.h"
#include "program_run.h"
#include "shell/batch_commands.h"
#include "shell/main_window.h"
#include "test_files.h"

using namespace kvr;

namespace {

// Accepts every modal dialog a command shows (the QC summary before the
// package, the form choice of Export Form CSV) while it lives.
class AcceptsDialogs {
  public:
    AcceptsDialogs() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        timer_.start();
    }

  private:
    QTimer timer_;
};

bool saidError(const ScriptedUi& ui, const QString& text) {
    for (const ScriptedUi::Message& message : ui.messages)
        if (message.title == "Error" && message.text.contains(text)) return true;
    return false;
}

}  // namespace

TEST(MenuGuard, EveryMenuCommandEndsAConversionErrorWithItsErrorBox) {
    TestFolder folder;
    const QString batch = CopyExample(folder);
    // The lab blank, sample 0, reports an infinite concentration; the Form VIII
    // line of a second batch a selection that is no number.
    ASSERT_TRUE(
        EditCopy(folder, "blank.prn", "9;Acetone;0.80;", "9;Acetone;1.7976931348623157e308;"));
    const QString badLine = folder.path("copy/bad-line.kvf");
    ASSERT_TRUE(QFile::copy(batch, badLine));
    ASSERT_TRUE(EditCopy(folder, "bad-line.kvf", "9.43;6.54;12.12;1;", "9.43;6.54;12.12;x;"));
    const QString infinite = "'1.7976931348623157e308' is not a valid floating point value";

    ScriptedUi ui;
    AppState state(folder.folder() + "/");
    ASSERT_TRUE(RestoreBatch(state, batch, ui));
    TKVRForm window(state, ui);
    window.show();
    AcceptsDialogs accepting;

    struct Step {
        const char* menu;
        QString error;  // empty: the command meets no conversion of its own
    };
    const Step steps[] = {
        {"Print Package", infinite},
        {"Export Form CSV", infinite},
        {"QC Summary", {}},  // the summary names the form that could not be read
        {"Restore Batch", "'x' is not a valid integer value"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.menu);
        ui.messages.clear();
        ui.savePicks = {{true, folder.path(QString(step.menu).replace(' ', '-') + ".out")}};
        ui.openPicks = {{true, {badLine}, 4}};
        QAction* item = menuItem(window, step.menu);
        ASSERT_NE(item, nullptr);
        item->trigger();
        if (!step.error.isEmpty()) {
            EXPECT_TRUE(saidError(ui, step.error));
        }
    }

    // Form 1, then the header's Print Form for the lab blank.
    ui.messages.clear();
    ui.savePicks = {{true, folder.path("form1.pdf")}};
    QAction* form1 = menuItem(window, "Form 1 Volatile Organics Analysis");
    ASSERT_NE(form1, nullptr);
    form1->trigger();
    auto* header = window.findChild<TForm1Header*>();
    ASSERT_NE(header, nullptr);
    auto* print = header->findChild<QPushButton*>("PrintButton");
    ASSERT_NE(print, nullptr);
    print->click();
    EXPECT_TRUE(saidError(ui, infinite));
    EXPECT_FALSE(QFile::exists(folder.path("form1.pdf")));
}
