// The package writer on qpdf: a module of its own where the build makes one.
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "print/pdf_package.h"

// qpdf's smart pointers are std::shared_ptr throughout; its old PointerHolder is not used.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace kvr {

namespace {

using Handle = QPDFObjectHandle;

Handle title(const QString& text) {
    return Handle::newUnicodeString(text.toStdString());
}

// An outline item pointing at the top of a page.
Handle outlineItem(QPDF& pdf, const QString& text, const Handle& page, const Handle& parent) {
    Handle item = pdf.makeIndirectObject(Handle::newDictionary());
    item.replaceKey("/Title", title(text));
    item.replaceKey("/Parent", parent);
    item.replaceKey("/Dest", Handle::newArray({page, Handle::newName("/Fit")}));
    return item;
}

// Links a parent's children (/First, /Last, /Prev, /Next) and counts them
// as shown, every item open.
void linkChildren(Handle& parent, const std::vector<Handle>& children, int shown) {
    if (children.empty()) return;
    parent.replaceKey("/First", children.front());
    parent.replaceKey("/Last", children.back());
    parent.replaceKey("/Count", Handle::newInteger(shown));
    for (size_t i = 0; i + 1 < children.size(); ++i) {
        Handle a = children[i];
        Handle b = children[i + 1];
        a.replaceKey("/Next", b);
        b.replaceKey("/Prev", a);
    }
}

struct Group {
    Handle item;
    std::vector<Handle> children;
};

// qpdf's output into a device. A write that fails is the device's to tell:
// the one writer's commit refuses the file then.
class QPDF_DLL_CLASS DevicePipeline : public Pipeline {
  public:
    explicit DevicePipeline(QIODevice& device) : Pipeline("device", nullptr), device_(device) {}
    void write(unsigned char const* data, size_t length) override {
        device_.write(reinterpret_cast<const char*>(data), qint64(length));
    }
    void finish() override {}

  private:
    QIODevice& device_;
};

// The drawn file's last cross-reference table: where "startxref" says it
// is, when a table (not a stream) is there. -1 otherwise.
qint64 lastXrefTable(QFile& file) {
    const qint64 size = file.size();
    const qint64 tail = std::min<qint64>(size, 1024);
    if (!file.seek(size - tail)) return -1;
    const QByteArray end = file.read(tail);
    const qsizetype at = end.lastIndexOf("startxref");
    if (at < 0) return -1;
    bool ok = false;
    const qint64 offset = end.mid(at + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || offset <= 0 || offset >= size || !file.seek(offset)) return -1;
    return file.read(4) == "xref" ? offset : -1;
}

// Writes to the device, counting the bytes.
class CountedOutput {
  public:
    explicit CountedOutput(QIODevice& device) : device_(device) {}
    void write(const QByteArray& bytes) {
        device_.write(bytes);
        written_ += bytes.size();
    }
    void write(const std::string& text) { write(QByteArray::fromStdString(text)); }
    qint64 written() const { return written_; }

