#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <functional>

namespace {

// Which layers each layer may include: dependencies point down. The build
// holds these too: a layer's library sees only the headers of those below.
const QMap<QString, QStringList> kAllowed = {
    {"platform", {"platform"}},
    {"print", {"platform", "print"}},
    {"data", {"platform", "data"}},
    {"forms", {"platform", "print", "data", "forms"}},
    {"shell", {"platform", "print", "data", "forms", "shell"}},
};

// Which folders of the forms each may include, held here alone: the shared
// files of forms/ use none of the forms; the calibration forms print Form I's
// header fields; the continuing forms read the calibration's records and
// entries as well. A folder not listed, a new form's own, may use these and
// itself; none of these uses it.
const QMap<QString, QStringList> kFormsAllowed = {
    {"forms", {"forms"}},
    {"forms/sample", {"forms", "forms/sample"}},
    {"forms/calibration", {"forms", "forms/sample", "forms/calibration"}},
    {"forms/continuing", {"forms", "forms/sample", "forms/calibration", "forms/continuing"}},
};

// Calls visit(file, included) for each quoted include of each source file,
// both as paths from src/ ("forms/sample/form2_printer.h"). Returns the files.
int ForEachInclude(const std::function<void(const QString&, const QString&)>& visit) {
    const QString root = KVR_SOURCE_TREE;
    const QRegularExpression include(R"re(^\s*#\s*include\s*"([\w/]+\.h)")re",
                                     QRegularExpression::MultilineOption);
    int files = 0;
    QDirIterator it(root, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = include.globalMatch(text); m.hasNext();)
            visit(path.mid(root.size() + 1), m.next().captured(1));
        ++files;
    }
    return files;
}

QString Folder(const QString& path) {
    return path.section('/', 0, -2);
}

}  // namespace

TEST(Layering, NoFileIncludesALayerAboveItsOwn) {
    const int files = ForEachInclude([](const QString& file, const QString& included) {
        const QString layer = file.section('/', 0, 0);
        ASSERT_TRUE(kAllowed.contains(layer)) << file.toStdString();
        EXPECT_TRUE(kAllowed[layer].contains(included.section('/', 0, 0)))
            << file.toStdString() << " includes " << included.toStdString();
    });
    EXPECT_GT(files, 0);
}

TEST(Layering, TheFormsFoldersDependInOneDirection) {
    int includes = 0;
    ForEachInclude([&](const QString& file, const QString& included) {
        if (!file.startsWith("forms/") || !included.startsWith("forms/")) return;
        const QString folder = Folder(file);
        const QStringList allowed = kFormsAllowed.contains(folder)
                                        ? kFormsAllowed[folder]
                                        : kFormsAllowed.keys() + QStringList{folder};
        EXPECT_TRUE(allowed.contains(Folder(included)))
            << file.toStdString() << " includes " << included.toStdString();
        ++includes;
    });
    EXPECT_GT(includes, 0);
}
