/*
 * Recognises a laboratory's RF criteria file by its first line and reads its criteria as trimmed
 * texts, without testing that the limits are numbers.
 */
#include "forms/continuing/rf_criteria.h"

#include "data/text_line.h"

namespace kvr {

bool CheckRfCriteriaFile(const QString& path, Ui& ui) {
    auto file = TextReader::open(path);
    if (!file) return false;
    if (BeginsWith(file->readLine(), "rf criteria")) return true;
    ui.showMessage("Incorrect File Type",
                   path + " is not a RF criteria file.\nPlease select another file.",
                   MessageIcon::None);
    return false;
}

std::vector<RfCriterion> ReadRfCriteria(TextReader& file) {
    // Starts over and drops the title line, so the result does not depend on what was read before.
    file.rewind();
    file.readLine();
    std::vector<RfCriterion> criteria;
    while (!file.atEnd()) {
        QString rest = file.readLine();
        if (rest.trimmed().isEmpty()) continue;
        RfCriterion criterion;
        criterion.name = TextBeforeSemicolon(rest).trimmed().toLower();
        // Each step removes the field just read: "Benzene;0.5;25" leaves "0.5;25", then "25".
        rest = DropFields(rest, 1);
        criterion.minRF = TextBeforeSemicolon(rest).trimmed();
        rest = DropFields(rest, 1);
        criterion.maxPercentD = rest.trimmed();
        criteria.push_back(std::move(criterion));
    }
    return criteria;
}

}  // namespace kvr
