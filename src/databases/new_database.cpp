/*
 * Carries a new lottery from the choice of its place to a database file, and rewrites the header
 * of an existing one. ChooseRegion comes first, as it sets the prefix that AcceptCountry tests;
 * ChooseState or AcceptCountry then settles the state code. Prefix, code and the header's numbers
 * form the file stem, to which CreateDatabaseFile adds a free letter before it saves the header
 * records. The lower functions report trouble as RuntimeError, which SaveNewDatabase and
 * RewriteDatabaseHeader turn into messages. The answers travel in a LotteryDraft owned by the
 * caller.
 */
#include "databases/new_database.h"

#include "core/database_file.h"
#include "core/file_moves.h"
#include "core/file_services.h"
#include "core/loaded_lottery.h"
#include "core/safe_rewrite.h"
#include "core/safe_save.h"
#include "core/texts.h"
#include "core/windows1252.h"
#include "platform/file_system.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// A state or province in English and in French, with its code.
struct StateName {
    const char* english;
    const char* french;
    // Must be exactly two characters, because ChooseState cuts the code off a list item by that
    // length.
    const char* code;
};

// The lists in their order; the entry of a lottery shared by several states or provinces comes
// before them from the string table.
constexpr StateName kAustralia[] = {
    {"Queensland", "Queensland", "ql"},
    {"New South Wales", "New South Wales", "ns"},
    {"Northern Territory", "Territoires du nord", "nt"},
    {"South Australia", "Australie du sud", "sa"},
    {"Western Australia", "Australie de l'ouest", "wa"},
};

// A code is unique only within its list: "ns" is also New South Wales. The region prefix keeps the
// file names apart, "Cdns" against "Asns".
constexpr StateName kCanada[] = {
    {"Alberta", "Alberta", "ab"},
    {"British Columbia", "Colombie Britannique", "bc"},
    {"Manitoba", "Manitoba", "mb"},
    {"New Brunswick", "Nouveau Brunswick", "nb"},
    {"Newfoundland", "Terre-Neuve", "nf"},
    {"Nova Scotia", "Nouvelle \u00C9cosse", "ns"},
    {"Ontario", "Ontario", "on"},
    {"Prince Edward Island", "Ile du prince \u00C9douard", "pe"},
    {"Quebec", "Qu\u00E9bec", "qc"},
    {"Saskatchewan", "Saskatchewan", "sk"},
    {"Yukon", "Yukon", "yu"},
    {"North-West Territory", "Territoires du Nord-Ouest", "nw"},
};

constexpr StateName kUnitedStates[] = {
    {"Alabama", "Alabama", "al"},
    {"Alaska", "Alaska", "ak"},
    {"Arizona", "Arizona", "az"},
    {"Arkansas", "Arkansas", "ar"},
    {"California", "Californie", "ca"},
    {"Colorado", "Colorado", "co"},
    {"Connecticut", "Connecticut", "ct"},
    {"Delaware", "Delaware", "de"},
    {"Florida", "Floride", "fl"},
    {"Georgia", "Georgie", "ga"},
    {"Hawaii", "Hawaii", "hi"},
    {"Idaho", "Idaho", "id"},
    {"Illinois", "Illinois", "il"},
    {"Indiana", "Indiana", "in"},
    {"Iowa", "Iowa", "ia"},
    {"Kansas", "Kansas", "ks"},
    {"Kentucky", "Kentucky", "ky"},
    {"Louisiana", "Louisiane", "la"},
    {"Maine", "Maine", "me"},
    {"Maryland", "Maryland", "md"},
    {"Massachusetts", "Massachusetts", "ma"},
    {"Michigan", "Michigan", "mi"},
    {"Minnesota", "Minnesota", "mn"},
    {"Mississippi", "Mississippi", "ms"},
    {"Missouri", "Missouri", "mo"},
    {"Montana", "Montana", "mt"},
    {"Nebraska", "Nebraska", "ne"},
    {"Nevada", "Nevada", "nv"},
    {"New Hampshire", "New Hampshire", "nh"},
    {"New Jersey", "New Jersey", "nj"},
    {"New Mexico", "New Mexico", "nm"},
    {"New York", "New York", "ny"},
    {"North Carolina", "Caroline du Nord", "nc"},
    {"North Dakota", "Dakota du Nord", "nd"},
    {"Ohio", "Ohio", "oh"},
    {"Oklahoma", "Oklahoma", "ok"},
    {"Oregon", "Oregon", "or"},
    {"Pennsylvia", "Pennsylvie", "pa"},
    {"Rhode Island", "Rhode Island", "ri"},
    {"South Carolina", "Caroline du Sud", "sc"},
    {"South Dakota", "Dakota du Sud", "sd"},
    {"Tennessee", "Tennessee", "tn"},
    {"Texas", "Texas", "tx"},
    {"Utah", "Utah", "ut"},
    {"Vermont", "Vermont", "vt"},
    {"Virginia", "Virginie", "va"},
    {"Washington", "Washington", "wa"},
    {"Washington DC", "Washington DC", "dc"},
    {"West Virginia", "Virginie de l'Ouest", "wv"},
    {"Wisconsin", "Wisconsin", "wi"},
    {"Wyoming", "Wyoming", "wy"},
};

