#pragma once

#include <QString>
#include <QStringList>

#include "data/data_file_set.h"

namespace kvr {

struct FormRow;

// A document as the person is told of it, and the file a print to a file
// suggests for it: the names the command line writes.
struct PrintedDocument {
    QString title;     // "Form II"
    QString fileName;  // "form2.pdf"
};

// "form1-ZRT101.pdf"; characters a file name cannot hold become "_". A name
// already in `used` gets the sample's position as well; the name joins `used`.
QString SamplePdfName(const QString& stem, const SampleRecord& record, int position,
                      QStringList& used);

// The form's document; a form printed per sample names the sample at the position.
PrintedDocument FormDocument(const FormRow& row, const DataFileSet& files, int position);

// Forms | Print Package's document.
PrintedDocument PackageDocument();

}  // namespace kvr
