// Every printed report, with the longest names the files hold, in both languages: no text runs
// into another or past the margin.
#include "report_sweep.h"

#include <gtest/gtest.h>

TEST(ReportFit, NoTextRunsIntoAnotherOrPastTheMargin) {
    for (const int language : {0, 1}) {
        const QList<SweptReport> reports = PrintEveryReport(language);
        ASSERT_EQ(reports.size(), 15);
        for (const SweptReport& report : reports) {
            const QString where = report.name + (language == 0 ? " (English)" : " (French)");
            EXPECT_GT(report.page.printed.size(), 20) << where.toStdString();
            const QStringList wrong = report.page.misplaced();
            EXPECT_TRUE(wrong.isEmpty()) << where.toStdString() << ", " << wrong.size() << " faults:\n"
                                         << wrong.mid(0, 8).join('\n').toStdString();
            // A name cut to fit keeps its beginning.
            for (const RecordingSurface::Printed& text : report.page.printed)
                EXPECT_FALSE(text.text.startsWith(QChar(0x2026))) << where.toStdString();
        }
    }
}
