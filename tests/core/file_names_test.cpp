// The names of the choosers' data files: which names a user may give, and a folder's files by
// pattern.
#include "core/file_names.h"

#include "support/test_app.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(FileNames, WholeNamesAUserMayGive) {
    const struct {
        const char* name;
        bool acceptable;
    } cases[] = {{"Club", true},      {"Club 2026", true},  {"../Club", false}, {"a/b", false},  {"Why?", false},
                 {"x\"y", false},     {".hidden", false},   {"  ", false},      {"tab\there", false},
                 {"new\nline", false}, {"Zoé", true},       {"a|b", false},     {"c:d", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsAcceptablePoolName(QString::fromUtf8(c.name)), c.acceptable) << c.name;
}

// A name's length is counted in the bytes the file system stores: "é" takes two, and the blanks
// around a name do not count since they are trimmed away.
TEST(FileNames, NamesUpTo250BytesOnDisk) {
    const struct {
        QString name;
        bool acceptable;
    } cases[] = {{QString(250, 'a'), true},
                 {QString(251, 'a'), false},
                 {QString(125, QChar(0xE9)), true},
                 {QString(125, QChar(0xE9)) + 'a', false},
                 {"  " + QString(250, 'a') + "  ", true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsAcceptablePoolName(c.name), c.acceptable) << c.name.size();
}

TEST(FileNames, FilesByPatternWithoutRegardToCaseNamedAsOnDisk) {
    TestApp t;
    const QString folder = t.path("Pool/");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"zeta.bpl", "Alpha.BPL", "beta.bpl", "notes.txt", "Gamma.wpl"}) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(22, ' '));
    }
    QDir().mkdir(folder + "folder.bpl");
    QFile::link(folder + "beta.bpl", folder + "link.bpl");
    EXPECT_EQ(PoolFileNames(folder, "*.bpl"), QStringList({"Alpha.BPL", "beta.bpl", "zeta.bpl"}));
    EXPECT_EQ(ExistingNamesake(folder, "ALPHA.bpl"), "Alpha.BPL");
    EXPECT_EQ(ExistingNamesake(folder, "Delta.bpl"), "");
}
