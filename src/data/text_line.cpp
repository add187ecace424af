#include "data/text_line.h"

#include "platform/paths.h"

namespace kvr {

QString DropFields(const QString& line, int count) {
    QString rest = line;
    for (int i = 0; i < count; ++i) {
        const qsizetype cut = rest.indexOf(';');
        if (cut < 0) break;
        rest = rest.mid(cut + 1);
    }
    return rest;
}

QString FirstField(const QString& line) {
    const qsizetype cut = line.indexOf(';');
    return cut < 0 ? line : line.left(cut);
}

QString FieldN(const QString& line, int n) {
    return FirstField(DropFields(line, n - 1)).trimmed();
}

bool BeginsWith(const QString& line, const QString& keyword) {
    // Plain ASCII, as report lines nearly always are, needs no lower-cased copy.
    const qsizetype n = keyword.size();
    bool ascii = true;
    for (qsizetype i = 0; i < n && i < line.size() && ascii; ++i)
        ascii = line.at(i).unicode() < 0x80;
    if (!ascii) return line.left(n).toLower() == keyword;
    if (line.size() < n) return false;
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = line.at(i).unicode();
        if (c >= u'A' && c <= u'Z') c = char16_t(c + (u'a' - u'A'));
        if (c != keyword.at(i).unicode()) return false;
    }
    return true;
}

QString TextAfterLast(const QString& text, QChar separator) {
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
    return name == expectedName;
}

QString TextBeforeSemicolon(const QString& line) {
    const qsizetype cut = line.indexOf(';');
    return cut < 0 ? QString() : line.left(cut);
}

bool SkipPast(TextReader& report, const std::function<bool(const QString&)>& wanted) {
    while (!report.atEnd())
        if (wanted(report.readLine())) return true;
    return false;
}

bool FindLineByField(const QString& name, int n, TextReader& report) {
    const QString wanted = name.toLower();
    report.rewind();
    while (!report.atEnd()) {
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
