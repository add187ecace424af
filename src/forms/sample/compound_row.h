#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace kvr {

// One Form I table row, built from a compound line of the quantitation report.
struct CompoundRow {
    QString casNumber;
    QString compoundName;
    QString concentration;
    QString qualifier;
};

// Two significant figures, never more than one decimal place; a text that is
// not a number comes back unchanged.
QString RoundConcentration(const QString& text, int figures);

// Where the row's blank qualifier comes from: the lab blank's detection flags,
// matched by compound position, and the sample's place in the sample list (0 is
// the lab blank itself when one is loaded).
struct BlankMatch {
    const std::vector<char>& blankDetected;
    int samplePosition;
};

CompoundRow ReadCompoundRow(QStringView line, int compoundIndex, const BlankMatch& blank);
inline CompoundRow ReadCompoundRow(const QString& line, int compoundIndex,
                                   const BlankMatch& blank) {
    return ReadCompoundRow(QStringView(line), compoundIndex, blank);
}

}  // namespace kvr