// The array size is deduced, so a list can grow without a count to update. The shared entry goes
// in at index 0 and the states follow from index 1, an order ChooseRegion relies on.
template <std::size_t N>
QList<StateEntry> Entries(const AppState& app, const StateName (&names)[N], int multipleText, const char* multipleCode) {
    QList<StateEntry> entries;
    entries.append({LoadText(app, multipleText), QLatin1String(multipleCode)});
    // Language 1 takes the French names; any other index falls back to English.
    const bool french = app.settings.LanguageIndex == 1;
    for (const StateName& name : names)
        entries.append({QString::fromUtf8(french ? name.french : name.english), QLatin1String(name.code)});
    return entries;
}

// A header text as a list shows it: every control character a blank.
QString Shown(QString text) {
    // Format characters, such as a zero-width joiner, are replaced as well. Each one becomes one
    // blank, so the length stays the same.
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char(' ');
    return text;
}

constexpr int kLetters = 11;  // a to k

}  // namespace

// ---- Location ---------------------------------------------------------------------------------

QString TrimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    // In a text of blanks only, this loop runs up to last, the next one does not start, and the
    // result is empty.
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

int RegionTextNumber(int region) {
    static constexpr int texts[RegionCount] = {Txt(852), Txt(853), Txt(854), Txt(855), Txt(856)};
    // An index outside the list falls back to the United States, as in RegionPrefixOf, so the
    // table is never read out of bounds.
    return region >= 0 && region < RegionCount ? texts[region] : texts[LotteryRegion::UnitedStates];
}

QString RegionPrefixOf(int region) {
    // The order must follow LotteryRegion. ListCountryLotteries and AcceptCountry compare against
    // these same prefixes, so a change here has to be made there too.
    static const char* const prefixes[RegionCount] = {"As", "Cd", "Eu", "Us", "Wd"};
    return QLatin1String(region >= 0 && region < RegionCount ? prefixes[region] : prefixes[LotteryRegion::UnitedStates]);
}

bool RegionHasStates(int region) {
    return region == LotteryRegion::Australia || region == LotteryRegion::Canada || region == LotteryRegion::UnitedStates;
}

QList<StateEntry> RegionStates(const AppState& app, int region) {
    switch (region) {
    case LotteryRegion::Australia: return Entries(app, kAustralia, Txt(858), "mp");
    case LotteryRegion::Canada: return Entries(app, kCanada, Txt(858), "mp");
    case LotteryRegion::UnitedStates: return Entries(app, kUnitedStates, Txt(857), "ms");
    default: return {};
    }
}

QString StateItemText(const StateEntry& entry) { return entry.name + QString(50, QLatin1Char(' ')) + entry.code; }

void ChooseRegion(const AppState& app, LotteryDraft& draft, int region) {
    // An index outside the list, such as -1 for no selection, leaves the draft as it was.
    if (region < 0 || region >= RegionCount)
        return;
    draft.RegionPrefix = RegionPrefixOf(region);
    if (RegionHasStates(region)) {
        draft.header.CountryName = LoadText(app, RegionTextNumber(region));
        // Entry 0 is the one shared by several states, so the first real state is entry 1:
        // Queensland, Alberta or Alabama.
        const StateEntry first = RegionStates(app, region).at(1);
        draft.header.StateName = first.name;
        draft.StateCode = first.code;
    } else {
        // The country is typed; its code comes with it at the first Next.
        draft.header.CountryName.clear();
        draft.header.StateName = QStringLiteral("n/a");
        draft.StateCode.clear();
    }
}

void ChooseState(LotteryDraft& draft, const QString& itemText) {
    // Undoes StateItemText: the last two characters are the code, and trimming drops the 50 blanks
    // before it. "Ontario", blanks, "on" gives the name "Ontario" and the code "on".
    draft.header.StateName = TrimSpaces(itemText.left(itemText.size() - 2));
    draft.StateCode = itemText.right(2).toLower();
}

void AcceptCountry(const AppState& app, LotteryDraft& draft, const QString& boxText) {
    QString country = CapitalizeFirst(TrimSpaces(boxText));
    // The two region names that differ between the languages are stored in English.
    if (country == LoadText(app, 855))
        country = QStringLiteral("United States");
    if (country == LoadText(app, 852))
        country = QStringLiteral("Australia");
    draft.header.CountryName = country;
    // Other regions keep the code set by ChooseRegion or ChooseState. Here "France" gives "fr",
    // and a one-letter country is padded with a blank so that the code still has two characters.
    if (draft.RegionPrefix == QLatin1String("Eu") || draft.RegionPrefix == QLatin1String("Wd"))
        draft.StateCode = country.left(2).toLower().leftJustified(2, QLatin1Char(' '));
}

