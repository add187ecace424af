/*
 * Turns a drawn PDF into a package without rewriting it: the file is copied byte for byte and
 * followed by an incremental update with the bookmarks, the title and, where pages are dropped, a
 * shorter page list. Scanner cuts PDF text into values kept as raw bytes; with it the
 * cross-reference table, the catalog and the page tree are read in that order, each found through
 * the one before. A layout that these readers do not follow ends in NotSimple before anything is
 * output. The changed and new objects are then gathered by number, written behind the copy and
 * listed in a second table that points back to the first.
 */
#include "print/pdf_update.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

namespace kvr {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// The NUL test comes first because strchr also finds the terminating NUL of its list, which would
// make a zero byte a delimiter as well as a space.
bool isDelimiter(char c) {
    return c != '\0' && std::strchr("()<>[]{}/%", c) != nullptr;
}

bool allDigits(const QByteArray& token) {
    return !token.isEmpty() &&
           std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The tokens and values of some PDF text, each value kept as written.
class Scanner {
  public:
    explicit Scanner(QByteArray text) : text_(std::move(text)) {}

    // A comment runs up to its line end, which the next round takes as a space. Strings are passed
    // over by skipString instead, so a '%' inside one starts no comment.
    void skip() {
        while (at_ < text_.size()) {
            if (isSpace(text_[at_])) {
                ++at_;
            } else if (text_[at_] == '%') {
                while (at_ < text_.size() && text_[at_] != '\n' && text_[at_] != '\r') ++at_;
            } else {
                break;
            }
        }
    }

    // A regular token: a number or a keyword.
    QByteArray token() {
        skip();
        const qsizetype from = at_;
        while (at_ < text_.size() && !isSpace(text_[at_]) && !isDelimiter(text_[at_])) ++at_;
        return text_.mid(from, at_ - from);
    }

    // Compares bytes only, without asking that a token end there, which suits the brackets it is
    // used for. On a mismatch the blanks before it stay consumed, so a caller can go straight on
    // to the value.
    bool literal(const char* text) {
        skip();
        const qsizetype n = qsizetype(std::strlen(text));
        if (text_.mid(at_, n) != text) return false;
        at_ += n;
        return true;
    }

    // The NUL returned at the end of the text cannot be mistaken for content, since skip() passes
    // over NUL bytes.
    char peek() {
        skip();
        return at_ < text_.size() ? text_[at_] : '\0';
    }

    // One value as written (a reference "12 0 R" is one); nullopt when the text is no value.
    std::optional<QByteArray> value() {
        skip();
        const qsizetype from = at_;
        if (!skipValue()) return std::nullopt;
        return text_.mid(from, at_ - from);
    }

  private:
    // Expects the blanks before the value to be skipped already and leaves the position just
    // behind it. Nested dictionaries and arrays are passed by recursion. A stray closing bracket
    // or the end of the text gives false, which also ends the loops over unclosed ones.
    bool skipValue() {
        if (at_ >= text_.size()) return false;
        const char c = text_[at_];
        if (c == '(') return skipString();
        // Must be tested before the single '<' below, which would take a dictionary for a
        // hexadecimal string.
        if (c == '<' && at_ + 1 < text_.size() && text_[at_ + 1] == '<') {
            at_ += 2;
            while (!literal(">>"))
                if (!skipValue()) return false;
            return true;
        }
        if (c == '<') {
            const qsizetype end = text_.indexOf('>', at_);
            if (end < 0) return false;
            at_ = end + 1;
            return true;
        }
        if (c == '[') {
            ++at_;
            while (!literal("]"))
                if (!(skip(), skipValue())) return false;
            return true;
        }
        if (c == '/') {
            ++at_;
            while (at_ < text_.size() && !isSpace(text_[at_]) && !isDelimiter(text_[at_])) ++at_;
            return true;
        }
        const QByteArray first = token();
        if (first.isEmpty()) return false;
        if (allDigits(first)) {
            // A number may begin a reference, so two more tokens are tried and given back if they
            // do not fit. In "12 0 R" all three are taken; in "0 0 612 792" the third token is
            // 612, not R, so only the first 0 is the value.
            const qsizetype after = at_;
            if (!(allDigits(token()) && token() == "R")) at_ = after;
        }
        return true;
    }

    // Parentheses may nest: in "(a(b)c)" the depth goes 1, 2, 1, 0 and the string ends at the last
    // one. A backslash takes the next character with it, so an escaped parenthesis is not counted.
    bool skipString() {
        int depth = 0;
        for (; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (c == '\\') {
                ++at_;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                ++at_;
                return true;
            }
        }
        return false;
    }

    QByteArray text_;
    qsizetype at_ = 0;
};

using Entries = std::vector<std::pair<QByteArray, QByteArray>>;

// Keys keep their leading slash and entries their order, so that entriesBut can write them back as
// they stood. Nothing is returned unless the dictionary is closed and each key has a value.
std::optional<Entries> dictionary(Scanner& in) {
    if (!in.literal("<<")) return std::nullopt;
    Entries entries;
    while (!in.literal(">>")) {
        if (in.peek() != '/') return std::nullopt;
        const auto key = in.value();
        const auto value = in.value();
        if (!key || !value) return std::nullopt;
        entries.emplace_back(*key, *value);
    }
    return entries;
}

std::optional<QByteArray> entry(const Entries& entries, const char* key) {
    for (const auto& [name, value] : entries)
        if (name == key) return value;
    return std::nullopt;
}

// Both numbers must agree for two references to mean the same object.
struct Reference {
    int number = 0;
    int generation = 0;
    bool operator==(const Reference& other) const {
        return number == other.number && generation == other.generation;
    }
};

std::optional<Reference> reference(const std::optional<QByteArray>& value) {
    if (!value) return std::nullopt;
    // Simplifying first turns line breaks and runs of blanks between the three parts into single
    // blanks, so the split gives exactly three.
    const QList<QByteArray> parts = value->simplified().split(' ');
    if (parts.size() != 3 || !allDigits(parts[0]) || !allDigits(parts[1]) || parts[2] != "R")
        return std::nullopt;
    return Reference{parts[0].toInt(), parts[1].toInt()};
}

QByteArray written(const Reference& object) {
    return QByteArray::number(object.number) + ' ' + QByteArray::number(object.generation) + " R";
}

// For objects new in the update, which have generation 0.
QByteArray written(int object) {
    return QByteArray::number(object) + " 0 R";
}

// A text string: literal when it is printable ASCII, else UTF-16 with its byte order mark.
QByteArray textString(const QString& text) {
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7F;
    });
    if (ascii) {
        QByteArray literal = "(";
        for (const QChar c : text) {
            // Unescaped, these would end or nest the string: "Form (I)" is written as (Form
            // \(I\)).
            if (c == u'\\' || c == u'(' || c == u')') literal += '\\';
            literal += char(c.unicode());
        }
        return literal + ')';
    }
    QByteArray hex = "<FEFF";
    // Each UTF-16 unit takes four digits, padded with zeros: U+00C4 alone gives <FEFF00C4>.
    // Characters beyond 16 bits are already two units in a QString.
    for (const QChar c : text) hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
    return hex.toUpper() + '>';
}

