/*
 * Lays out program folders with real and false font files and compares the families that
 * AddBundledFonts returns for each. The folder is passed with a closing slash.
 */
#include "print/bundled_fonts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>

#include "test_files.h"

namespace kvr {
namespace {

const char kSerif[] = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf";

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The Windows build ships its serif face in fonts/ beside the program.
TEST(BundledFonts, AddsTheFontFilesOfTheFontsFolderAndPassesOverTheRest) {
    const QByteArray serif = contentOf(kSerif);
    // Without the real font the cases would write empty files and fail for a misleading reason.
    ASSERT_FALSE(serif.isEmpty()) << kSerif;
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, QByteArray>> files;
        QStringList families;
    } cases[] = {
        {"no fonts folder", {}, {}},
        {"a font and its copy",
         {{"fonts/a.ttf", serif}, {"fonts/b.ttf", serif}},
         {"Liberation Serif"}},
        {"not a font", {{"fonts/broken.ttf", "not a font"}, {"fonts/empty.ttf", ""}}, {}},
        {"not a TrueType name", {{"fonts/serif.txt", serif}, {"serif.ttf", serif}}, {}},
    };
    // Two copies of one font give its family once. The last case holds real font bytes that are
    // still passed over: serif.txt for its ending, serif.ttf because it lies beside fonts/ and not
    // in it.
    for (const Case& c : cases) {
        TestFolder program;
        for (const auto& [name, content] : c.files) program.write(name, content);
        EXPECT_EQ(AddBundledFonts(program.folder() + "/"), c.families) << c.what;
    }
    EXPECT_TRUE(QFontDatabase::families().contains("Liberation Serif"));
}

}  // namespace
}  // namespace kvr
