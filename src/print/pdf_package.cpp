#include "print/pdf_package.h"

#include <exception>
#include <memory>

// qpdf's smart pointers are std::shared_ptr throughout; its old PointerHolder is not used.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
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

}  // namespace

bool MergePdfPackage(const std::vector<PdfPart>& parts, const QString& documentTitle,
                     QByteArray& out, QString& error) {
    try {
        QPDF pdf;
        pdf.emptyPDF();
        QPDFPageDocumentHelper pages(pdf);
        // Where each part's first page lands in the package.
        std::vector<size_t> firstPages;
        for (const PdfPart& part : parts) {
            QPDF source;
            source.setImmediateCopyFrom(true);
            source.processFile(part.file.toLocal8Bit().constData());
            firstPages.push_back(pages.getAllPages().size());
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(source).getAllPages())
                pages.addPage(page, false);
        }
        const std::vector<QPDFPageObjectHelper> all = pages.getAllPages();

        Handle outlines = pdf.makeIndirectObject(Handle::newDictionary());
        outlines.replaceKey("/Type", Handle::newName("/Outlines"));
        std::vector<Group> groups;
        for (size_t i = 0; i < parts.size(); ++i) {
            if (firstPages[i] >= all.size()) continue;  // a part without pages
            const Handle page = all[firstPages[i]].getObjectHandle();
            const PdfPart& part = parts[i];
            const bool sameForm = !groups.empty() && !part.sample.isEmpty() &&
                                  !groups.back().children.empty() &&
                                  title(part.form).getUTF8Value() ==
                                      groups.back().item.getKey("/Title").getUTF8Value();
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

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        out = QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()),
                         qsizetype(buffer->getSize()));
        return true;
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
        return false;
    }
}

int PdfPageCount(const QString& file) {
    try {
        QPDF pdf;
        pdf.processFile(file.toLocal8Bit().constData());
        return int(QPDFPageDocumentHelper(pdf).getAllPages().size());
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace kvr