// The drawn file's single cross-reference table and its trailer.
struct CrossReferences {
    qint64 offset = 0;                            // of the table
    std::map<int, std::pair<qint64, int>> inUse;  // object: where, its generation
    Entries trailer;
};

std::optional<CrossReferences> crossReferences(QFile& file) {
    const qint64 size = file.size();
    const qint64 tail = std::min<qint64>(size, 1024);
    if (!file.seek(size - tail)) return std::nullopt;
    const QByteArray end = file.read(tail);
    // The last one counts, as a file updated earlier holds one per update; the 9 below is the
    // length of the word.
    const qsizetype at = end.lastIndexOf("startxref");
    if (at < 0) return std::nullopt;
    Scanner last(end.mid(at + 9));
    const QByteArray where = last.token();
    if (!allDigits(where)) return std::nullopt;
    CrossReferences xref;
    xref.offset = where.toLongLong();
    if (xref.offset <= 0 || xref.offset >= size || !file.seek(xref.offset)) return std::nullopt;
    Scanner in(file.readAll());
    // A file whose references are in a cross-reference stream has an object header such as "12 0
    // obj" here and is refused.
    if (in.token() != "xref") return std::nullopt;
    // Each section is a first object number and a count, then that many entries. At the end of the
    // text token() gives an empty array, which fails the digit test and ends the loop.
    for (QByteArray start = in.token(); start != "trailer"; start = in.token()) {
        const QByteArray count = in.token();
        if (!allDigits(start) || !allDigits(count)) return std::nullopt;
        for (int i = 0, n = count.toInt(); i < n; ++i) {
            const QByteArray offset = in.token();
            const QByteArray generation = in.token();
            const QByteArray kind = in.token();
            if (!allDigits(offset) || !allDigits(generation)) return std::nullopt;
            // In a section "20 3" the second entry has i = 1 and is object 21. Free entries are
            // left out, so looking one up later fails like an unknown number.
            if (kind == "n")
                xref.inUse[start.toInt() + i] = {offset.toLongLong(), generation.toInt()};
            else if (kind != "f")
                return std::nullopt;
        }
    }
    auto trailer = dictionary(in);
    if (!trailer) return std::nullopt;
    xref.trailer = std::move(*trailer);
    return xref;
}

