/*
 * Builds the titles and suggested file names of printed documents from a form's stem and, for
 * forms printed per sample, the sample's number.
 */
#include "shell/document_names.h"

#include "shell/form_table.h"

namespace kvr {

QString SamplePdfName(const QString& stem, const SampleRecord& record, int position,
                      QStringList& used) {
    // Short enough for any file system's name limit, with the form and a number.
    constexpr qsizetype kSampleNameLength = 100;
    // Cutting comes first; the replacement below is one character for one, so the length stays
    // within the limit.
    QString sample = record.field(zrtSampleNo).left(kSampleNameLength);
    for (QChar& c : sample)
        if (!c.isLetterOrNumber() && c != '-' && c != '.') c = '_';
    if (sample.isEmpty()) sample = QString::number(position);
    QString name = stem + "-" + sample + ".pdf";
    // Compared without case because some file systems take "form1-A.pdf" and "form1-a.pdf" for the
    // same file. The second one, at position 3, becomes "form1-a-3.pdf".
    if (used.contains(name, Qt::CaseInsensitive))
        name = stem + "-" + sample + "-" + QString::number(position) + ".pdf";
    used << name;
    return name;
}

PrintedDocument FormDocument(const FormRow& row, const DataFileSet& files, int position) {
    const QString stem = row.fileStem;
    const auto& list = files.sampleList;
    if (row.scope == PrintScope::Batch || !list || position < 0 || position >= int(list->size()))
        return {row.title, stem + ".pdf"};
    // One document has no others to clash with, so the list starts empty.
    QStringList used;
    return {row.title, SamplePdfName(stem, list->at(size_t(position)), position, used)};
}

PrintedDocument PackageDocument() {
    return {"The package", "package.pdf"};
}

}  // namespace kvr
