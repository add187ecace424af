#pragma once

#include <QString>
#include <cstddef>
#include <functional>

#include "platform/text_reader.h"

namespace kvr {

// Field n (from 1) of a ";"-separated line, trimmed. The first n - 1 fields are
// removed with their ";" while a ";" is left; the field is then the text up to
// the next ";".
QString FieldN(const QString& line, int n);

// The line with its first count fields removed, each up to and including its ";".
QString DropFields(const QString& line, int count);

// Text up to the first ";" (all of it when there is none), not trimmed.
QString FirstField(const QString& line);

// The lower-cased first characters of the line equal the keyword (lower case).
bool BeginsWith(QStringView line, QStringView keyword);
bool BeginsWith(QStringView line, QLatin1StringView keyword);
// A keyword written in the code, ASCII: no QString is made for it.
template <std::size_t N>
bool BeginsWith(QStringView line, const char (&keyword)[N]) {
    return BeginsWith(line, QLatin1StringView(keyword, N - 1));
}

// The text after the last occurrence of the separator (all of it when there is none).
QString TextAfterLast(const QString& text, QChar separator);

// Checks one file that a report lists. The expected name (lower case) is filled
// from the path line when empty; otherwise the line's name must equal it. A
// line that names no file (its path ends in "\") never passes.
bool MatchListedFile(const QString& pathLine, QString& expectedName);

// Text up to the next ";"; empty when the line has no ";" left.
QString TextBeforeSemicolon(const QString& line);

// Reads lines up to and including the first that the test accepts; false when
// the report ends first.
bool SkipPast(TextReader& report, const std::function<bool(QStringView)>& wanted);

// Positions the report at the first line, from the top, whose field n begins
// with the name, ignoring case; false (and at the end) when there is none.
bool FindLineByField(const QString& name, int n, TextReader& report);

}  // namespace kvr