// The dictionary of an object of the drawn file.
std::optional<Entries> objectDictionary(QFile& file, const CrossReferences& xref,
                                        const Reference& object) {
    const auto found = xref.inUse.find(object.number);
    // A reference with another generation names an object that is no longer there, so it is not
    // followed.
    if (found == xref.inUse.end() || found->second.second != object.generation ||
        !file.seek(found->second.first))
        return std::nullopt;
    QByteArray text;
    // The object's length is not known beforehand, so the text grows to 4 KiB, 16 KiB, 64 KiB and
    // so on up to 64 MiB until it holds the object's end; each read adds just the missing part.
    for (qint64 chunk = 4096; chunk <= 64 * 1024 * 1024; chunk *= 4) {
        text += file.read(chunk - text.size());
        if (text.contains("endobj") || file.atEnd()) break;
    }
    Scanner in(text);
    // Confirms that the table's offset really leads to this object before its dictionary is
    // believed.
    if (in.token() != QByteArray::number(object.number) ||
        in.token() != QByteArray::number(object.generation) || in.token() != "obj")
        return std::nullopt;
    return dictionary(in);
}

// A dictionary's entries but those named, as written.
QByteArray entriesBut(const Entries& entries, std::initializer_list<const char*> left) {
    QByteArray text;
    for (const auto& [key, value] : entries) {
        if (std::any_of(left.begin(), left.end(), [&](const char* name) { return key == name; }))
            continue;
        text += key + ' ' + value + ' ';
    }
    return text;
}

// The pages of a page tree of one node over all of them, which gives them
// nothing to inherit; empty for any other tree.
std::vector<Reference> pagesOfOneNode(QFile& file, const CrossReferences& xref,
                                      const Reference& tree) {
    const auto node = objectDictionary(file, xref, tree);
    if (!node || entry(*node, "/Parent")) return {};
    // These are the attributes a page may inherit. With none on the node, each page stands by
    // itself and the node can be rewritten with fewer kids without changing the others.
    for (const char* inherited : {"/Resources", "/MediaBox", "/CropBox", "/Rotate"})
        if (entry(*node, inherited)) return {};
    const auto kids = entry(*node, "/Kids");
    const auto count = entry(*node, "/Count");
    if (!kids || !count || !allDigits(count->trimmed())) return {};
    Scanner in(*kids);
    if (!in.literal("[")) return {};
    std::vector<Reference> pages;
    while (!in.literal("]")) {
        const auto page = reference(in.value());
        if (!page) return {};
        pages.push_back(*page);
    }
    if (pages.empty() || qsizetype(pages.size()) != count->trimmed().toLongLong()) return {};
    for (const Reference& page : pages) {
        const auto leaf = objectDictionary(file, xref, page);
        // A kid that is itself a page tree node fails here, as does a page naming another parent.
        // The -1 stands in for a missing parent and matches no parsed reference, since those are
        // digits only.
        if (!leaf || entry(*leaf, "/Type").value_or("").trimmed() != "/Page" ||
            !(reference(entry(*leaf, "/Parent")).value_or(Reference{-1, 0}) == tree))
            return {};
    }
    return pages;
}

// Items refer to each other by object number in parent, previous and next, where 0 means none, but
// by place in the list in children, which stays good while the list grows.
struct OutlineItem {
    int object = 0;
    QString title;
    Reference page;
    int parent = 0;
    std::vector<size_t> children;  // places in the item list
    int previous = 0;
    int next = 0;
};

