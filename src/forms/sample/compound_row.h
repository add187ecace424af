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

// The concentrations of one report's compound lines as rounded, kept for the
// lines that follow: most of a report's are the same few reporting limits.
// It keeps the texts it is given as views: they must outlive it.
class RoundedConcentrations {
  public:
    // RoundConcentration(text, 2).
    QString rounded(QStringView text);

  private:
    struct Seen {
        QStringView text;
        QString rounded;
    };
    static constexpr size_t kKept = 8;
    Seen seen_[kKept];
    size_t count_ = 0;
    size_t next_ = 0;  // the one to be replaced
};

// `rounded`: the report's concentrations rounded so far, or nullptr.
CompoundRow ReadCompoundRow(QStringView line, int compoundIndex, const BlankMatch& blank,
                            RoundedConcentrations* rounded = nullptr);
inline CompoundRow ReadCompoundRow(const QString& line, int compoundIndex,
                                   const BlankMatch& blank) {
    return ReadCompoundRow(QStringView(line), compoundIndex, blank);
}

}  // namespace kvr
