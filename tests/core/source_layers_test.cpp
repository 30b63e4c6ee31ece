// The layers of the code, checked on the files the includes land on.
//
// Every #include of src/, tests/ and bench/ is resolved as the compiler resolves it: a quoted one
// against the including file's folder first, then against the include roots (src/ for the
// program; tests/ then src/ for the tests; bench/ then src/ for the benchmarks), an angled one
// against the roots only. The file it lands on has a layer (src/<layer>/..., src/main.cpp is the
// program; tests/ and bench/ are layers of their own) and the link is checked against one table,
// the same as ARCHITECTURE.md's "Allowed links":
// - a layer includes its own files and those of the layers the table gives it; the table has no
//   circle, and the program is over every other layer;
// - the tests and the benchmarks include every layer of src/ and their own files; nothing of src/
//   includes them;
// - only window files (a ui/ folder's files and the two programs' mains) include a ui/ file or a
//   header of QtGui, QtWidgets, QtPrintSupport or QtSvg; a logic file never does;
// - a quoted include that lands on no file of the tree is an error; an angled one that lands on
//   none is a system or Qt header.
// The checker refuses to pass on a tree without source files, and planted trees prove it catches
// each kind of violation.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each layer of src/ with the layers it may include besides its own.
using LinkTable = QMap<QString, QStringList>;

const LinkTable kAllowedLinks = {
    {"platform", {}},
    {"core", {"platform"}},
    {"databases", {"core", "platform"}},
    {"pools", {"core", "platform"}},
    {"checks", {"databases", "pools", "core", "platform"}},
    {"statistics", {"checks", "databases", "pools", "core", "platform"}},
    {"wheels", {"checks", "pools", "core", "platform"}},
    {"picks", {"wheels", "statistics", "checks", "core", "platform"}},
    {"money", {"checks", "pools", "core", "platform"}},
    {"program", {"money", "picks", "wheels", "statistics", "checks", "pools", "databases", "core", "platform"}},
};

const QStringList kWidgetModules = {"QtGui", "QtWidgets", "QtPrintSupport", "QtSvg"};
const QStringList kTopFolders = {"src", "tests", "bench"};

struct Include {
    QString header;
    bool angled;
    int line;
};

QList<Include> IncludesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    QList<Include> result;
    int line = 0;
    while (!file.atEnd()) {
        ++line;
        const QRegularExpressionMatch m = include.match(QString::fromUtf8(file.readLine()));
        if (m.hasMatch())
            result << Include{m.captured(2), m.captured(1) == QLatin1String("<"), line};
    }
    return result;
}

// The Qt module of an angled include ("QWidget", "QtWidgets/QWidget"), empty when it is none.
QString WidgetModuleOf(const QString& header) {
    const QDir qtRoot(QStringLiteral(QV_QT_HEADERS));
    for (const QString& module : kWidgetModules) {
        if (header.startsWith(module + QLatin1Char('/')) || header == module)
            return module;
        if (header.startsWith(QLatin1Char('Q')) && !header.contains(QLatin1Char('/')) &&
            QFileInfo::exists(qtRoot.filePath(module + QLatin1Char('/') + header)) &&
            !QFileInfo::exists(qtRoot.filePath(QStringLiteral("QtCore/") + header)))
            return module;
    }
    return QString();
}

// A circle of links in the table ("a -> b -> a"), empty when it has none.
QString CircleIn(const LinkTable& table) {
    enum Mark { Unseen, OnPath, Done };
    QMap<QString, Mark> marks;
    QStringList path;
    std::function<QString(const QString&)> visit = [&](const QString& layer) -> QString {
        marks[layer] = OnPath;
        path << layer;
        for (const QString& next : table.value(layer)) {
            if (marks.value(next, Unseen) == OnPath)
                return (path.mid(path.indexOf(next)) << next).join(QLatin1String(" -> "));
            if (marks.value(next, Unseen) == Unseen) {
                const QString circle = visit(next);
                if (!circle.isEmpty())
                    return circle;
            }
        }
        path.removeLast();
        marks[layer] = Done;
        return QString();
    };
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (marks.value(it.key(), Unseen) == Unseen) {
            const QString circle = visit(it.key());
            if (!circle.isEmpty())
                return circle;
        }
    }
    return QString();
}

