#pragma once

#include <QString>
#include <vector>

#include "data/data_file_set.h"
#include "data/sample_record.h"
#include "forms/calibration/tune_entries.h"

// A tune whose every entry passes its check and every abundance its criterion.
inline kvr::TuneEntries PassingTune() {
    kvr::TuneEntries tune;
    tune.SampleEdit = "BFB01";
    tune.InstrEdit = "MSD5";
    tune.FileEdit = "VT0510A.D";
    tune.MaskEdit1 = "05/10/2005";
    tune.MaskEdit2 = "08:00";
    tune.StringGrid1 = {"22.4", "51.8", "100", "6.7", "0.6", "82.3", "6.4", "96.1", "6.5"};
    return tune;
}

// A sample whose header is complete, analysed at the given time.
inline kvr::SampleRecord TunedRecord(const QString& zrt, const QString& analysed) {
    kvr::SampleRecord record;
    for (int i = 0; i < kvr::kHeaderFieldCount; ++i)
        record.headerFields[static_cast<size_t>(i)] = "h" + QString::number(i);
    record.field(kvr::zrtSampleNo) = zrt;
    record.field(kvr::labSampleId) = "LAB-" + zrt;
    record.field(kvr::labFileId) = zrt + ".D";
    record.field(kvr::dateAnalyzed) = analysed;
    record.field(kvr::instrumentId) = "MSD5";
    return record;
}

// A lab blank and count - 1 samples, analysed a minute apart from 08:10 on.
inline kvr::DataFileSet TunedFiles(int count) {
    kvr::DataFileSet files;
    files.LabBlankEdit = "blank.prn";
    files.sampleList.emplace();
    for (int i = 0; i < count; ++i)
        files.sampleList->push_back(
            TunedRecord(i == 0 ? "VBLK01" : "ZRT" + QString::number(100 + i),
                        QString("05/10/2005 %1:%2")
                            .arg(8 + (10 + i) / 60, 2, 10, QChar('0'))
                            .arg((10 + i) % 60, 2, 10, QChar('0'))));
    return files;
}
