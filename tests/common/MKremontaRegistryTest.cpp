/*
 * Tests MKremontaRegistry, a settings store that keeps registry-like keys and typed values in an
 * SQLite file. Tests write and read through store objects and then check the raw rows with
 * RawDatabase, a separate connection that reads the keys and vals tables as another tool would.
 * Covered are the file's location, case-insensitive lookup, the stored form of each type, reads of
 * a value with the wrong type, unopenable and damaged files, nested store objects sharing one
 * transaction, two processes writing at once, files changed between store objects, and writes
 * skipped when nothing changed.
 */
#include "common/MKremontaRegistry.h"
#include "platform/MBackgroundQueue.h"
#include "support/TestDialogs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <future>
#include <gtest/gtest.h>

namespace {
// Reads the raw rows the way another tool would, bypassing the store.
class RawDatabase {
public:
    // Opens a connection of its own, so it sees only what the store has committed.
    explicit RawDatabase(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(path);
        db.open();
    }
    // Each method fetches the connection by name instead of holding a QSqlDatabase, so no handle
    // is left when the connection is removed here.
    ~RawDatabase() { QSqlDatabase::removeDatabase(Name); }

    bool KeyExists(const QString& path)
    {
        QSqlQuery q(QSqlDatabase::database(Name));
        q.prepare(QStringLiteral("SELECT 1 FROM keys WHERE path = ?"));
        q.addBindValue(path);
        // True only when the query ran and returned a row.
        return q.exec() && q.next();
    }
    void Put(const QString& path, const QString& name, int type, const QVariant& data)
    {
        QSqlQuery q(QSqlDatabase::database(Name));
        // Replaces any existing row for the value, so a test can change a value's type and data
        // behind the store's back.
        q.prepare(QStringLiteral("INSERT OR REPLACE INTO vals VALUES (?, ?, ?, ?)"));
        q.addBindValue(path);
        q.addBindValue(name);
        q.addBindValue(type);
        q.addBindValue(data);
        // An ASSERT in a void function ends only this function on failure, not the test.
        ASSERT_TRUE(q.exec());
    }
    std::pair<int, QVariant> Get(const QString& path, const QString& name)
    {
        QSqlQuery q(QSqlDatabase::database(Name));
        q.prepare(QStringLiteral("SELECT type, data FROM vals WHERE path = ? AND name = ?"));
        q.addBindValue(path);
        q.addBindValue(name);
        if (!q.exec() || !q.next())
            return {0, {}};
        return {q.value(0).toInt(), q.value(1)};
    }

private:
    // Every RawDatabase uses this one name, so the tests keep each one in its own block and never
    // two alive at once.
    const QString Name = QStringLiteral("raw");
};

class SettingsStore : public ::testing::Test {
protected:
    // The file the store opens when given no path.
    QString Path = MKremontaRegistry::DefaultDatabasePath();
};
} // namespace

TEST_F(SettingsStore, LivesInTheUsersConfigFolder)
{
    // Sections are placed under a fixed Software prefix, and KeyPath drops a trailing backslash
    // from the section.
    EXPECT_EQ(Path, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                        + "/Orbelk/Tavrino/registry.sqlite3");
    EXPECT_EQ(MKremontaRegistry::KeyPath("Main"), "Software\\Orbelk\\Tavrino\\Main");
    EXPECT_EQ(MKremontaRegistry::KeyPath("Reps\\Modell1\\"), "Software\\Orbelk\\Tavrino\\Reps\\Modell1");
}

TEST_F(SettingsStore, FreshAccountStringReadIsEmptyAndCreatesTheSection)
{
    {
        MKremontaRegistry store;
        // A missing string reads as empty whatever default is passed, unlike the other types.
        EXPECT_EQ(store.ReadString("Main", "SprachAuswahl", "de"), QString());
        EXPECT_EQ(store.ReadString("Main", "SprachAuswahl", "C:\\"), QString());
    }
    RawDatabase raw(Path);
    // The read created the section's key row and its parent rows.
    EXPECT_TRUE(raw.KeyExists("Software\\Orbelk\\Tavrino\\Main"));
    EXPECT_TRUE(raw.KeyExists("software\\orbelk\\tavrino")) << "parents exist, case-insensitive";
}