  private:
    QIODevice& device_;
    qint64 written_ = 0;
};

// The package as qpdf writes it whole: for a drawn file that an update
// cannot be added to.
void rewrite(QPDF& pdf, const std::vector<PdfPart>& parts, const QString& documentTitle,
             QIODevice& out) {
    QPDFPageDocumentHelper pages(pdf);
    const std::vector<QPDFPageObjectHelper> all = pages.getAllPages();
    std::vector<bool> kept(all.size(), false);
    for (const PdfPart& part : parts)
        for (int p = part.firstPage; p < part.firstPage + part.pages && p < int(all.size()); ++p)
            kept[size_t(p)] = true;
    for (size_t p = 0; p < all.size(); ++p)
        if (!kept[p]) pages.removePage(all[p]);

    Handle outlines = pdf.makeIndirectObject(Handle::newDictionary());
    outlines.replaceKey("/Type", Handle::newName("/Outlines"));
    std::vector<Group> groups;
    for (const PdfPart& part : parts) {
        if (part.pages <= 0 || part.firstPage >= int(all.size())) continue;
        const Handle page = all[size_t(part.firstPage)].getObjectHandle();
        const bool sameForm =
            !groups.empty() && !part.sample.isEmpty() && !groups.back().children.empty() &&
            title(part.form).getUTF8Value() == groups.back().item.getKey("/Title").getUTF8Value();
        if (!sameForm) groups.push_back({outlineItem(pdf, part.form, page, outlines), {}});
        if (!part.sample.isEmpty())
            groups.back().children.push_back(
                outlineItem(pdf, part.sample, page, groups.back().item));
    }
    std::vector<Handle> tops;
    int shown = 0;
    for (Group& group : groups) {
        linkChildren(group.item, group.children, int(group.children.size()));
        tops.push_back(group.item);
        shown += 1 + int(group.children.size());
    }
    linkChildren(outlines, tops, shown);
    Handle root = pdf.getRoot();
    root.replaceKey("/Outlines", outlines);
    root.replaceKey("/PageMode", Handle::newName("/UseOutlines"));

    Handle info = pdf.makeIndirectObject(Handle::newDictionary());
    info.replaceKey("/Title", title(documentTitle));
    info.replaceKey("/Producer", title("KVR Forms"));
    pdf.getTrailer().replaceKey("/Info", info);

    // The page contents and fonts as drawn: copied, not decoded and compressed again.
    DevicePipeline pipeline(out);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&pipeline);
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    writer.write();
}

std::string reference(int object) {
    return std::to_string(object) + " 0 R";
}

std::string reference(QPDFObjGen object) {
    return std::to_string(object.getObj()) + " " + std::to_string(object.getGen()) + " R";
}

// A dictionary's entries but those named, as PDF text.
std::string entriesBut(Handle dictionary, std::initializer_list<const char*> left) {
    std::string text;
    for (const std::string& key : dictionary.getKeys()) {
        if (std::find(left.begin(), left.end(), key) != left.end()) continue;
        text += Handle::newName(key).unparse() + " " + dictionary.getKey(key).unparse() + " ";
    }
    return text;
}

// One outline item (or the outline itself) and its links, written as a new object.
struct OutlineItem {
    int object = 0;
    std::string title;  // as PDF text
    std::string utf8;   // the title's text, to compare
    QPDFObjGen page;
    int parent = 0;
    std::vector<size_t> children;  // places in the item list
    int previous = 0, next = 0;
    int shown = 0;
};

OutlineItem outlineItem(int object, Handle title, QPDFObjGen page, int parent) {
    OutlineItem item;
    item.object = object;
    item.title = title.unparse();
    item.utf8 = title.getUTF8Value();
    item.page = page;
    item.parent = parent;
    return item;
}

// The objects of an update, each a new or a changed object and its text.
using Objects = std::map<QPDFObjGen, std::string>;

// The outline of the parts: a bookmark for each form where its documents
// begin, one beneath it for each of its samples.
void addOutline(const std::vector<QPDFObjGen>& pages, const std::vector<PdfPart>& parts,
                int& nextObject, Objects& objects, int outline) {
    std::vector<OutlineItem> items;
    std::vector<size_t> tops;
    for (const PdfPart& part : parts) {
        if (part.pages <= 0 || part.firstPage >= int(pages.size())) continue;
        const QPDFObjGen page = pages[size_t(part.firstPage)];
        Handle form = title(part.form);
        const bool sameForm = !tops.empty() && !part.sample.isEmpty() &&
                              !items[tops.back()].children.empty() &&
                              form.getUTF8Value() == items[tops.back()].utf8;
        if (!sameForm) {
            tops.push_back(items.size());
            items.push_back(outlineItem(nextObject++, form, page, outline));
        }
        if (!part.sample.isEmpty()) {
            OutlineItem& group = items[tops.back()];
            Handle sample = title(part.sample);
            group.children.push_back(items.size());
            items.push_back(outlineItem(nextObject++, sample, page, group.object));
        }
    }
    const auto link = [&](const std::vector<size_t>& children) {
        for (size_t i = 0; i + 1 < children.size(); ++i) {
            items[children[i]].next = items[children[i + 1]].object;
            items[children[i + 1]].previous = items[children[i]].object;
        }
    };
    const auto firstLast = [&](const std::vector<size_t>& children, int shown) {
        if (children.empty()) return std::string();
        return "/First " + reference(items[children.front()].object) + " /Last " +
               reference(items[children.back()].object) + " /Count " + std::to_string(shown) + " ";
    };
    link(tops);
    int shown = 0;
    for (const size_t top : tops) {
        link(items[top].children);
        shown += 1 + int(items[top].children.size());
    }
    objects[QPDFObjGen(outline, 0)] = "<< /Type /Outlines " + firstLast(tops, shown) + ">>";
    for (const OutlineItem& item : items) {
        std::string text = "<< /Title " + item.title + " /Parent " + reference(item.parent) +
                           " /Dest [ " + reference(item.page) + " /Fit ] " +
                           firstLast(item.children, int(item.children.size()));
        if (item.previous) text += "/Prev " + reference(item.previous) + " ";
        if (item.next) text += "/Next " + reference(item.next) + " ";
        objects[QPDFObjGen(item.object, 0)] = text + ">>";
    }
}

