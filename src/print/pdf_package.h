#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace kvr {

// One printed document of a package and its bookmark: a form's documents
// that follow each other under the same form title share one bookmark, with
// one beneath it per document named by its sample.
struct PdfPart {
    QString file;    // the document's PDF
    QString form;    // "Form I"
    QString sample;  // "ZRT101"; empty for a form printed once
};

// The parts' pages in order in one PDF, with the bookmarks and the title in
// its document information. False with the reason when a part cannot be read.
bool MergePdfPackage(const std::vector<PdfPart>& parts, const QString& title, QByteArray& pdf,
                     QString& error);

// The pages of a PDF file; -1 when it cannot be read.
int PdfPageCount(const QString& file);

}  // namespace kvr