// The layer of a file of the tree (a path relative to its root), empty when it is in none.
QString LayerOf(const QString& path, const LinkTable& table) {
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() > 1 && (parts[0] == QLatin1String("tests") || parts[0] == QLatin1String("bench")))
        return parts[0];
    if (path == QLatin1String("src/main.cpp"))
        return QStringLiteral("program");
    if (parts.size() > 2 && parts[0] == QLatin1String("src") && table.contains(parts[1]))
        return parts[1];
    return QString();
}

bool IsWindowFile(const QString& path) {
    QStringList folders = path.split(QLatin1Char('/')).mid(1);
    folders.removeLast();
    return folders.contains(QStringLiteral("ui")) || path == QLatin1String("src/main.cpp") ||
           path == QLatin1String("tests/support/ui_main.cpp");
}

bool MayInclude(const LinkTable& table, const QString& from, const QString& to) {
    if (to.isEmpty())
        return false;
    if (from == to)
        return true;
    if (from == QLatin1String("tests") || from == QLatin1String("bench"))
        return table.contains(to);
    return table.value(from).contains(to);
}

// The file of the tree an include lands on, relative to the root; empty when it lands on none.
QString Resolve(const QDir& root, const QString& from, const Include& include) {
    QStringList candidates;
    if (!include.angled)
        candidates << QFileInfo(from).path() + QLatin1Char('/') + include.header;
    const QString top = from.section(QLatin1Char('/'), 0, 0);
    if (top != QLatin1String("src"))
        candidates << top + QLatin1Char('/') + include.header;
    candidates << QStringLiteral("src/") + include.header;
    for (const QString& candidate : std::as_const(candidates)) {
        const QString path = QDir::cleanPath(candidate);
        if (path == QLatin1String("..") || path.startsWith(QLatin1String("../")))
            continue;
        if (QFileInfo(root.filePath(path)).isFile())
            return path;
    }
    return QString();
}

struct TreeCheck {
    int files = 0;
    QStringList problems;
};

// Checks every source file under src/, tests/ and bench/ of the root against the table.
TreeCheck CheckTree(const QString& rootPath, const LinkTable& table) {
    TreeCheck check;
    const QString circle = CircleIn(table);
    if (!circle.isEmpty())
        check.problems << QStringLiteral("the table of allowed links has a circle: ") + circle;
    const QDir root(rootPath);
    QStringList files;
    for (const QString& top : kTopFolders) {
        QDirIterator it(root.filePath(top), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << root.relativeFilePath(it.next());
    }
    files.sort();
    check.files = int(files.size());
    if (files.isEmpty())
        check.problems << QStringLiteral("no source files under src/, tests/ or bench/ of ") + rootPath;
    for (const QString& file : std::as_const(files)) {
        const QString layer = LayerOf(file, table);
        if (layer.isEmpty()) {
            check.problems << file + QStringLiteral(" is in no layer of the table");
            continue;
        }
        const bool window = IsWindowFile(file);
        for (const Include& include : IncludesOf(root.filePath(file))) {
            const QString where = QStringLiteral("%1:%2 includes %3").arg(file).arg(include.line).arg(include.header);
            const QString target = Resolve(root, file, include);
            if (target.isEmpty()) {
                if (!include.angled)
                    check.problems << where + QStringLiteral(", which names no file of the tree");
                else if (!window && !WidgetModuleOf(include.header).isEmpty())
                    check.problems << where + QStringLiteral(": a widget header in a logic file");
                continue;
            }
            const QString targetLayer = LayerOf(target, table);
            if (!MayInclude(table, layer, targetLayer))
                check.problems << where + QStringLiteral(": %1 may not include %2 (%3)")
                                              .arg(layer, targetLayer.isEmpty() ? QStringLiteral("a file of no layer")
                                                                                : targetLayer,
                                                   target);
            if (!window && IsWindowFile(target))
                check.problems << where + QStringLiteral(": a logic file includes a window file (%1)").arg(target);
        }
    }
    return check;
}

// The table of ARCHITECTURE.md's "Allowed links": lines "- layer: a, b" or "- layer (...): nothing".
LinkTable DocumentedLinks() {
    QFile file(QStringLiteral(QV_SOURCE_DIR "/ARCHITECTURE.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression row(R"(^- (\w+)[^:]*: (.+)$)");
    LinkTable table;
    bool inSection = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("## ")))
            inSection = line == QLatin1String("## Allowed links");
        const QRegularExpressionMatch m = row.match(line);
        if (inSection && m.hasMatch()) {
            const QString links = m.captured(2).trimmed();
            table.insert(m.captured(1), links == QLatin1String("nothing") ? QStringList()
                                                                          : links.split(QStringLiteral(", ")));
        }
    }
    return table;
}