TEST_F(SettingsStore, ValuesRoundTripWithTheirStoredForm)
{
    {
        MKremontaRegistry store;
        store.WriteBool("Main", "Flag", true);
        store.WriteInteger("Main", "Zahl", -123456);
        store.WriteFloat("Main", "Wert", 5.25);
        store.WriteString("Main", "Text", "Größe äöü");
        store.WriteString("Main", "Leer", "");
        store.WriteInteger("Rep\\1", "Laenge1\\", 7);
    }
    MKremontaRegistry store;
    EXPECT_TRUE(store.ReadBool("Main", "Flag", false));
    // A bool is stored so that ReadInteger sees 1.
    EXPECT_EQ(store.ReadInteger("Main", "Flag", 9), 1);
    EXPECT_EQ(store.ReadInteger("Main", "Zahl", 0), -123456);
    EXPECT_EQ(store.ReadInteger("MAIN", "zahl", 0), -123456) << "case-insensitive like the registry";
    EXPECT_DOUBLE_EQ(store.ReadFloat("Main", "Wert", 0), 5.25);
    EXPECT_EQ(store.ReadString("Main", "Text", "x"), "Größe äöü");
    EXPECT_EQ(store.ReadString("Main", "Leer", "x"), "");
    EXPECT_EQ(store.ReadInteger("Rep\\1", "Laenge1\\", 0), 7);
    // The trailing backslash KeyPath strips from sections stays on value names, so "Laenge1" is
    // another value.
    EXPECT_EQ(store.ReadInteger("Rep\\1", "Laenge1", 0), 0) << "the trailing backslash is part of the name";

    RawDatabase raw(Path);
    const auto [floatType, floatData] = raw.Get("Software\\Orbelk\\Tavrino\\Main", "Wert");
    // Floats are stored as type 3 with eight bytes, integers as type 4 and strings as type 1; the
    // bytes are read little-endian and compared with the bit pattern expected for 5.25.
    EXPECT_EQ(floatType, 3);
    const QByteArray bytes = floatData.toByteArray();
    ASSERT_EQ(bytes.size(), 8);
    EXPECT_EQ(qFromLittleEndian<quint64>(bytes.constData()), 0x4015000000000000ull);
    EXPECT_EQ(raw.Get("Software\\Orbelk\\Tavrino\\Main", "Zahl"), std::make_pair(4, QVariant(-123456LL)));
    EXPECT_EQ(raw.Get("Software\\Orbelk\\Tavrino\\Main", "Text").first, 1);
    EXPECT_EQ(raw.Get("Software\\Orbelk\\Tavrino\\Main", "Flag").second.toInt(), 1);
}

// A value planted with a raw type and data, and what each typed read must return for it.
struct WrongTypeCase {
    const char* Label;
    int Type;
    QVariant Data;
    int IntegerRead;    // ReadInteger with default 30
    double FloatRead;   // ReadFloat with default 2.5
    bool BoolRead;      // ReadBool with default true
    QString StringRead; // ReadString with default "C:\"
};

class WrongTypes : public ::testing::TestWithParam<WrongTypeCase> {};

TEST_P(WrongTypes, ReadTheDefaultOrTheirOwnRule)
{
    const WrongTypeCase& c = GetParam();
    {
        MKremontaRegistry store;
        // The read only makes sure the file and the key exist before RawDatabase plants the value.
        store.ReadInteger("Main", "x", 0); // creates the database and key
    }
    {
        RawDatabase raw(MKremontaRegistry::DefaultDatabasePath());
        // The raw connection ends with this block, before the store reads.
        raw.Put("Software\\Orbelk\\Tavrino\\Main", "Wert", c.Type, c.Data);
    }
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger("Main", "Wert", 30), c.IntegerRead) << c.Label;
    EXPECT_DOUBLE_EQ(store.ReadFloat("Main", "Wert", 2.5), c.FloatRead) << c.Label;
    EXPECT_EQ(store.ReadBool("Main", "Wert", true), c.BoolRead) << c.Label;
    EXPECT_EQ(store.ReadString("Main", "Wert", "C:\\"), c.StringRead) << c.Label;
}