QStringList ListCountryLotteries(const AppState& app, const QString& countryName) {
    QStringList lines;
    const QDir folder(app.folders.DatabaseFolder);
    const QRegularExpression databases(QStringLiteral("\\.db$"), QRegularExpression::CaseInsensitiveOption);
    // An empty folder setting has to be caught first, because QDir takes an empty path as the
    // current directory and would list that instead.
    const QFileInfoList entries =
        app.folders.DatabaseFolder.isEmpty() || !folder.exists()
            ? QFileInfoList()
            : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::Name | QDir::IgnoreCase);
    FileSystem& files = *app.services.fileSystem;
    for (const QFileInfo& entry : entries) {
        if (!IsPlainFile(entry) || !databases.match(entry.fileName()).hasMatch())
            continue;
        // The try block stands inside the loop, so an unreadable file costs only its own line and
        // the files after it are still listed.
        try {
            DatabaseFile file(files, entry.filePath());
            file.openRead();
            const DatabaseRecord country = file.readRecord(1);
            // This is a substring test, so a stored name that merely contains countryName matches,
            // and an empty countryName matches every file that can be read.
            if (!FromWindows1252(country.Content).contains(countryName, Qt::CaseInsensitive))
                continue;
            const QString state = Shown(file.readRecord(2).text());
            const QString name = Shown(file.readRecord(3).text());
            file.close();
            // The region is not looked up in the records but taken from the file name:
            // "Usny649a.db" gives "us" and shows its state. A file with any other prefix is left
            // out, even when its country matches.
            const QString region = entry.fileName().left(2).toLower();
            QString place;
            if (region == QLatin1String("as") || region == QLatin1String("cd") || region == QLatin1String("us"))
                place = state;
            else if (region == QLatin1String("eu") || region == QLatin1String("wd"))
                place = Shown(country.text());
            else
                continue;
            lines << QLatin1Char('{') + place + QStringLiteral("}     ") + name;
        } catch (const RuntimeError&) {
            // A file that cannot be read has no line: the list is for information only.
        }
    }
    if (lines.isEmpty())
        lines << LoadText(app, 861);
    return lines;
}

// ---- Header values ----------------------------------------------------------------------------

void ResetUnusedValues(LotteryHeader& h) {
    // Flag texts are filled with zeros rather than emptied, which keeps their lengths at the 10
    // cells of a prize row and the 56 Keno cells. An unknown type leaves the header untouched.
    switch (h.LotteryType) {
    case 1:
        h.ExtraBallCount = 0;
        h.PowerballLowest = 0;
        h.PowerballHighest = 0;
        h.RegularPrizeFlags = QString(10, QLatin1Char('0'));
        h.ExtraPrizeFlags = QString(10, QLatin1Char('0'));
        break;
    case 2:
        h.PowerballLowest = 0;
        h.PowerballHighest = 0;
        h.MinPlay = 0;
        h.MaxPlay = 0;
        h.KenoPrizeFlags = QString(56, QLatin1Char('0'));
        break;
    case 3:
        // A Powerball lottery is given exactly one extra ball here, whatever the header held. A
        // Lotto keeps its own count, since zero bonus balls is a valid choice there.
        h.ExtraBallCount = 1;
        h.MinPlay = 0;
        h.MaxPlay = 0;
        h.KenoPrizeFlags = QString(56, QLatin1Char('0'));
        break;
    default: break;
    }
}

bool FitsWindows1252(const QString& text) {
    bool ok = true;
    ToWindows1252(text, &ok);
    return ok;
}

QString CommentText(const QString& boxText) {
    QString text = boxText;
    // All breaks are first reduced to a single LF. Were CR LF not joined before the lone CR is
    // replaced, "a\r\nb" would come out with two line breaks instead of one.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    // Only blanks are trimmed, so line breaks at either end of the comment stay.
    return TrimSpaces(text);
}

int CommentLength(const QString& text) {
    QString normal = text;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Each LF counts once in the size and once more for the CR that will precede it: "a\nb" gives
    // 3 + 1 = 4. Blanks at the ends are counted too, as nothing is trimmed here.
    return int(normal.size() + normal.count(QLatin1Char('\n')));
}

// ---- The new file -----------------------------------------------------------------------------

