// Counts what Qt's PDF engine drew into PDF files, so that the bare painter
// can be asked for the same: documents, pages, texts (one BT..ET block each)
// rules (one line segment each) and glyphs (one Tj each).
//
//   kvr_pdf_count FILE ...   prints "documents pages texts rules glyphs"

#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <cstdio>

namespace {

struct Counts {
    long documents = 0;
    long pages = 0;
    long texts = 0;
    long rules = 0;
    long glyphs = 0;
};

long occurrences(const QByteArray& text, const char* what) {
    long count = 0;
    for (qsizetype at = text.indexOf(what); at >= 0; at = text.indexOf(what, at + 1)) ++count;
    return count;
}

// A FlateDecode stream's data, given to qUncompress behind the size it asks for.
QByteArray inflate(const QByteArray& data) {
    if (!data.startsWith('\x78')) return {};  // not a zlib stream
    QByteArray framed(4, '\0');
    qToBigEndian<quint32>(quint32(qMin<qsizetype>(data.size() * 8 + 1024, 1 << 30)), framed.data());
    return qUncompress(framed + data);
}

void countFile(const QByteArray& pdf, Counts& counts) {
    ++counts.documents;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0;
         at = pdf.indexOf("/Type /Page", at + 1))
        if (pdf.mid(at + 11, 1) != "s") ++counts.pages;
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0;) {
        const qsizetype start = at + 7;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0) break;
        const QByteArray content = inflate(pdf.mid(start, end - start));
        counts.texts += occurrences(content, "BT\n");
        counts.rules += occurrences(content, " l\n");
        counts.glyphs += occurrences(content, " Tj\n");
        at = pdf.indexOf("stream\n", end + 9);
    }
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(quiet);  // a stream that is not zlib after all counts nothing
    Counts counts;
    for (int k = 1; k < argc; ++k) {
        QFile file(QString::fromLocal8Bit(argv[k]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "kvr_pdf_count: cannot read %s\n", argv[k]);
            return 1;
        }
        countFile(file.readAll(), counts);
    }
    std::printf("%ld %ld %ld %ld %ld\n", counts.documents, counts.pages, counts.texts, counts.rules,
                counts.glyphs);
    return 0;
}