// Text is not parsed as a number, binary data of 4 or 9 bytes is neither integer nor float, a
// string read of anything but text gives the default, and of the dwords only 0 reads as false.
INSTANTIATE_TEST_SUITE_P(
    SettingsStore, WrongTypes,
    ::testing::Values(
        WrongTypeCase{"string", 1, QVariant(QStringLiteral("17")), 30, 2.5, true, "17"},
        WrongTypeCase{"expand_string", 2, QVariant(QStringLiteral("%HOME%")), 30, 2.5, true, "%HOME%"},
        WrongTypeCase{"binary_4_bytes", 3, QVariant(QByteArray(4, '\1')), 30, 2.5, true, "C:\\"},
        WrongTypeCase{"binary_9_bytes", 3, QVariant(QByteArray(9, '\0')), 30, 2.5, true, "C:\\"},
        WrongTypeCase{"dword_0", 4, QVariant(0), 0, 2.5, false, "C:\\"},
        WrongTypeCase{"dword_minus_2", 4, QVariant(-2), -2, 2.5, true, "C:\\"}),
    [](const ::testing::TestParamInfo<WrongTypeCase>& info) { return std::string(info.param.Label); });

TEST_F(SettingsStore, UnopenableStoreReadsDefaultsAndWriteRulesDiffer)
{
    // A file where the store's folder should be: nothing can be opened or created.
    QTemporaryDir dir;
    QFile blocker(dir.filePath("Orbelk"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path runs through the plain file, so neither the folder nor the database can be created.
    MKremontaRegistry store(dir.filePath("Orbelk/Tavrino/registry.sqlite3"));

    // Every read gives back the caller's default.
    EXPECT_EQ(store.ReadString("Main", "SprachAuswahl", "C:\\"), "C:\\");
    EXPECT_EQ(store.ReadInteger("Main", "UnterVersion", 30), 30);
    EXPECT_DOUBLE_EQ(store.ReadFloat("Main", "x", 1.5), 1.5);
    EXPECT_TRUE(store.ReadBool("Main", "x", true));
    // Integer and float writes fail quietly, while bool and string writes raise ERegistryException
    // naming the value.
    EXPECT_NO_THROW(store.WriteInteger("Main", "UnterVersion", 1));
    EXPECT_NO_THROW(store.WriteFloat("Main", "x", 1.0));
    EXPECT_THROW(store.WriteBool("Main", "x", true), ERegistryException);
    try {
        store.WriteString("Main", "SprachAuswahl", "de");
        FAIL() << "WriteString must raise";
    } catch (const ERegistryException& error) {
        EXPECT_STREQ(error.what(), "Fehler beim Setzen der Daten für 'SprachAuswahl'");
    }
}

TEST_F(SettingsStore, WritesBecomeVisibleTogetherWhenTheLastNestedStoreEnds)
{
    auto outer = std::make_unique<MKremontaRegistry>();
    // The outer store's write is still pending.
    outer->WriteInteger("Main", "A", 1);
    {
        // A routine called from within another one: shares the pending transaction, no lock-out.
        MKremontaRegistry inner;
        // The inner store reads the outer one's uncommitted value, so both work in the same
        // transaction.
        EXPECT_EQ(inner.ReadInteger("Main", "A", -1), 1);
        inner.WriteInteger("Main", "B", 2);
    }
    {
        RawDatabase raw(Path);
        // Type 0 means no row: B is invisible to another connection while the outer store lives.
        EXPECT_EQ(raw.Get("Software\\Orbelk\\Tavrino\\Main", "B").first, 0)
            << "another connection sees nothing before the end";
    }
    // Destroying the last store commits A and B together.
    outer.reset();
    RawDatabase raw(Path);
    EXPECT_EQ(raw.Get("Software\\Orbelk\\Tavrino\\Main", "A").second.toInt(), 1);
    EXPECT_EQ(raw.Get("Software\\Orbelk\\Tavrino\\Main", "B").second.toInt(), 2);
}

TEST_F(SettingsStore, CorruptedFileIsMovedAsideReportedAndReplaced)
{
    // The store's folder is created and the file filled with bytes that are no SQLite database.
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile garbage(Path);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'G'));
    garbage.close();

    {
        MKremontaRegistry store;
        // The damaged file is moved aside and a fresh one used, so the read gives the default.
        EXPECT_EQ(store.ReadInteger("Main", "UnterVersion", 30), 30);
        store.WriteString("Main", "SprachAuswahl", "de");
    }
    {
        MKremontaRegistry store;
        // The value written after the replacement is read back by a new store object.
        EXPECT_EQ(store.ReadString("Main", "SprachAuswahl", "x"), "de");
    }
    // One message for the damage, although two store objects were opened.
    ASSERT_EQ(TestDialogs().Messages.size(), 1u) << "reported once";
    EXPECT_TRUE(TestDialogs().Messages[0].text.startsWith("Die Einstellungsdatei"));
    // The moved file keeps its name with a suffix added, and exactly one such copy exists.
    const QStringList aside = QFileInfo(Path).dir().entryList({"registry.sqlite3.beschaedigt-*"});
    ASSERT_EQ(aside.size(), 1);
    QFile moved(QFileInfo(Path).dir().filePath(aside[0]));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), QByteArray(4096, 'G')) << "the damaged file is kept, not destroyed";
}

