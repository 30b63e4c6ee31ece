// The help pages: put into the program folder's Help folder at start, opened in the language.
#include "core/help.h"

#include "core/folders.h"
#include "core/settings.h"
#include "support/test_app.h"
#include "support/test_files.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Sets only the program folder and leaves the Help folder unmade, so each test starts with no
// pages and installs them itself when it needs them.
struct Help {
    Help() {
        t.app.folders.ProgramFolder = t.path("Program/");
        QDir().mkpath(t.app.folders.ProgramFolder);
    }
    QString page(const QString& relative) const { return t.app.folders.ProgramFolder + "Help/" + relative; }
    TestApp t;
};

}  // namespace

TEST(HelpPages, AreWrittenWhenMissingOrChangedAndLeftAloneOtherwise) {
    Help h;
    const int shipped = InstallHelpPages(h.t.app);
    EXPECT_GE(shipped, 9);  // a page per menu in each language, and their style sheet
    for (const char* page : {"en/index.html", "fr/index.html", "en/database.html", "fr/setup.html", "help.css"})
        EXPECT_TRUE(QFileInfo::exists(h.page(page))) << page;
    // The result counts the files written, so a second run over unchanged pages gives 0.
    EXPECT_EQ(InstallHelpPages(h.t.app), 0);

    writeBytes(h.page("en/file.html"), "an old page");
    QFile::remove(h.page("fr/index.html"));
    // One page altered and one removed make two to write; the others are left alone.
    EXPECT_EQ(InstallHelpPages(h.t.app), 2);
    EXPECT_NE(readBytes(h.page("en/file.html")), "an old page");
}

TEST(HelpPages, EveryLinkOfAPageLeadsToAShippedPage) {
    Help h;
    InstallHelpPages(h.t.app);
    // Leaves out targets with a colon, such as web addresses, and those with a "#", since only
    // plain file names can be looked up on disk.
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#:]+)\""));
    int links = 0;
    QDirIterator pages(h.page(""), {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        const QString page = pages.next();
        const QString html = QString::fromUtf8(readBytes(page));
        EXPECT_FALSE(html.contains("<script", Qt::CaseInsensitive)) << page.toStdString();
        for (auto match = link.globalMatch(html); match.hasNext(); ++links) {
            // A link is relative to the folder of its page, so "../help.css" in en/index.html
            // means help.css in the Help folder.
            const QString target = QFileInfo(page).dir().filePath(match.next().captured(1));
            EXPECT_TRUE(QFileInfo::exists(target)) << page.toStdString() << " -> " << target.toStdString();
        }
    }
    // Without this the test would pass if the pattern matched nothing.
    EXPECT_GT(links, 20);
}

TEST(HelpPages, OpenInTheLanguageOfTheProgramOrSayTheyAreMissing) {
    Help h;
    // Nothing is installed yet, so the page is missing and the shell is not asked.
    ShowHelp(h.t.app);
    EXPECT_EQ(h.t.messages.numbers(), QList<int>{10004});
    EXPECT_TRUE(h.t.shell.openedFiles.isEmpty());

    InstallHelpPages(h.t.app);
    ShowHelp(h.t.app);
    h.t.app.settings.LanguageIndex = 1;
    ShowHelp(h.t.app);
    EXPECT_EQ(h.t.shell.openedFiles, QStringList({QFileInfo(h.page("en/index.html")).canonicalFilePath(),
                                                  QFileInfo(h.page("fr/index.html")).canonicalFilePath()}));
    // Still the one message from before the install: both later calls opened their page silently.
    EXPECT_EQ(h.t.messages.numbers(), QList<int>{10004});
}

// No program opens the pages: the message names the page and its folder.
TEST(HelpPages, APageNoProgramOpensIsNamedWithItsFolder) {
    Help h;
    InstallHelpPages(h.t.app);
    // The page exists but the shell fails to open it, which gives another message than a missing
    // page does: 30687 instead of 10004.
    h.t.shell.fileResult = false;
    h.t.app.settings.LanguageIndex = 1;
    ShowHelp(h.t.app);
    ASSERT_EQ(h.t.messages.numbers(), QList<int>{30687});
    EXPECT_EQ(h.t.messages.last().text,
              QString::fromUtf8("Aucun programme de cet ordinateur n'a pu ouvrir le fichier index.html.\n\n"
                                "Vous le trouverez dans le dossier  :  ") +
                  QFileInfo(h.page("fr/index.html")).canonicalPath());
    EXPECT_EQ(h.t.messages.last().buttons, MsgBox::IconInformation);
}