// The drawn file's pages when its page tree is one node over all of them,
// with nothing for them to inherit (as the PDF writer draws it): the pages'
// objects are then its kids, read without reading the pages. Empty otherwise.
std::vector<QPDFObjGen> pagesOfOneNode(Handle tree) {
    if (!tree.isIndirect() || !tree.isDictionary() || tree.hasKey("/Parent")) return {};
    for (const char* inherited : {"/Resources", "/MediaBox", "/CropBox", "/Rotate"})
        if (tree.hasKey(inherited)) return {};
    Handle kids = tree.getKey("/Kids");
    Handle count = tree.getKey("/Count");
    if (!kids.isArray() || !count.isInteger() || count.getIntValue() != kids.getArrayNItems())
        return {};
    std::vector<QPDFObjGen> pages;
    for (int i = 0; i < kids.getArrayNItems(); ++i) {
        Handle kid = kids.getArrayItem(i);
        if (!kid.isIndirect()) return {};
        pages.push_back(kid.getObjGen());
    }
    if (pages.empty() || !kids.getArrayItem(0).getKey("/Type").isNameAndEquals("/Page")) return {};
    return pages;
}

// What the update needs of the drawn file: its last cross-reference table,
// its trailer, its catalog and its page tree with the pages' objects, each
// dictionary's entries as PDF text.
struct DrawnFile {
    qint64 xref = 0;
    int size = 0;  // the trailer's /Size: the first object of the update
    std::string trailer;
    QPDFObjGen root;
    std::string rootEntries;
    QPDFObjGen tree;
    std::string treeEntries;
    std::vector<QPDFObjGen> pages;
};

// The drawn file as qpdf reads its catalog and page tree, no more of it, so
// that memory stays flat whatever the size of the package. Nothing when an
// update cannot be added to it.
std::optional<DrawnFile> readForUpdate(QPDF& pdf, qint64 xref) {
    if (xref <= 0 || pdf.anyWarnings()) return std::nullopt;
    Handle trailer = pdf.getTrailer();
    Handle root = pdf.getRoot();
    Handle tree = root.getKey("/Pages");
    DrawnFile drawn;
    drawn.pages = pagesOfOneNode(tree);
    if (drawn.pages.empty() || !trailer.getKey("/Size").isInteger() || !root.isIndirect() ||
        pdf.anyWarnings())
        return std::nullopt;
    drawn.xref = xref;
    drawn.size = trailer.getKey("/Size").getIntValueAsInt();
    drawn.trailer = entriesBut(trailer, {"/Size", "/Prev", "/Info", "/XRefStm"});
    drawn.root = root.getObjGen();
    drawn.rootEntries = entriesBut(root, {"/Outlines", "/PageMode"});
    drawn.tree = tree.getObjGen();
    drawn.treeEntries = entriesBut(tree, {"/Kids", "/Count"});
    return drawn;
}