// The outline of the parts: a bookmark for each form where its documents
// begin, one beneath it for each of its samples. Its objects are numbered
// from the next free number on.
void addOutline(const std::vector<Reference>& pages, const std::vector<PdfPart>& parts, int outline,
                int& nextObject, std::map<int, QByteArray>& objects) {
    std::vector<OutlineItem> items;
    std::vector<size_t> tops;
    for (const PdfPart& part : parts) {
        if (part.pages <= 0 || part.firstPage >= int(pages.size())) continue;
        const Reference page = pages[size_t(part.firstPage)];
        // A part joins the bookmark before it only if both have samples and the form is the same.
        // With outline 20, the parts Form I/ZRT101, Form I/ZRT102 and Form II without a sample
        // become objects 21 (Form I), 22, 23 and 24 (Form II).
        const bool sameForm = !tops.empty() && !part.sample.isEmpty() &&
                              !items[tops.back()].children.empty() &&
                              items[tops.back()].title == part.form;
        if (!sameForm) {
            tops.push_back(items.size());
            items.push_back({nextObject++, part.form, page, outline, {}, 0, 0});
        }
        if (!part.sample.isEmpty()) {
            const int group = items[tops.back()].object;
            // The child's place is noted before the item is added, when the list's size is still
            // the place it will get.
            items[tops.back()].children.push_back(items.size());
            items.push_back({nextObject++, part.sample, page, group, {}, 0, 0});
        }
    }
    const auto link = [&](const std::vector<size_t>& children) {
        for (size_t i = 0; i + 1 < children.size(); ++i) {
            items[children[i]].next = items[children[i + 1]].object;
            items[children[i + 1]].previous = items[children[i]].object;
        }
    };
    const auto firstLast = [&](const std::vector<size_t>& children, int shown) {
        if (children.empty()) return QByteArray();
        return "/First " + written(items[children.front()].object) + " /Last " +
               written(items[children.back()].object) + " /Count " + QByteArray::number(shown) +
               ' ';
    };
    link(tops);
    // A positive count shows a bookmark opened, so the outline's own count takes in both levels:
    // two forms, the first with two samples, give (1 + 2) + (1 + 0) = 4.
    int shown = 0;
    for (const size_t top : tops) {
        link(items[top].children);
        shown += 1 + int(items[top].children.size());
    }
    objects[outline] = "<< /Type /Outlines " + firstLast(tops, shown) + ">>";
    for (const OutlineItem& item : items) {
        QByteArray text = "<< /Title " + textString(item.title) + " /Parent " +
                          written(item.parent) + " /Dest [ " + written(item.page) + " /Fit ] " +
                          firstLast(item.children, int(item.children.size()));
        if (item.previous) text += "/Prev " + written(item.previous) + ' ';
        if (item.next) text += "/Next " + written(item.next) + ' ';
        objects[item.object] = text + ">>";
    }
}

// Writes to the device, counting the bytes.
class CountedOutput {
  public:
    // Offsets in the update are taken from this count, not from the device's position, so they
    // hold only if the device starts out empty at its beginning.
    explicit CountedOutput(QIODevice& device) : device_(device) {}
    void write(const QByteArray& bytes) {
        device_.write(bytes);
        written_ += bytes.size();
    }
    qint64 written() const { return written_; }

  private:
    QIODevice& device_;
    qint64 written_ = 0;
};

}  // namespace