QString DatabaseFileStem(const LotteryDraft& draft) {
    const LotteryHeader& h = draft.header;
    // The numbers are joined without a separator: a Keno with highest number 80 in New York gives
    // "Usnyk80".
    const QString kind = h.LotteryType == 1 ? QStringLiteral("k") + QString::number(h.HighestNumber)
                                            : QString::number(h.BallsDrawn) + QString::number(h.HighestNumber);
    return draft.RegionPrefix + draft.StateCode + kind;
}

bool IsFileNameSafe(const QString& text) {
    for (const QChar c : text) {
        // The category test adds the control characters from 0x7F to 0x9F, which the comparison
        // with 0x20 misses. Blanks pass, so a padded country code is accepted, and so does an
        // empty text.
        if (c.unicode() < 0x20 || c.category() == QChar::Other_Control)
            return false;
        if (QStringLiteral("\\/:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

QString FreeDatabaseFileName(const QString& folder, const QString& stem) {
    // Letters are tried from "a" each time, so a gap left by a deleted file is filled before a
    // later letter is used.
    for (int letter = 0; letter < kLetters; ++letter) {
        const QString name = stem + QLatin1Char(char('a' + letter)) + QStringLiteral(".db");
        if (Namesakes(folder, name).isEmpty())
            return name;
    }
    return QString();
}

QString CreateDatabaseFile(FileSystem& files, const QString& folder, const LotteryDraft& draft) {
    const QString stem = DatabaseFileStem(draft);
    // The country code comes from typed text, so a character such as "/" could reach the stem; it
    // is refused before a path is built from it.
    if (!IsFileNameSafe(stem))
        throw RuntimeError(RuntimeError::BadFileName);
    // The records first: a text that does not fit a record stops the save before any file exists.
    const QList<DatabaseRecord> records = HeaderRecords(draft.header);
    QByteArray bytes;
    for (const DatabaseRecord& record : records)
        bytes.append(record.toBytes());
    const QString name = FreeDatabaseFileName(folder, stem);
    if (name.isEmpty())
        return QString();
    const QString path = QDir(folder).filePath(name);
    // The name was free when the folder was checked, but another program may have taken it since.
    // NoReplace makes the save fail then instead of overwriting that file.
    SaveFile(files, path, bytes, SafeSave::NoReplace);
    return path;
}

void RewriteHeaderRecords(FileSystem& files, const QString& path, const LotteryHeader& header) {
    const QFileInfo info(path);
    if (!info.exists())
        throw RuntimeError(RuntimeError::FileNotFound);
    // A folder with the database's name exists too, so it gets an error of its own rather than
    // "file not found".
    if (!info.isFile())
        throw RuntimeError(RuntimeError::PathFileAccessError);
    // The records are built before the file is read, so a header that cannot be put into records
    // stops the work early.
    const QList<DatabaseRecord> records = HeaderRecords(header);
    QByteArray content = ReadWholeFile(files, path);
    const int headerLength = HeaderRecordCount * DatabaseRecord::Length;
    // A file shorter than nine records has no complete header to replace, and padding it out would
    // hide the damage.
    if (content.size() < headerLength)
        throw RuntimeError(RuntimeError::InputPastEnd);
    QByteArray head;
    for (const DatabaseRecord& record : records)
        head.append(record.toBytes());
    // Only the header bytes are exchanged, so the draws behind them keep their bytes and their
    // offsets.
    content.replace(0, headerLength, head);
    WriteFileSafely(files, path, content);
}

SaveOutcome SaveNewDatabase(AppState& app, const LotteryDraft& draft, QString* savedPath) {
    FileSystem& files = *app.services.fileSystem;
    QString path;
    try {
        path = CreateDatabaseFile(files, app.folders.DatabaseFolder, draft);
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app, 10025, error);
        // Only this failure unloads the loaded lottery; running out of letters below leaves it in
        // place.
        UnloadLottery(app);
        return SaveOutcome::Failed;
    }
    // An empty path is not an error but the sign that all letters of the stem are taken. Nothing
    // was written, and savedPath stays untouched.
    if (path.isEmpty()) {
        ShowMessage(app, 30600, {.inBar = DatabaseFileStem(draft)});
        return SaveOutcome::NoFreeName;
    }
    if (savedPath)
        *savedPath = path;
    ShowMessage(app, 10032,
                {.inBar = CapitalizeFirst(QFileInfo(path).fileName()), .after = app.folders.DatabaseFolder, .buttons = MsgBox::IconInformation, .beep = false});
    return SaveOutcome::Saved;
}

bool RewriteDatabaseHeader(AppState& app, const QString& path, const LotteryHeader& header) {
    FileSystem& files = *app.services.fileSystem;
    try {
        // Only a RuntimeError becomes a message and false; any other exception passes on to the
        // caller.
        RewriteHeaderRecords(files, path, header);
        return true;
    } catch (const RuntimeError& error) {
        // A whole-file save: the file is as it was, no copy had to be put back.
        ShowChangeFailure(app, error, path, false);
        return false;
    }
}