// The drawn file as it is, then an update of it: the catalog with the
// outline, the page tree without the pages of no part, the outline items and
// the document information, and their cross-reference table. Made once qpdf
// has let go of the drawn file. False with the reason when the drawn file
// is not read or the output not written.
bool writeUpdate(const DrawnFile& drawn, QFile& file, const std::vector<PdfPart>& parts,
                 const QString& documentTitle, QIODevice& out, QString& error) {
    const std::vector<QPDFObjGen>& pages = drawn.pages;
    int nextObject = drawn.size;
    Objects objects;
    const int outline = nextObject++;
    addOutline(pages, parts, nextObject, objects, outline);
    const int info = nextObject++;
    objects[QPDFObjGen(info, 0)] = "<< /Title " + title(documentTitle).unparse() + " /Producer " +
                                   title("KVR Forms").unparse() + " >>";
    objects[drawn.root] = "<< " + drawn.rootEntries + "/Outlines " + reference(outline) +
                          " /PageMode /UseOutlines >>";
    std::vector<bool> kept(pages.size(), false);
    for (const PdfPart& part : parts)
        for (int p = part.firstPage; p < part.firstPage + part.pages && p < int(pages.size()); ++p)
            kept[size_t(p)] = true;
    if (std::find(kept.begin(), kept.end(), false) != kept.end()) {
        std::string kids;
        int count = 0;
        for (size_t p = 0; p < pages.size(); ++p) {
            if (!kept[p]) continue;
            kids += reference(pages[p]) + " ";
            ++count;
        }
        objects[drawn.tree] = "<< " + drawn.treeEntries + "/Kids [ " + kids + "] /Count " +
                              std::to_string(count) + " >>";
    }

    CountedOutput output(out);
    if (!file.seek(0)) {
        error = file.errorString();
        return false;
    }
    char last = '\n';
    while (!file.atEnd()) {
        const QByteArray block = file.read(64 * 1024);
        if (block.isEmpty()) {
            error = file.errorString();
            return false;
        }
        last = block.back();
        output.write(block);
    }
    if (last != '\n' && last != '\r') output.write(QByteArray("\n"));

    std::map<QPDFObjGen, qint64> offsets;
    for (const auto& [object, text] : objects) {
        offsets[object] = output.written();
        output.write(std::to_string(object.getObj()) + " " + std::to_string(object.getGen()) +
                     " obj\n" + text + "\nendobj\n");
    }
    const qint64 table = output.written();
    std::string text = "xref\n";
    for (auto run = offsets.begin(); run != offsets.end();) {
        auto end = run;
        while (std::next(end) != offsets.end() &&
               std::next(end)->first.getObj() == end->first.getObj() + 1)
            ++end;
        text += std::to_string(run->first.getObj()) + " " +
                std::to_string(std::distance(run, end) + 1) + "\n";
        for (auto entry = run;; ++entry) {
            char line[24];
            std::snprintf(line, sizeof line, "%010lld %05d n\r\n",
                          static_cast<long long>(entry->second), entry->first.getGen());
            text += line;
            if (entry == end) break;
        }
        run = std::next(end);
    }
    text += "trailer\n<< " + drawn.trailer + "/Size " + std::to_string(nextObject) + " /Info " +
            reference(info) + " /Prev " + std::to_string(drawn.xref) + " >>\nstartxref\n" +
            std::to_string(table) + "\n%%EOF\n";
    output.write(text);
    return true;
}

}  // namespace

}  // namespace kvr

bool kvr_write_pdf_package(const QString& drawn, const std::vector<kvr::PdfPart>& parts,
                           const QString& documentTitle, QIODevice& out, QString& error) {
    using namespace kvr;
    try {
        QFile file(drawn);
        if (!file.open(QIODevice::ReadOnly)) {
            error = file.errorString();
            return false;
        }
        const qint64 xref = lastXrefTable(file);
        std::optional<DrawnFile> forUpdate;
        {
            QPDF pdf;
            pdf.processFile(drawn.toLocal8Bit().constData());
            forUpdate = readForUpdate(pdf, xref);
            if (!forUpdate) {
                rewrite(pdf, parts, documentTitle, out);
                return true;
            }
        }
        return writeUpdate(*forUpdate, file, parts, documentTitle, out, error);
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
        return false;
    }
}
