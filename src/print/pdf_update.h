#pragma once

#include <QIODevice>
#include <QString>
#include <vector>

#include "print/pdf_package.h"

namespace kvr {

// The package written as the drawn file followed by an update of it: the
// catalog with the outline and the page mode, the page tree without the pages
// of no part, the outline items and the document information, with their
// cross-reference table. Only the catalog and the page tree are read, so that
// memory stays flat whatever the size of the package, and qpdf is not needed.
// It is for a drawn file as the PDF writer lays it out: one cross-reference
// table, one page tree node over every page.
enum class PdfUpdate {
    Written,
    Failed,     // the drawn file could not be read or the output not written; error says why
    NotSimple,  // a drawn file of another layout: nothing was written
};
PdfUpdate WritePdfPackageUpdate(const QString& drawn, const std::vector<PdfPart>& parts,
                                const QString& title, QIODevice& out, QString& error);

}  // namespace kvr
