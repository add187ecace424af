#pragma once

#include <QIODevice>
#include <QString>
#include <vector>

namespace kvr {

// One document of a package drawn as one PDF, and its bookmark: a form's
// documents that follow each other under the same form title share one
// bookmark, with one beneath it per document named by its sample.
struct PdfPart {
    int firstPage = 0;  // from 0, in the drawn PDF
    int pages = 0;
    QString form;    // "Form I"
    QString sample;  // "ZRT101"; empty for a form printed once
};

// The drawn package as written: its parts' pages with their bookmarks and the
// title in its document information, in one pass over the drawn file. Pages
// of no part (a document that stopped part way) are left out. False with the
// reason when the drawn file cannot be read, the output not written or the
// writer's module (below) not loaded.
bool WritePdfPackage(const QString& drawn, const std::vector<PdfPart>& parts, const QString& title,
                     QIODevice& out, QString& error);

}  // namespace kvr

// The writer on qpdf behind WritePdfPackage. Where the build makes it a module
// of its own, that module is loaded at the first package: qpdf and the
// libraries it links take longer to load than the desktop's first window takes
// to show.
extern "C" bool kvr_write_pdf_package(const QString& drawn, const std::vector<kvr::PdfPart>& parts,
                                      const QString& title, QIODevice& out, QString& error);
