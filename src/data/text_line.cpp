/*
 * Cuts fields out of ";"-separated report lines, matches keywords and listed file names, and
 * searches a report line by line. The field functions build on DropFields and FirstField. The
 * searches move the reader, and SkipPast starts from the current position whereas FindLineByField
 * rewinds first.
 */
#include "data/text_line.h"

#include "platform/paths.h"

namespace kvr {

QString DropFields(const QString& line, int count) {
    qsizetype start = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype cut = line.indexOf(';', start);
        // With too few separators the last field stays: dropping 5 fields from "a;b" gives "b",
        // not an empty text.
        if (cut < 0) break;
        start = cut + 1;
    }
    return line.mid(start);
}

QString FirstField(const QString& line) {
    const qsizetype cut = line.indexOf(';');
    return cut < 0 ? line : line.left(cut);
}

QString FieldN(const QString& line, int n) {
    return FirstField(DropFields(line, n - 1)).trimmed();
}

namespace {

template <typename Keyword>
bool beginsWith(QStringView line, Keyword keyword) {
    // Plain ASCII, as report lines nearly always are, needs no lower-cased copy.
    // An ASCII letter that differs before the first other character decides
    // as the lower-cased copy would.
    const qsizetype n = keyword.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i == line.size()) return false;
        char16_t c = line.at(i).unicode();
        // Lower-casing beyond ASCII is left to Qt, which compares the whole prefix at once.
        if (c >= 0x80) return line.left(n).toString().toLower() == keyword;
        if (c >= u'A' && c <= u'Z') c = char16_t(c + (u'a' - u'A'));
        if (c != QChar(keyword.at(i)).unicode()) return false;
    }
    return true;
}

}  // namespace

bool BeginsWith(QStringView line, QStringView keyword) {
    return beginsWith(line, keyword);
}

bool BeginsWith(QStringView line, QLatin1StringView keyword) {
    return beginsWith(line, keyword);
}

QString TextAfterLast(const QString& text, QChar separator) {
    // Without a separator lastIndexOf gives -1, so mid(0) returns the whole text.
    return text.mid(text.lastIndexOf(separator) + 1);
}

bool MatchListedFile(const QString& pathLine, QString& expectedName) {
    const QString name = NamePart(pathLine.trimmed()).toLower();
    // A path that ends in "\" names no file, so it cannot show which file was used.
    if (name.isEmpty()) return false;
    if (expectedName.trimmed().isEmpty()) {
        expectedName = name;
        return true;
    }
    // Only the line's name is lower-cased here, so a caller that fills expectedName itself must
    // store it in lower case.
    return name == expectedName;
}

QString TextBeforeSemicolon(const QString& line) {
    const qsizetype cut = line.indexOf(';');
    return cut < 0 ? QString() : line.left(cut);
}

bool SkipPast(TextReader& report, const std::function<bool(QStringView)>& wanted) {
    while (!report.atEnd())
        if (wanted(report.readLineView())) return true;
    return false;
}

bool FindLineByField(const QString& name, int n, TextReader& report) {
    const QString wanted = name.toLower();
    report.rewind();
    while (!report.atEnd()) {
        // Taken before the line is read, so that seek() returns to the start of the matching line
        // and the caller can read it again.
        const qsizetype position = report.position();
        const QString rest = DropFields(report.readLine(), n - 1).trimmed();
        if (rest.left(wanted.size()).toLower() == wanted) {
            report.seek(position);
            return true;
        }
    }
    return false;
}

}  // namespace kvr
