#pragma once

#include <QString>
#include <QStringList>

namespace kvr {

inline constexpr int kCommentLimit = 256;
inline constexpr int kForm4HelpContext = 122;

// The values of the method blank summary dialog (TMBSHeader).
struct MBSHeaderEntries {
    QString RichEdit1;  // the comment, its lines joined with "\n"
    bool operator==(const MBSHeaderEntries&) const = default;
};

// The sample whose header the last Form IV command found complete; the Form
// VII dialog starts from its header.
struct Form4HeaderSample {
    int position = 0;
};

void ClearMBSHeaderEntries(MBSHeaderEntries& entries);

// What the comment box keeps of a typed text: line breaks as "\n", no ";"
// (a batch line cannot hold one), at most 256 characters.
QString LimitComment(const QString& typed);

// The comment's lines as a batch keeps them: each trimmed; none for a comment
// that is empty or only blanks.
QStringList CommentLines(const MBSHeaderEntries& entries);
// A restored batch line: each field one line of the comment.
void SetCommentLines(MBSHeaderEntries& entries, const QStringList& lines);

}  // namespace kvr
