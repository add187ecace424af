/*
 * Pairs the entries of two lists by compound name and words the reason when a side has no single
 * entry. MatchByName collects every index of a name, repeats included; onlyLeft and onlyRight then
 * accept a name only where it is listed once.
 */
#include "data/name_match.h"

#include <QHash>

namespace kvr {

namespace {

std::optional<size_t> only(const std::vector<size_t>& places) {
    if (places.size() != 1) return std::nullopt;
    return places.front();
}

QString gap(const std::vector<size_t>& places, const QString& file) {
    if (places.empty()) return "not in " + file;
    if (places.size() > 1) return "listed " + QString::number(places.size()) + " times in " + file;
    return {};
}

}  // namespace

QString NameKey(const QString& name) {
    return name.trimmed().toLower();
}

std::optional<size_t> NamePair::onlyLeft() const {
    return only(left);
}

std::optional<size_t> NamePair::onlyRight() const {
    return only(right);
}

std::vector<NamePair> MatchByName(const QStringList& left, const QStringList& right) {
    std::vector<NamePair> pairs;
    QHash<QString, size_t> pairOf;
    // The pointer goes straight into pairs and is good only until the next new name, which may
    // move the vector's storage. "Benzene" and "benzene " on the left with "BENZENE" on the right
    // make one pair, left {0, 1} and right {0}, which is not matched.
    const auto place = [&](const QString& name) -> NamePair* {
        const QString key = NameKey(name);
        if (key.isEmpty()) return nullptr;
        const auto found = pairOf.constFind(key);
        if (found != pairOf.constEnd()) return &pairs[*found];
        pairOf.insert(key, pairs.size());
        pairs.push_back({name.trimmed(), {}, {}});
        return &pairs.back();
    };
    for (qsizetype i = 0; i < left.size(); ++i)
        if (NamePair* pair = place(left[i])) pair->left.push_back(size_t(i));
    for (qsizetype i = 0; i < right.size(); ++i)
        if (NamePair* pair = place(right[i])) pair->right.push_back(size_t(i));
    return pairs;
}

QString LeftGap(const NamePair& pair, const QString& leftFile) {
    return gap(pair.left, leftFile);
}

QString RightGap(const NamePair& pair, const QString& rightFile) {
    return gap(pair.right, rightFile);
}

}  // namespace kvr
