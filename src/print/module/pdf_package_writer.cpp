// The package writer on qpdf: a module of its own where the build makes one.
#include <exception>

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

}  // namespace

}  // namespace kvr

bool kvr_write_pdf_package(const QString& drawn, const std::vector<kvr::PdfPart>& parts,
                           const QString& documentTitle, QIODevice& out, QString& error) {
    using namespace kvr;
    try {
        QPDF pdf;
        pdf.processFile(drawn.toLocal8Bit().constData());
        QPDFPageDocumentHelper pages(pdf);
        const std::vector<QPDFPageObjectHelper> all = pages.getAllPages();
        std::vector<bool> kept(all.size(), false);
        for (const PdfPart& part : parts)
            for (int p = part.firstPage; p < part.firstPage + part.pages && p < int(all.size());
                 ++p)
                kept[size_t(p)] = true;
        for (size_t p = 0; p < all.size(); ++p)
            if (!kept[p]) pages.removePage(all[p]);

        Handle outlines = pdf.makeIndirectObject(Handle::newDictionary());
        outlines.replaceKey("/Type", Handle::newName("/Outlines"));
        std::vector<Group> groups;
        for (const PdfPart& part : parts) {
            if (part.pages <= 0 || part.firstPage >= int(all.size())) continue;
            const Handle page = all[size_t(part.firstPage)].getObjectHandle();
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

        // The page contents and fonts as drawn: copied, not decoded and compressed again.
        DevicePipeline pipeline(out);
        QPDFWriter writer(pdf);
        writer.setOutputPipeline(&pipeline);
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setCompressStreams(false);
        writer.write();
        return true;
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
        return false;
    }
}