TEST_F(SettingsStore, TwoProcessesShareTheStoreAndTheLastWriterWins)
{
    {
        MKremontaRegistry store;
        // Creates the file and the section before the writers start.
        store.ReadInteger("Shared", "x", 0);
    }
    const int count = 60;
    QProcess first, second;
    // REGISTRY_WRITER is started twice on the same file, each with its own letter and the count,
    // so both run at the same time.
    first.start(REGISTRY_WRITER, {Path, "A", QString::number(count)});
    second.start(REGISTRY_WRITER, {Path, "B", QString::number(count)});
    // Up to a minute each; a writer that does not finish fails the test.
    ASSERT_TRUE(first.waitForFinished(60000));
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    MKremontaRegistry store;
    for (int i = 0; i < count; ++i) {
        // Every value of both writers arrived; none was lost to the other's writes.
        EXPECT_EQ(store.ReadString("Shared", QStringLiteral("A%1").arg(i), "-"), "x");
        EXPECT_EQ(store.ReadString("Shared", QStringLiteral("B%1").arg(i), "-"), "x");
    }
    const QString last = store.ReadString("Shared", "Letzter", "-");
    // The shared value holds the letter of one of the two writers.
    EXPECT_TRUE(last == "A" || last == "B") << last.toStdString();
}

