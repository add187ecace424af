/*
 * Walks the source tree and fails for each quoted include that names a layer the including file's
 * own layer may not use. The first folder below the root is taken as a file's layer.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

namespace {

// Which layers each layer may include: dependencies point down.
const QMap<QString, QStringList> kAllowed = {
    {"platform", {"platform"}},
    {"print", {"platform", "print"}},
    {"data", {"platform", "data"}},
    {"forms", {"platform", "print", "data", "forms"}},
    {"shell", {"platform", "print", "data", "forms", "shell"}},
};

}  // namespace

TEST(Layering, NoFileIncludesALayerAboveItsOwn) {
    const QString root = KVR_SOURCE_TREE;
    // Captures the first folder of a quoted include; includes in angle brackets, or without a
    // folder, do not match. The multiline option lets ^ match at each line.
    const QRegularExpression include(R"(^\s*#\s*include\s*"(\w+)/)",
                                     QRegularExpression::MultilineOption);
    int files = 0;
    QDirIterator it(root, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A file directly in the root yields its own name as layer and fails the check below.
        const QString layer = path.mid(root.size() + 1).section('/', 0, 0);
        ASSERT_TRUE(kAllowed.contains(layer)) << path.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = include.globalMatch(text); m.hasNext();) {
            const QString used = m.next().captured(1);
            EXPECT_TRUE(kAllowed[layer].contains(used))
                << path.toStdString() << " includes " << used.toStdString();
        }
        ++files;
    }
    // A wrong root would find no files and otherwise pass.
    EXPECT_GT(files, 0);
}
