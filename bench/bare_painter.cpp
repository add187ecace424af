// The yardstick of the print timings: QPainter on QPdfWriter, drawing a given
// number of documents, pages, texts and rules with nothing else around it.
//
//   kvr_bare_painter --out-dir D --documents N --pages P --texts T --rules R
//                    [--glyphs G] [--jobs J]
//
// P, T, R and G are totals over all documents; every page gets an equal share
// of the texts and rules, one of its texts 14 pt bold, the rest 10 pt. With
// G the texts hold G characters in all (no spaces, so one glyph each), else
// they are texts of the kind a form prints. J documents are drawn side by
// side (1 by default).

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kDpi = 1200;

// Texts of the kind a form prints: names, CAS numbers, values, qualifiers.
const char* const kTexts[] = {"1,1,2-Trichloro-1,2,2-trifluoroethane",
                              "76-13-1",
                              "0.12",
                              "U",
                              "Methylene chloride",
                              "75-09-2",
                              "2.3",
                              "J",
                              "trans-1,2-Dichloroethene",
                              "156-60-5",
                              "Lab Sample ID:",
                              "VS0415B.D"};
constexpr int kTextKinds = int(sizeof kTexts / sizeof kTexts[0]);
// Characters to cut texts of a given length from.
const QString kCharacters = QStringLiteral(
    "1,1,2-Trichloro-1,2,2-trifluoroethane-(CFC-113)76-13-1U0.50Methylene-chloride75-09-2J2.3"
    "trans-1,2-Dichloroethene156-60-5LabSampleID:VS0415B.D");

struct Plan {
    QString folder;
    int documents = 1;
    long pages = 1;
    long texts = 0;
    long rules = 0;
    long glyphs = 0;  // 0: the texts of kTexts
};

QFont fontOf(int points, bool bold) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(points * kDpi / 72);
    font.setBold(bold);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

long shareOf(long total, long parts, long index) {
    return total / parts + (index < total % parts ? 1 : 0);
}

// Text k of a page: from kTexts, or `length` characters of kCharacters.
QString textOf(long k, long length) {
    if (length < 0) return QString::fromLatin1(kTexts[k % kTextKinds]);
    QString text;
    for (long c = 0; c < length; ++c) text += kCharacters.at((k * 7 + c) % kCharacters.size());
    return text;
}

void drawPage(QPainter& painter, long texts, long rules, long glyphs, const QFont& regular,
              const QFont& bold) {
    const auto length = [&](long k) { return glyphs > 0 ? shareOf(glyphs, texts, k) : -1; };
    if (texts > 0) {
        painter.setFont(bold);
        painter.drawText(QPoint(7 * kDpi, kDpi), textOf(0, length(0)));
    }
    painter.setFont(regular);
    const int rowHeight = kDpi / 6;
    for (long k = 1; k < texts; ++k) {
        const int x = int(k % 4) * 2 * kDpi + kDpi / 2;
        const int y = int((k / 4) % 60) * rowHeight + 2 * kDpi;
        painter.drawText(QPoint(x, y), textOf(k, length(k)));
    }
    for (long k = 0; k < rules; ++k) {
        const int y = int(k % 60) * rowHeight + 2 * kDpi + rowHeight / 2;
        painter.drawLine(QPoint(kDpi / 2, y), QPoint(8 * kDpi, y));
    }
}

bool drawDocument(const Plan& plan, int index) {
    const long pages = shareOf(plan.pages, plan.documents, index);
    if (pages <= 0) return true;
    QPdfWriter writer(QDir(plan.folder).filePath(QString("bare-%1.pdf").arg(index)));
    writer.setResolution(kDpi);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    painter.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    const QFont regular = fontOf(10, false);
    const QFont bold = fontOf(14, true);
    // This document's pages are pages first..first+pages-1 of the whole run.
    long first = 0;
    for (int d = 0; d < index; ++d) first += shareOf(plan.pages, plan.documents, d);
    for (long p = 0; p < pages; ++p) {
        if (p > 0) writer.newPage();
        drawPage(painter, shareOf(plan.texts, plan.pages, first + p),
                 shareOf(plan.rules, plan.pages, first + p),
                 shareOf(plan.glyphs, plan.pages, first + p), regular, bold);
    }
    return painter.end();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption out("out-dir", "folder of the PDFs", "D");
    const QCommandLineOption documents("documents", "documents", "N", "1");
    const QCommandLineOption pages("pages", "pages in all", "P", "1");
    const QCommandLineOption texts("texts", "texts in all", "T", "0");
    const QCommandLineOption rules("rules", "rules in all", "R", "0");
    const QCommandLineOption glyphs("glyphs", "characters of the texts in all", "G", "0");
    const QCommandLineOption jobs("jobs", "documents side by side", "J", "1");
    parser.addOptions({out, documents, pages, texts, rules, glyphs, jobs});
    parser.process(app);

    Plan plan;
    plan.folder = parser.value(out);
    plan.documents = std::max(1, parser.value(documents).toInt());
    plan.pages = std::max(1L, parser.value(pages).toLong());
    plan.texts = std::max(0L, parser.value(texts).toLong());
    plan.rules = std::max(0L, parser.value(rules).toLong());
    plan.glyphs = std::max(0L, parser.value(glyphs).toLong());
    const int workers = std::clamp(parser.value(jobs).toInt(), 1, plan.documents);
    if (plan.folder.isEmpty() || !QDir().mkpath(plan.folder)) {
        std::fprintf(stderr, "kvr_bare_painter: --out-dir names no folder\n");
        return 2;
    }

    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        for (int i = next++; i < plan.documents; i = next++)
            if (!drawDocument(plan, i)) failed = true;
    };
    std::vector<std::thread> threads;
    for (int k = 1; k < workers; ++k) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    return failed ? 1 : 0;
}
