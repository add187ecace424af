#include "forms/sample/form4_entries.h"

namespace kvr {

void ClearMBSHeaderEntries(MBSHeaderEntries& entries) {
    entries.RichEdit1.clear();
}

QString LimitComment(const QString& typed) {
    QString text = typed;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // Paragraph and line separators of a rich-text box are line breaks too.
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.remove(u';');
    return text.left(kCommentLimit);
}

QStringList CommentLines(const MBSHeaderEntries& entries) {
    QStringList lines;
    bool blank = true;
    for (const QString& line : entries.RichEdit1.split(u'\n')) {
        lines << line.trimmed();
        blank = blank && lines.back().isEmpty();
    }
    // Only blanks is no comment, as it is restored again.
    return blank ? QStringList() : lines;
}

void SetCommentLines(MBSHeaderEntries& entries, const QStringList& lines) {
    entries.RichEdit1 = lines.join(u'\n');
}

}  // namespace kvr
