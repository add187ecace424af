#pragma once

#include <QString>
#include <vector>

#include "platform/text_reader.h"
#include "platform/ui.h"

namespace kvr {

// One line of the laboratory's RF criteria file: name;minimum RF;maximum %D.
struct RfCriterion {
    QString name;         // trimmed, lower case
    QString minRF;        // trimmed
    QString maxPercentD;  // the rest of the line, trimmed; a further ";" stays in it
    bool operator==(const RfCriterion&) const = default;
};

// The file's first line begins with "rf criteria"; a file that cannot be
// opened is refused without a message.
bool CheckRfCriteriaFile(const QString& path, Ui& ui);

// One criterion per non-blank line after the first, in file order.
std::vector<RfCriterion> ReadRfCriteria(TextReader& file);

}  // namespace kvr
