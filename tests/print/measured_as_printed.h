#pragma once

#include <QTemporaryDir>
#include <memory>

#include "print/page_toolkit.h"
#include "print/painter_canvas.h"
#include "print/recording_canvas.h"

// A recording canvas that measures texts as the PDF prints them (Liberation
// Serif for "Times"), and a page on it, set up. It draws no file.
struct MeasuredAsPrinted {
    QTemporaryDir folder;
    std::unique_ptr<kvr::PainterCanvas> metrics =
        kvr::PainterCanvas::pdf(folder.filePath("metrics.pdf"));
    kvr::RecordingCanvas canvas{*metrics};
    kvr::PageGrid grid;
    kvr::Page page{canvas, grid};

    MeasuredAsPrinted() { page.setupPage(); }
};