// Writes each file (a path under the root and its text) into the root.
void Plant(const QString& root, const QList<QPair<QString, QByteArray>>& files) {
    for (const auto& [path, text] : files) {
        const QString full = root + QLatin1Char('/') + path;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(full).absolutePath()));
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }
}

}  // namespace

TEST(SourceLayers, QtHeadersAreFoundWhereTheTestLooks) {
    EXPECT_EQ(WidgetModuleOf(QStringLiteral("QWidget")), QStringLiteral("QtWidgets"));
    EXPECT_EQ(WidgetModuleOf(QStringLiteral("QColor")), QStringLiteral("QtGui"));
    EXPECT_EQ(WidgetModuleOf(QStringLiteral("QPrinter")), QStringLiteral("QtPrintSupport"));
    EXPECT_EQ(WidgetModuleOf(QStringLiteral("QSvgRenderer")), QStringLiteral("QtSvg"));
    EXPECT_EQ(WidgetModuleOf(QStringLiteral("QtGui/QPainter")), QStringLiteral("QtGui"));
    EXPECT_EQ(WidgetModuleOf(QStringLiteral("QString")), QString());
    EXPECT_EQ(WidgetModuleOf(QStringLiteral("QFile")), QString());
}

TEST(SourceLayers, TheTableHasNoCircleAndTheProgramIsOverAll) {
    EXPECT_EQ(CircleIn(kAllowedLinks), QString());
    // With the program over every layer, a link up into the program would close a circle.
    for (auto it = kAllowedLinks.cbegin(); it != kAllowedLinks.cend(); ++it) {
        if (it.key() != QLatin1String("program")) {
            EXPECT_TRUE(kAllowedLinks.value(QStringLiteral("program")).contains(it.key())) << it.key().toStdString();
        }
    }
    const LinkTable circular = {{"platform", {}}, {"pools", {"checks"}}, {"checks", {"wheels"}}, {"wheels", {"pools"}}};
    EXPECT_EQ(CircleIn(circular), QStringLiteral("checks -> wheels -> pools -> checks"));
}

TEST(SourceLayers, ArchitectureNotesGiveTheSameTable) {
    EXPECT_EQ(DocumentedLinks(), kAllowedLinks);
}

TEST(SourceLayers, EveryIncludeOfTheTreeFollowsTheTable) {
    const TreeCheck check = CheckTree(QStringLiteral(QV_SOURCE_DIR), kAllowedLinks);
    EXPECT_GT(check.files, 100);
    EXPECT_TRUE(check.problems.isEmpty()) << check.problems.join(QLatin1Char('\n')).toStdString();
}

TEST(SourceLayers, ATreeWithoutSourceFilesFails) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Plant(dir.path(), {{"src/README.md", "#include \"core/a.h\"\n"}, {"tests/fixtures/a.txt", ""}});
    const TreeCheck check = CheckTree(dir.path(), kAllowedLinks);
    EXPECT_EQ(check.files, 0);
    ASSERT_EQ(check.problems.size(), 1);
    EXPECT_TRUE(check.problems[0].startsWith(QLatin1String("no source files"))) << check.problems[0].toStdString();
}

