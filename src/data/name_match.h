#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kvr {

// The form in which compound names from two sources are compared: trimmed,
// without regard to case.
QString NameKey(const QString& name);

// One compound of either source, with every place each source lists it.
struct NamePair {
    QString name;               // trimmed, as the first source that lists it writes it
    std::vector<size_t> left;   // indexes of the name in the left list
    std::vector<size_t> right;  // and in the right list

    // The one place of the name on a side; none when the side lacks it or
    // lists it more than once, so that neither of two is taken.
    std::optional<size_t> onlyLeft() const;
    std::optional<size_t> onlyRight() const;
    bool matched() const { return onlyLeft() && onlyRight(); }
};

// Pairs two sources' values by compound name, never by position: every name
// of either list once, in the left list's order, then the names only the
// right list has, in its order. Blank names take part in no pair.
std::vector<NamePair> MatchByName(const QStringList& left, const QStringList& right);

// Why a side gives no value for the pair, naming its file: "not in s2.prn",
// "listed twice in s2.prn"; empty when the side lists the name once.
QString LeftGap(const NamePair& pair, const QString& leftFile);
QString RightGap(const NamePair& pair, const QString& rightFile);

}  // namespace kvr