// NotSimple leaves the output untouched, so the caller can still write the package another way.
// Failed can come after part of the copy has been output.
PdfUpdate WritePdfPackageUpdate(const QString& drawn, const std::vector<PdfPart>& parts,
                                const QString& title, QIODevice& out, QString& error) {
    QFile file(drawn);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return PdfUpdate::Failed;
    }
    const auto xref = crossReferences(file);
    // Either entry means further references elsewhere, which this table alone would miss. It also
    // leaves the new trailer with a single /Prev.
    if (!xref || entry(xref->trailer, "/Prev") || entry(xref->trailer, "/XRefStm"))
        return PdfUpdate::NotSimple;
    const auto size = entry(xref->trailer, "/Size");
    const auto root = reference(entry(xref->trailer, "/Root"));
    if (!size || !allDigits(size->trimmed()) || !root) return PdfUpdate::NotSimple;
    const auto catalog = objectDictionary(file, *xref, *root);
    if (!catalog) return PdfUpdate::NotSimple;
    const auto tree = reference(entry(*catalog, "/Pages"));
    if (!tree) return PdfUpdate::NotSimple;
    const std::vector<Reference> pages = pagesOfOneNode(file, *xref, *tree);
    if (pages.empty()) return PdfUpdate::NotSimple;

    // The changed objects and the new ones, by number.
    std::map<int, QByteArray> objects;
    std::map<int, int> generations;
    // /Size is one more than the highest object number, so numbering from it on cannot collide
    // with an object of the drawn file.
    int nextObject = size->trimmed().toInt();
    const int outline = nextObject++;
    addOutline(pages, parts, outline, nextObject, objects);
    const int info = nextObject++;
    objects[info] =
        "<< /Title " + textString(title) + " /Producer " + textString("KVR Forms") + " >>";
    // The catalog keeps its number and its other entries; the newer copy takes the place of the
    // old one for a reader. /UseOutlines asks the viewer to open with the bookmarks showing.
    objects[root->number] = "<< " + entriesBut(*catalog, {"/Outlines", "/PageMode"}) +
                            "/Outlines " + written(outline) + " /PageMode /UseOutlines >>";
    generations[root->number] = root->generation;
    std::vector<bool> kept(pages.size(), false);
    for (const PdfPart& part : parts)
        for (int p = part.firstPage; p < part.firstPage + part.pages && p < int(pages.size()); ++p)
            kept[size_t(p)] = true;
    // The page tree is rewritten only when some page belongs to no part. Such a page's bytes stay
    // in the copy, but the tree no longer leads to them. A bookmarked page is always kept, since
    // its part has at least one page from there on.
    if (std::find(kept.begin(), kept.end(), false) != kept.end()) {
        const auto node = objectDictionary(file, *xref, *tree);
        if (!node) return PdfUpdate::NotSimple;
        QByteArray kids;
        int count = 0;
        for (size_t p = 0; p < pages.size(); ++p) {
            if (!kept[p]) continue;
            kids += written(pages[p]) + ' ';
            ++count;
        }
        objects[tree->number] = "<< " + entriesBut(*node, {"/Kids", "/Count"}) + "/Kids [ " + kids +
                                "] /Count " + QByteArray::number(count) + " >>";
        generations[tree->number] = tree->generation;
    }

    CountedOutput output(out);
    if (!file.seek(0)) {
        error = file.errorString();
        return PdfUpdate::Failed;
    }
    char last = '\n';
    while (!file.atEnd()) {
        const QByteArray block = file.read(64 * 1024);
        if (block.isEmpty()) {
            error = file.errorString();
            return PdfUpdate::Failed;
        }
        last = block.back();
        output.write(block);
    }
    // The first new object must not run on from the last line of the copy.
    if (last != '\n' && last != '\r') output.write("\n");

    std::map<int, qint64> offsets;
    for (const auto& [object, text] : objects) {
        offsets[object] = output.written();
        output.write(QByteArray::number(object) + ' ' +
                     QByteArray::number(generations.count(object) ? generations[object] : 0) +
                     " obj\n" + text + "\nendobj\n");
    }
    const qint64 table = output.written();
    // The table lists just the objects written here, in runs of consecutive numbers: objects 2,
    // 20, 21 and 22 give the sections "2 1" and "20 3".
    QByteArray text = "xref\n";
    for (auto run = offsets.begin(); run != offsets.end();) {
        auto end = run;
        while (std::next(end) != offsets.end() && std::next(end)->first == end->first + 1) ++end;
        text += QByteArray::number(run->first) + ' ' +
                QByteArray::number(qint64(std::distance(run, end)) + 1) + '\n';
        for (auto entry = run;; ++entry) {
            const int generation = generations.count(entry->first) ? generations[entry->first] : 0;
            // An entry must be exactly 20 bytes, as readers find it by multiplication: 10 digits,
            // a blank, 5 digits, " n" and a two-byte line end. Offset 1234 gives "0000001234 00000
            // n".
            text += QByteArray::number(entry->second).rightJustified(10, '0') + ' ' +
                    QByteArray::number(generation).rightJustified(5, '0') + " n\r\n";
            if (entry == end) break;
        }
        run = std::next(end);
    }
    // /Prev sends readers to the old table for the objects not listed here; its offsets still hold
    // because the copy comes first and unchanged. /Size takes in the new numbers, and /Info now
    // names the new title's object.
    text += "trailer\n<< " + entriesBut(xref->trailer, {"/Size", "/Info"}) + "/Size " +
            QByteArray::number(nextObject) + " /Info " + written(info) + " /Prev " +
            QByteArray::number(xref->offset) + " >>\nstartxref\n" + QByteArray::number(table) +
            "\n%%EOF\n";
    output.write(text);
    return PdfUpdate::Written;
}

}  // namespace kvr
