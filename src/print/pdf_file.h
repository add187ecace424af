#pragma once

#include <QString>
#include <memory>

#include "platform/whole_file.h"
#include "print/painter_canvas.h"

namespace kvr {

// A PDF file written whole: its canvas draws into a temporary file beside
// the target, which takes the target's place at commit() only when the
// document was ended and every byte of it written. Given a syncer, the
// commit hands the file over to it (WholeFile), and placed() tells the end.
class PdfFile {
  public:
    explicit PdfFile(const QString& path, FileSyncer* syncer = nullptr) : file_(path, syncer) {}
    ~PdfFile();

    // False when the target is refused (failure() says why).
    bool open();
    PainterCanvas& canvas() { return *canvas_; }
    // After the document: false, the old file kept, when it is not whole.
    bool commit();
    // After a commit that was true: false, the old file kept, when the syncer
    // could not put the file in place.
    bool placed() { return file_.placed(); }
    QString failure() const { return file_.failure(); }

  private:
    WholeFile file_;
    std::unique_ptr<PainterCanvas> canvas_;
};

}  // namespace kvr
