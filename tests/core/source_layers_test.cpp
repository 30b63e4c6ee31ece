// The layers of the code, as the build and the includes must keep them:
// - only files of a ui/ folder (windows, the platform's widgets, window tests) use QtGui,
//   QtWidgets, QtPrintSupport or QtSvg, or include a ui/ header;
// - platform includes nothing of the program; core includes no subsystem; no subsystem includes
//   the program's assembly.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QStringList kWidgetModules = {QStringLiteral("QtGui"), QStringLiteral("QtWidgets"),
                                    QStringLiteral("QtPrintSupport"), QStringLiteral("QtSvg")};
const QStringList kSubsystems = {QStringLiteral("databases"), QStringLiteral("pools"),  QStringLiteral("checks"),
                                 QStringLiteral("statistics"), QStringLiteral("picks"), QStringLiteral("wheels"),
                                 QStringLiteral("money")};

struct Include {
    QString header;
    bool angled;
    int line;
};

QList<Include> includesOf(const QString& path) {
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
QString widgetModuleOf(const QString& header) {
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

// Every source file under a folder of the checkout, as a path relative to the checkout.
QStringList sourcesUnder(const QString& folder) {
    const QDir root(QStringLiteral(QV_SOURCE_DIR));
    QStringList files;
    QDirIterator it(root.filePath(folder), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    files.sort();
    return files;
}

bool inUiFolder(const QString& relativePath) {
    return relativePath.split(QLatin1Char('/')).mid(0, relativePath.count(QLatin1Char('/'))).contains(QStringLiteral("ui"));
}

bool includesUiHeader(const QString& header) {
    return header.split(QLatin1Char('/')).contains(QStringLiteral("ui")) && header.endsWith(QLatin1String(".h"));
}

QString firstFolderOf(const QString& header) { return header.section(QLatin1Char('/'), 0, 0); }

}  // namespace

TEST(SourceLayers, QtHeadersAreFoundWhereTheTestLooks) {
    EXPECT_EQ(widgetModuleOf(QStringLiteral("QWidget")), QStringLiteral("QtWidgets"));
    EXPECT_EQ(widgetModuleOf(QStringLiteral("QColor")), QStringLiteral("QtGui"));
    EXPECT_EQ(widgetModuleOf(QStringLiteral("QPrinter")), QStringLiteral("QtPrintSupport"));
    EXPECT_EQ(widgetModuleOf(QStringLiteral("QSvgRenderer")), QStringLiteral("QtSvg"));
    EXPECT_EQ(widgetModuleOf(QStringLiteral("QtGui/QPainter")), QStringLiteral("QtGui"));
    EXPECT_EQ(widgetModuleOf(QStringLiteral("QString")), QString());
    EXPECT_EQ(widgetModuleOf(QStringLiteral("QFile")), QString());
}

TEST(SourceLayers, OnlyUiFoldersUseWidgets) {
    QStringList files;
    for (const char* folder : {"src", "tests", "bench"})
        files << sourcesUnder(QLatin1String(folder));
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : std::as_const(files)) {
        if (inUiFolder(file) || file == QLatin1String("src/main.cpp") ||
            file == QLatin1String("tests/support/ui_main.cpp"))
            continue;
        for (const Include& include : includesOf(QStringLiteral(QV_SOURCE_DIR "/") + file)) {
            const std::string where = file.toStdString() + ":" + std::to_string(include.line) + " includes " +
                                      include.header.toStdString();
            if (include.angled) {
                EXPECT_EQ(widgetModuleOf(include.header), QString()) << where;
            } else {
                EXPECT_FALSE(includesUiHeader(include.header)) << where;
            }
        }
    }
}

TEST(SourceLayers, LowerLayersIncludeNothingAboveThem) {
    for (const QString& file : sourcesUnder(QStringLiteral("src"))) {
        const QString layer = file.section(QLatin1Char('/'), 1, 1);
        QStringList refused;
        if (layer == QLatin1String("platform"))
            refused = kSubsystems + QStringList{QStringLiteral("core"), QStringLiteral("program")};
        else if (layer == QLatin1String("core"))
            refused = kSubsystems + QStringList{QStringLiteral("program")};
        else if (kSubsystems.contains(layer))
            refused = QStringList{QStringLiteral("program")};
        for (const Include& include : includesOf(QStringLiteral(QV_SOURCE_DIR "/") + file)) {
            if (!include.angled) {
                EXPECT_FALSE(refused.contains(firstFolderOf(include.header)))
                    << file.toStdString() << ":" << include.line << " includes " << include.header.toStdString();
            }
        }
    }
}
