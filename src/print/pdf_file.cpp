#include "print/pdf_file.h"

namespace kvr {

PdfFile::~PdfFile() {
    canvas_.reset();  // the painter lets go of the file before it is removed
}

bool PdfFile::open() {
    if (!file_.open()) return false;
    canvas_ = PainterCanvas::pdf(&file_.device());
    return true;
}

bool PdfFile::commit() {
    if (!canvas_) {
        file_.fail("the document was not begun");
        return false;
    }
    if (!canvas_->documentEnded()) file_.fail("the document was not completed");
    canvas_.reset();
    return file_.commit();
}

}  // namespace kvr
