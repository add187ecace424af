#include "print/pdf_package.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>

#include "print/package_canvas.h"
#include "print/painter_canvas.h"
#include "program_output.h"

namespace kvr {
namespace {

// One document per entry, drawn on the package canvas: its pages, each with
// the document's name and the page number the canvas gives it.
struct Document {
    QString name;
    int pages;
    Orientation orientation;
};

void draw(PackageCanvas& canvas, const std::vector<Document>& documents) {
    for (const Document& d : documents) {
        canvas.setOrientation(d.orientation);
        ASSERT_TRUE(canvas.beginDocument());
        for (int p = 1; p <= d.pages; ++p) {
            if (p > 1) canvas.newPage();
            canvas.textOut(1200, 1200, d.name + " page " + QString::number(canvas.pageNumber()));
        }
        canvas.endDocument();
        canvas.setOrientation(Orientation::Portrait);
    }
}

// The package of the drawn file written to PATH; the writer's error, empty when it wrote.
QString writePackage(const QString& drawn, const std::vector<PdfPart>& parts, const QString& title,
                     const QString& path) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString error;
    if (!WritePdfPackage(drawn, parts, title, out, error))
        return error.isEmpty() ? "failed" : error;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out.data()) != out.data().size())
        return path + " could not be written";
    return {};
}

}  // namespace

// Documents drawn as one: each from a new page, in its own orientation,
// numbered within itself; the package written from it keeps the parts'
// pages with their bookmarks, leaves out a document's pages that no part
// names, and holds each font once.
TEST(PdfPackage, DocumentsDrawnAsOneKeepTheirPagesAndBookmarks) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString drawn = dir.filePath("drawn.pdf");
    auto pdf = PainterCanvas::pdf(drawn);
    PackageCanvas canvas(*pdf);
    draw(canvas, {{"first", 2, Orientation::Portrait},
                  {"stopped", 1, Orientation::Portrait},
                  {"turned", 1, Orientation::Landscape},
                  {"last", 1, Orientation::Portrait}});
    ASSERT_TRUE(canvas.finish());
    pdf.reset();
    ASSERT_EQ(canvas.documents().size(), 4u);
    EXPECT_EQ(canvas.documents()[2].first, 3);
    EXPECT_EQ(canvas.pageCount(), 5);

    const std::vector<PdfPart> parts = {
        {0, 2, "Form I", "ZRT101"}, {3, 1, "Form VI", ""}, {4, 1, "Form VIII", ""}};
    // As the PDF writer draws it, an update is added to it; a drawn file with
    // its cross-references in a stream is written anew, to the same package.
    const QString streamed = dir.filePath("streamed.pdf");
    ProgramOutput("qpdf", {"--object-streams=generate", drawn, streamed});
    ASSERT_TRUE(QFile::exists(streamed));
    for (const QString& from : {drawn, streamed}) {
        SCOPED_TRACE(from.toStdString());
        const QString package = dir.filePath("package.pdf");
        ASSERT_EQ(writePackage(from, parts, "VOA Forms Package", package).toStdString(), "");

        EXPECT_TRUE(ProgramOutput("qpdf", {"--check", package}).contains("No syntax or stream"));
        const QString text = ProgramOutput("pdftotext", {"-layout", package, "-"});
        EXPECT_EQ(text.split('\f', Qt::SkipEmptyParts).size(), 4);
        for (const char* page : {"first page 1", "first page 2", "turned page 1", "last page 1"})
            EXPECT_TRUE(text.contains(page)) << page;
        EXPECT_FALSE(text.contains("stopped"));
        const QString sizes = ProgramOutput("pdfinfo", {"-f", "1", "-l", "4", package});
        EXPECT_EQ(sizes.count("612 x 792"), 3);
        EXPECT_TRUE(sizes.contains("Page    3 size:  792 x 612")) << sizes.toStdString();
        EXPECT_TRUE(
            ProgramOutput("pdfinfo", {package}).contains("Title:           VOA Forms Package"));

        const QString outline = ProgramOutput("qpdf", {"--json", "--json-key=outlines", package});
        for (const char* bookmark : {"\"Form I\"", "\"ZRT101\"", "\"Form VI\"", "\"Form VIII\""})
            EXPECT_TRUE(outline.contains(bookmark)) << bookmark;
        // Each bookmark on its part's first page, the sample's beneath its form's.
        QStringList bookmarks;
        const std::function<void(const QJsonArray&, int)> walk = [&](const QJsonArray& items,
                                                                     int depth) {
            for (const QJsonValue& item : items) {
                bookmarks << QString(depth, ' ') + item["title"].toString() + " " +
                                 QString::number(item["destpageposfrom1"].toInt());
                walk(item["kids"].toArray(), depth + 1);
            }
        };
        walk(QJsonDocument::fromJson(outline.toUtf8())["outlines"].toArray(), 0);
        EXPECT_EQ(bookmarks, QStringList({"Form I 1", " ZRT101 1", "Form VI 3", "Form VIII 4"}));
        EXPECT_EQ(ProgramOutput("pdffonts", {package}).split('\n', Qt::SkipEmptyParts).size(),
                  3);  // one font
    }
}

// A bookmark names its sample with every character it has: brackets, a
// backslash, letters beyond ASCII.
TEST(PdfPackage, BookmarksKeepEveryCharacterOfTheirNames) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString drawn = dir.filePath("drawn.pdf");
    auto pdf = PainterCanvas::pdf(drawn);
    PackageCanvas canvas(*pdf);
    draw(canvas, {{"one", 1, Orientation::Portrait}, {"two", 1, Orientation::Portrait}});
    ASSERT_TRUE(canvas.finish());
    pdf.reset();
    const QStringList names = {"ZRT(1)\\2)", QString::fromUtf8("Probe 5 \u00b5g \u2013 \u00e9")};
    const std::vector<PdfPart> parts = {{0, 1, "Form I", names[0]}, {1, 1, "Form I", names[1]}};
    const QString package = dir.filePath("package.pdf");
    ASSERT_EQ(
        writePackage(drawn, parts, QString::fromUtf8("T\u00eate (SDG)"), package).toStdString(),
        "");
    const QJsonArray outline =
        QJsonDocument::fromJson(
            ProgramOutput("qpdf", {"--json", "--json-key=outlines", package}).toUtf8())["outlines"]
            .toArray();
    ASSERT_EQ(outline.size(), 1);
    const QJsonArray samples = outline[0]["kids"].toArray();
    ASSERT_EQ(samples.size(), 2);
    EXPECT_EQ(samples[0]["title"].toString(), names[0]);
    EXPECT_EQ(samples[1]["title"].toString(), names[1]);
    EXPECT_TRUE(ProgramOutput("pdfinfo", {package}).contains(QString::fromUtf8("T\u00eate (SDG)")));
}

}  // namespace kvr