namespace {
// Overwrites the first page of a table with bytes that are no b-tree page.
void DamageFirstPageOf(const QString& databasePath, const QString& table)
{
    int page = 0;
    int pageSize = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pages"));
        db.setDatabaseName(databasePath);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // Copies the WAL journal into the main file and empties it, so the bytes overwritten below
        // are the ones SQLite reads.
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA page_size")) && q.next());
        pageSize = q.value(0).toInt();
        // The table's root page number, counted from 1.
        q.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"));
        q.addBindValue(table);
        ASSERT_TRUE(q.exec() && q.next());
        page = q.value(0).toInt();
        // Query and connection end in this block so removeDatabase below finds no handle in use.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pages"));
    QFile file(databasePath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Page n starts at (n − 1) × pageSize; with 4096-byte pages, root page 2 starts at byte 4096.
    ASSERT_TRUE(file.seek(qint64(page - 1) * pageSize));
    file.write(QByteArray(pageSize, '\xEE'));
}
} // namespace

// The keys table still answers, so only a check of the whole file finds the damage.
TEST_F(SettingsStore, DamagedValuePagesAreFoundAtOpenAndTheFileIsMovedAside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("registry.sqlite3");
    {
        MKremontaRegistry store(path);
        // Fills the vals table with 400 values of 40 characters before its root page is
        // overwritten.
        for (int i = 0; i < 400; ++i)
            store.WriteString("PapierHaus", QStringLiteral("Wert%1").arg(i), QString(40, QChar('x')));
    }
    DamageFirstPageOf(path, "vals");

    {
        MKremontaRegistry store(path);
        // Empty text is the missing-value result, so the damaged file was replaced by an empty
        // one.
        EXPECT_EQ(store.ReadString("PapierHaus", "Wert1", "x"), "") << "a fresh store";
        EXPECT_NO_THROW(store.WriteString("Main", "SprachAuswahl", "de"));
    }
    {
        MKremontaRegistry store(path);
        EXPECT_EQ(store.ReadString("Main", "SprachAuswahl", "x"), "de") << "writes work again";
    }
    ASSERT_EQ(TestDialogs().Messages.size(), 1u) << "reported once";
    // The message names the damaged file by its native path.
    EXPECT_TRUE(TestDialogs().Messages[0].text.contains(QDir::toNativeSeparators(path)));
    EXPECT_EQ(QDir(dir.path()).entryList({"registry.sqlite3.beschaedigt-*"}).size(), 1);
}

TEST_F(SettingsStore, OnlyAStoreThatOpensAndTakesAWriteIsWritable)
{
    QTemporaryDir dir;
    // Each case prepares the folder and says whether a store there should report itself writable.
    const struct {
        const char* Label;
        const char* Folder;
        std::function<void()> Prepare;
        bool Writable;
    } cases[] = {
        {"fresh", "fresh", [] {}, true},
        {"a folder with the file's name", "a", [&dir] { QDir(dir.path()).mkpath("a/registry.sqlite3"); }, false},
        {"a file where the folder should be", "b",
         [&dir] {
             // The QFile closes the file when the lambda ends; a plain file named "b" blocks the
             // folder.
             QFile blocker(dir.filePath("b"));
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         },
         false},
    };
    for (const auto& c : cases) {
        c.Prepare();
        MKremontaRegistry store(dir.filePath(QString::fromLatin1(c.Folder) + "/registry.sqlite3"));
        EXPECT_EQ(store.IsWritable(), c.Writable) << c.Label;
    }
    // A file that cannot be opened or created is not damage: nothing is moved aside or reported.
    EXPECT_TRUE(TestDialogs().Messages.empty()) << "nothing was damaged";

    // Another instance in the middle of a write: busy, not read-only.
    const QString shared = dir.filePath("fresh/registry.sqlite3");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(shared);
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        // BEGIN IMMEDIATE takes the write lock, so the store finds the file busy while opening.
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        MKremontaRegistry store(shared);
        EXPECT_TRUE(store.IsWritable()) << "a busy store";
        // Rollback and close before the block ends, so removeDatabase after it finds the
        // connection unused.
        lock.exec(QStringLiteral("ROLLBACK"));
        lock.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

namespace {
// Another settings file with one value, as a restored backup would be.
void WriteOtherDatabase(const QString& path, const QString& name, const QString& value)
{
    // The store object ends with the function, so its write is committed on return.
    MKremontaRegistry other(path);
    other.WriteString("Main", name, value);
}
} // namespace

// Between two store objects the file may be deleted, replaced or rewritten by someone else: the
// next store object must work on the file that is there now, not on the one it had open before.
TEST_F(SettingsStore, TheNextStoreObjectSeesTheFileAsItIsNow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("registry.sqlite3");
    const QString backup = dir.filePath("backup.sqlite3");
    const struct {
        const char* Label;
        std::function<void()> Change;
        const char* Expected; // "Herkunft" read by the next store object
    } cases[] = {
        {"deleted with its journal", [&] {
             // The journal files go too, so nothing of the old contents remains.
             for (const char* suffix : {"", "-wal", "-shm"})
                 QFile::remove(path + QLatin1String(suffix));
         }, ""},
        {"replaced by another file", [&] {
             WriteOtherDatabase(backup, "Herkunft", "Sicherung");
             // Lets go of the idle connection to the current file before it is removed and the
             // backup renamed into its place.
             MKremontaRegistry::CloseIdleConnection();
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::rename(backup, path));
         }, "Sicherung"},
    };
    for (const auto& c : cases) {
        {
            MKremontaRegistry store(path);
            store.WriteString("Main", "Herkunft", "vorher");
        }
        // The change happens between store objects, while none is alive.
        c.Change();
        {
            MKremontaRegistry store(path);
            // "" for the deleted file is the missing-value result; "Sicherung" can only come from
            // the backup.
            EXPECT_EQ(store.ReadString("Main", "Herkunft", "x"), c.Expected) << c.Label;
            store.WriteString("Main", "Danach", "gespeichert");
        }
        // Ends the idle connection so the raw read below is the only one on the file.
        MKremontaRegistry::CloseIdleConnection();
        RawDatabase raw(path);
        EXPECT_EQ(raw.Get("Software\\Orbelk\\Tavrino\\Main", "Danach").second.toString(), "gespeichert")
            << c.Label << ": the write reached the file under the store's name";
    }
    EXPECT_TRUE(TestDialogs().Messages.empty());
}

// After the close path let go of the store, the database file alone holds every value: a user who
// copies it (without its journal) takes all settings along.
TEST_F(SettingsStore, AfterTheLastCloseTheFileAloneHoldsEverything)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("registry.sqlite3");
    for (int i = 0; i < 3; ++i) {
        MKremontaRegistry store(path);
        store.WriteInteger("Main", QStringLiteral("Wert%1").arg(i), i + 10);
    }
    MKremontaRegistry::CloseIdleConnection();
    // Closing the idle connection leaves no WAL file beside the database.
    EXPECT_FALSE(QFile::exists(path + "-wal"));
    const QString copy = dir.filePath("kopie.sqlite3");
    // Only the main file is copied, and a store on the copy still reads 10, 11 and 12.
    ASSERT_TRUE(QFile::copy(path, copy));
    MKremontaRegistry store(copy);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(store.ReadInteger("Main", QStringLiteral("Wert%1").arg(i), -1), i + 10);
}

