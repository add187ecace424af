// A reviewer searches and copies from the PDF: its text must be exactly what
// the pages show, no text hidden under another.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/scripted_ui.h"
#include "print/layout_check.h"
#include "print/measured_as_printed.h"
#include "print/painter_canvas.h"
#include "print/print_target.h"
#include "print/recording_canvas.h"
#include "program_output.h"
#include "shell/app_state.h"
#include "shell/batch_commands.h"
#include "shell/form_export.h"
#include "shell/form_table.h"
#include "shell/unchanged_dialogs.h"

using namespace kvr;

namespace {

const QString kExample = KVR_EXAMPLE;

QString withoutBlanks(QString text) {
    return text.remove(QRegularExpression("\\s+"));
}

// Runs the form as the command line does, onto the canvas.
bool printOnto(const FormRow& row, int sample, Canvas& canvas) {
    ScriptedUi ui;
    AppState state{QString()};
    if (!RestoreBatch(state, kExample + "/example.kvf", ui)) return false;
    FixedPrintTarget target(canvas, state.pageGrid);
    UnchangedDialogs dialogs(state, ui);
    FormRun run{state, dialogs, target, ui, sample};
    return RunForm(row, run);
}

}  // namespace

// Every document of the example batch: no text hides another or collides
// with it, and what pdftotext reads from its PDF, in the order it was drawn,
// is the texts the form drew, each once.
TEST(PrintedText, ThePdfHoldsExactlyTheTextsThePagesShow) {
    ScriptedUi ui;
    AppState example{QString()};
    ASSERT_TRUE(RestoreBatch(example, kExample + "/example.kvf", ui));
    QTemporaryDir folder;
    int documents = 0;
    for (const FormRow& row : FormTable()) {
        const QList<int> samples =
            row.scope == PrintScope::Batch ? QList<int>{0} : SamplesOfForm(row, example.files);
        for (const int sample : samples) {
            SCOPED_TRACE(std::string(row.title) + " " + std::to_string(sample));
            // Measured as the PDF measures, so that the layout check sees the page.
            MeasuredAsPrinted measured;
            const RecordingCanvas& recorded = measured.canvas;
            ASSERT_TRUE(printOnto(row, sample, measured.canvas));
            const QStringList faults = LayoutFaults(recorded);
            EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
            QString drawn;
            for (const auto& text : recorded.texts()) drawn += text.text + "\n";

            const QString pdf = folder.filePath(QString("%1-%2.pdf").arg(row.fileStem).arg(sample));
            {
                const std::unique_ptr<PainterCanvas> canvas = PainterCanvas::pdf(pdf);
                ASSERT_TRUE(printOnto(row, sample, *canvas));
            }
            const QString read = ProgramOutput("pdftotext", {"-raw", pdf, "-"});
            ASSERT_FALSE(read.isEmpty());
            // In drawing order: pdftotext joins a name's wrapped lines where
            // they break after a hyphen, so blanks and line ends do not count.
            EXPECT_EQ(withoutBlanks(read).toStdString(), withoutBlanks(drawn).toStdString());
            ++documents;
        }
    }
    EXPECT_EQ(documents, 12);  // 4 Forms I, 2 Forms I-TIC and Forms II, IV, V, VI, VII, VIII
}