TEST(SourceLayers, AWellLayeredTreePasses) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Plant(dir.path(),
          {
              {"src/platform/p.h", "#include <vector>\n"},
              {"src/core/c.h", "#include \"platform/p.h\"\n#include \"../platform/p.h\"\n#include <QString>\n"},
              {"src/core/ui/w.h", "#include <QWidget>\n#include \"../c.h\"\n"},
              {"src/pools/q.h", "#include \"core/c.h\"\n"},
              // The including file's folder comes before the root: this lands on pools' own file.
              {"src/pools/q.cpp", "#include \"checks/k.h\"\n"},
              {"src/pools/checks/k.h", ""},
              {"src/checks/k.h", "  #  include \"pools/q.h\"\n"},
              {"src/checks/ui/FrmK.h", "#include \"../k.h\"\n#include \"core/ui/w.h\"\n"},
              {"src/checks/ui/FrmK.cpp", "#include \"FrmK.h\"\n#include <QDialog>\n"},
              {"src/program/ui/assembly.cpp", "#include \"checks/ui/FrmK.h\"\n"},
              {"src/main.cpp", "#include \"core/ui/w.h\"\n#include <QApplication>\n"},
              {"tests/support/f.h", "#include \"core/c.h\"\n"},
              {"tests/checks/k_test.cpp", "#include \"support/f.h\"\n#include \"checks/k.h\"\n"},
              {"tests/checks/ui/FrmK_test.cpp", "#include \"checks/ui/FrmK.h\"\n"},
              {"bench/b.h", ""},
              {"bench/b_bench.cpp", "#include \"b.h\"\n#include \"core/c.h\"\n"},
          });
    const TreeCheck check = CheckTree(dir.path(), kAllowedLinks);
    EXPECT_EQ(check.files, 16);
    EXPECT_TRUE(check.problems.isEmpty()) << check.problems.join(QLatin1Char('\n')).toStdString();
}

TEST(SourceLayers, PlantedViolationsAreCaught) {
    struct Case {
        const char* name;
        QList<QPair<QString, QByteArray>> files;
        const char* problem;
    };
    const Case cases[] = {
        {"a relative include from platform into core",
         {{"src/platform/p.h", "\n#include \"../core/c.h\"\n"}, {"src/core/c.h", ""}},
         "src/platform/p.h:2 includes ../core/c.h: platform may not include core (src/core/c.h)"},
        {"pools including checks",
         {{"src/pools/q.cpp", "#include \"checks/k.h\"\n"}, {"src/checks/k.h", ""}},
         "src/pools/q.cpp:1 includes checks/k.h: pools may not include checks (src/checks/k.h)"},
        {"a widget header in a logic file",
         {{"src/statistics/s.cpp", "#include <QString>\n#include <QWidget>\n"}},
         "src/statistics/s.cpp:2 includes QWidget: a widget header in a logic file"},
        {"a logic file including a window file of its folder",
         {{"src/checks/k.cpp", "#include \"ui/FrmK.h\"\n"}, {"src/checks/ui/FrmK.h", ""}},
         "src/checks/k.cpp:1 includes ui/FrmK.h: a logic file includes a window file (src/checks/ui/FrmK.h)"},
        {"a logic test including a window",
         {{"tests/checks/k_test.cpp", "#include \"checks/ui/FrmK.h\"\n"}, {"src/checks/ui/FrmK.h", ""}},
         "tests/checks/k_test.cpp:1 includes checks/ui/FrmK.h: a logic file includes a window file"},
        {"an angled include of the program from core",
         {{"src/core/c.cpp", "#include <program/assembly.h>\n"}, {"src/program/assembly.h", ""}},
         "src/core/c.cpp:1 includes program/assembly.h: core may not include program (src/program/assembly.h)"},
        {"the program including the tests",
         {{"src/core/c.cpp", "#include \"../../tests/support/f.h\"\n"}, {"tests/support/f.h", ""}},
         "src/core/c.cpp:1 includes ../../tests/support/f.h: core may not include tests (tests/support/f.h)"},
        {"a quoted include of no file",
         {{"src/core/c.cpp", "#include \"core/gone.h\"\n"}},
         "src/core/c.cpp:1 includes core/gone.h, which names no file of the tree"},
        {"a file outside every layer",
         {{"src/extras/x.h", ""}},
         "src/extras/x.h is in no layer of the table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        Plant(dir.path(), c.files);
        const QStringList problems = CheckTree(dir.path(), kAllowedLinks).problems;
        ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(problems[0].startsWith(QLatin1String(c.problem))) << problems[0].toStdString();
    }
}