// The driver is loaded on the background worker through a connection of the worker's own, which
// must not stay behind; the store works as before.
TEST_F(SettingsStore, TheDriverLoadedInTheBackgroundLeavesNoConnectionBehind)
{
    // Starts loading the SQL driver on the background worker.
    MKremontaRegistry::LoadDriverInBackground();
    std::promise<QStringList> seen;
    // Runs on the worker and reports the connection names it sees there; a name containing
    // "driver" would be a loading connection left behind.
    MBackgroundQueue::Post([&seen] { seen.set_value(QSqlDatabase::connectionNames()); });
    auto names = seen.get_future();
    // Ten seconds for the worker; a timeout fails the test instead of hanging it.
    ASSERT_EQ(names.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    for (const QString& name : names.get())
        EXPECT_FALSE(name.contains("driver")) << name.toStdString();
    {
        MKremontaRegistry store;
        store.WriteInteger("Main", "Nach", 5);
    }
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger("Main", "Nach", 0), 5);
}

// The close path writes every setting; an unchanged one must not cost a commit, while a value
// another program changed meanwhile is written back (the last writer wins).
TEST_F(SettingsStore, WritingTheStoredValueAgainWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("registry.sqlite3");
    // Each call is one store object, so its writes commit when the lambda returns.
    const auto writeAll = [&path](const QString& text) {
        MKremontaRegistry store(path);
        store.WriteInteger("Main", "Zahl", 7);
        store.WriteFloat("Main", "Wert", 2.5);
        store.WriteBool("Main", "Flag", true);
        store.WriteString("Main", "Text", text);
        store.WriteString("Main", "Leer", "");
    };
    // QFileInfo gives 0 for a missing file, so 0 means no journal or an empty one.
    const auto journalSize = [&path] { return QFileInfo(path + "-wal").size(); };
    writeAll("eins");
    MKremontaRegistry::CloseIdleConnection(); // everything in the file, the journal gone

    // The same five values again: each matches what is stored, so no write happens.
    writeAll("eins");
    EXPECT_EQ(journalSize(), 0) << "nothing was written";
    writeAll("zwei");
    EXPECT_GT(journalSize(), 0) << "a changed text is written";
    MKremontaRegistry::CloseIdleConnection();

    // Rows changed behind the store's back, with the type and data the next writeAll must leave;
    // the comparison covers type and nullness, so integer 7 stored as text "7" is rewritten too.
    const struct {
        const char* Label;
        const char* Name;
        int Type;
        QVariant Data;
        int WrittenType;
        QVariant WrittenData; // as read back by another tool
    } changedElsewhere[] = {
        {"integer changed", "Zahl", 4, QVariant(8), 4, QVariant(7LL)},
        {"integer stored as text", "Zahl", 1, QVariant(QStringLiteral("7")), 4, QVariant(7LL)},
        {"empty text stored as NULL", "Leer", 1, QVariant(QMetaType(QMetaType::QString)), 1, QVariant(QStringLiteral(""))},
    };
    // Each case plants a differing row, writes everything again and reads the result through
    // another connection.
    for (const auto& c : changedElsewhere) {
        {
            RawDatabase raw(path);
            raw.Put("Software\\Orbelk\\Tavrino\\Main", c.Name, c.Type, c.Data);
        }
        writeAll("zwei");
        MKremontaRegistry::CloseIdleConnection();
        RawDatabase raw(path);
        const auto [type, data] = raw.Get("Software\\Orbelk\\Tavrino\\Main", c.Name);
        EXPECT_EQ(type, c.WrittenType) << c.Label;
        EXPECT_EQ(data, c.WrittenData) << c.Label;
        // A NULL left by another tool is replaced by a real empty string, not kept.
        EXPECT_FALSE(data.isNull()) << c.Label;
    }
}
