/*
 * Changes a DataFileSet while keeping two parallel lists in step: the report paths in QFilesList
 * and, once built, the records in sampleList. Path k belongs to record k + labBlankOffset(), so
 * adding, deleting and sorting apply the same change to both. Until BuildSampleList has made the
 * records, picks change only the paths and the blank's flags. Adding searches by halves and so
 * relies on the sorted order, which a restored batch gets from SortQuantReports.
 */
#include "data/data_file_set.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>
#include <numeric>

#include "platform/command_guard.h"

namespace kvr {

namespace {

bool lessWithoutCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

}  // namespace

ExpectedNames DataFileSet::expectedNames() const {
    return {LibFileEdit.trimmed().toLower(), CalFileEdit.trimmed().toLower(),
            SurrFileEdit.trimmed().toLower()};
}

void DataFileSet::setExpectedNames(const ExpectedNames& names) {
    LibFileEdit = names.library;
    CalFileEdit = names.calibration;
    SurrFileEdit = names.internalStandard;
}

bool SamePath(const QString& a, const QString& b) {
    if (a.compare(b, Qt::CaseInsensitive) != 0) return false;
    if (a == b) return true;
    // Alike but for case: one file only where the file system ignores case.
    const QString fileA = QFileInfo(a).canonicalFilePath();
    const QString fileB = QFileInfo(b).canonicalFilePath();
    // A canonical path is empty when the file does not exist, so paths alike but for case then
    // count as one.
    return fileA.isEmpty() || fileB.isEmpty() || fileA == fileB;
}

SampleRecord ReadSampleRecord(const QString& path) {
    SampleRecord record;
    ReadSampleHeader(path, record);
    return record;
}

void TakeLabBlank(DataFileSet& set, const QString& path, const ReportCache* cache) {
    // Taken before LabBlankEdit changes: it tells whether the front record is a blank's, to be
    // replaced, or a sample's, to be kept.
    const bool hadBlank = set.hasLabBlank();
    if (set.sampleList && !(hadBlank && !set.sampleList->empty() &&
                            SamePath(set.sampleList->front().fileName, path))) {
        // Read before the erase: a date that does not convert throws to the caller from here, with
        // the set still unchanged.
        SampleRecord record = ReadSampleRecord(path, cache);
        auto& list = *set.sampleList;
        if (hadBlank && !list.empty()) list.erase(list.begin());
        list.insert(list.begin(), std::move(record));
    }
    set.LabBlankEdit = path;
    set.blankDetected = ReadBlankDetected(path, cache);
}

void AddQuantReports(DataFileSet& set, const QStringList& paths, Ui& ui, const ReportCache* cache) {
    for (const QString& path : paths) {
        // The list is sorted without case: only its run of paths alike can hold this one.
        const auto [first, last] =
            std::equal_range(set.QFilesList.begin(), set.QFilesList.end(), path, lessWithoutCase);
        if (std::any_of(first, last, [&](const QString& entry) { return SamePath(entry, path); }))
            continue;
        std::optional<SampleRecord> record;
        if (set.sampleList) {
            try {
                record = ReadSampleRecord(path, cache);
            } catch (const ConversionError& error) {
                ReportConversionError(ui, error);
                continue;
            }
        }
        // Inserting at the end of the run keeps the list sorted. Adding "b" to "a", "C" gives
        // index 1, and with a lab blank its record goes to position 2.
        const int index = static_cast<int>(last - set.QFilesList.begin());
        set.QFilesList.insert(index, path);
        if (record) {
            // A restored batch may hold fewer records than reports; never insert past the end.
            auto& list = *set.sampleList;
            const auto position =
                std::min(list.size(), static_cast<size_t>(index + set.labBlankOffset()));
            list.insert(list.begin() + static_cast<qsizetype>(position), std::move(*record));
        }
    }
}

void DeleteQuantReports(DataFileSet& set, const std::vector<int>& indexes) {
    std::vector<int> sorted = indexes;
    // Highest index first, so that a removal does not shift the ones still to come. Repeats are
    // dropped, or the second would remove a neighbour: {1, 3, 1} becomes 3, 1.
    std::sort(sorted.rbegin(), sorted.rend());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (const int index : sorted) {
        if (index < 0 || index >= set.QFilesList.size()) continue;
        set.QFilesList.removeAt(index);
        if (!set.sampleList) continue;
        auto& list = *set.sampleList;
        const size_t position = static_cast<size_t>(index + set.labBlankOffset());
        if (position < list.size()) list.erase(list.begin() + static_cast<qsizetype>(position));
    }
}

void SortQuantReports(DataFileSet& set) {
    std::vector<qsizetype> order(size_t(set.QFilesList.size()));
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions instead of the paths, so that the records can follow the same order. Paths
    // "b", "a" give order 1, 0; behind a lab blank the records are then taken from 0, 2, 1.
    std::stable_sort(order.begin(), order.end(), [&set](qsizetype a, qsizetype b) {
        return lessWithoutCase(set.QFilesList.at(a), set.QFilesList.at(b));
    });
    QStringList sorted;
    for (const qsizetype k : order) sorted << set.QFilesList.at(k);
    const size_t offset = size_t(set.labBlankOffset());
    // Records follow their entries only where each entry has one.
    if (set.sampleList && set.sampleList->size() == offset + order.size()) {
        auto& list = *set.sampleList;
        std::vector<SampleRecord> records;
        records.reserve(list.size());
        records.insert(records.end(), std::make_move_iterator(list.begin()),
                       std::make_move_iterator(list.begin() + long(offset)));
        for (const qsizetype k : order) records.push_back(std::move(list[offset + size_t(k)]));
        list = std::move(records);
    }
    set.QFilesList = sorted;
}

void BuildSampleList(DataFileSet& set, Ui& ui, const ReportCache* cache) {
    if (set.sampleList) return;
    std::vector<SampleRecord> list;
    if (set.hasLabBlank()) {
        try {
            list.push_back(ReadSampleRecord(set.LabBlankEdit, cache));
        } catch (const ConversionError& error) {
            ReportConversionError(ui, error);
            // Without its record the blank must go too, or labBlankOffset() would stay 1 and pair
            // each path with the wrong record.
            set.LabBlankEdit.clear();
            set.blankDetected.clear();
        }
    }
    // k moves on only after a success; a removal brings the next path to the same k.
    for (qsizetype k = 0; k < set.QFilesList.size();) {
        try {
            list.push_back(ReadSampleRecord(set.QFilesList.at(k), cache));
            ++k;
        } catch (const ConversionError& error) {
            ReportConversionError(ui, error);
            set.QFilesList.removeAt(k);
        }
    }
    // With no record left the list stays absent, so filesSpecified() remains false and a later
    // call can build it.
    if (!list.empty()) set.sampleList = std::move(list);
}

void ClearFiles(DataFileSet& set) {
    // This also empties the expected names, so the next set may name other files.
    set = DataFileSet();
}

}  // namespace kvr
