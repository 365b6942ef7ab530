// Tests of the stored-value tables: round trips of every type through members and accessors,
// the store's read rules kept (defaults, missing texts, mistyped values), the directions, the
// write and read orders, tables of a base class walked for a derived owner, a failing write
// ending the save, and the entry bound to a member found for a read without its owner.

#include "common/StoredValues.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace {

// Base has its own table, BaseTable, so the tests can show that loading and saving an Owner also
// walks a base class's table.
struct Base {
    double Laenge = 0.0;
};

struct Owner : Base {
    bool Flag = false;
    int Count = 0;
    double Size = 0.0;
    QString Name;
    int Bounded = 0;       // reached through an accessor that keeps it within 0..10
    QStringList* Journal = nullptr; // records every accessor call, to see orders
};

// The setter clamps, so a stored 500 and a default of 25 both end as 10. The getter returns the
// member unchanged. Both log to Journal only when one is set.
constexpr Stored::Accessor<Owner, int> BoundedAccess{
    [](const Owner& owner) {
        if (owner.Journal)
            owner.Journal->append(QStringLiteral("get Bounded"));
        return owner.Bounded;
    },
    [](Owner& owner, int value) {
        if (owner.Journal)
            owner.Journal->append(QStringLiteral("set Bounded"));
        owner.Bounded = std::clamp(value, 0, 10);
    }};

// The getter upper-cases and the setter lower-cases, so the stored text differs from the member:
// "abc" is saved as "ABC" and loaded back as "abc".
constexpr Stored::Accessor<Owner, QString> TextAccess{
    [](const Owner& owner) {
        if (owner.Journal)
            owner.Journal->append(QStringLiteral("get Text"));
        return owner.Name.toUpper();
    },
    [](Owner& owner, QString value) {
        if (owner.Journal)
            owner.Journal->append(QStringLiteral("set Text"));
        owner.Name = value.toLower();
    }};

// Each entry binds a key to a member or an accessor, plus a default. The tests read "Size\\" back
// from the store with its trailing backslash, exactly as written here.
const std::array<Stored::Value<Owner>, 5> Table = {{
    {"Flag", &Owner::Flag, true},
    {"Count", &Owner::Count, 7},
    {"Size\\", &Owner::Size, 2.5},
    {"Name", &Owner::Name, "Vorgabe"},
    {"Bounded", BoundedAccess, 4},
}};

const std::array<Stored::Value<Base>, 1> BaseTable = {{
    {"Laenge1\\", &Base::Laenge, 1.25},
}};

const QString Section = QStringLiteral("Probe\\Abschnitt");

// Every value differs from its default in Table and BaseTable, so a load that applies a default is
// visible. For example, Count -3 against 7, Laenge 12.5 against 1.25, and Flag false against true.
Owner Filled()
{
    Owner owner;
    owner.Flag = false;
    owner.Count = -3;
    owner.Size = 0.1;
    owner.Name = QStringLiteral("Dachfläche");
    owner.Bounded = 9;
    owner.Laenge = 12.5;
    return owner;
}

// A store whose folder cannot be created: reads give defaults, bool and text writes raise.
struct BrokenStore {
    QTemporaryDir Dir;
    std::unique_ptr<MKremontaRegistry> Store;
    BrokenStore()
    {
        // Opening WriteOnly creates an empty plain file named Orbelk. That file occupies the name
        // of the folder the store path needs, so Orbelk/Tavrino cannot be created below it.
        QFile blocker(Dir.filePath("Orbelk"));
        if (blocker.open(QIODevice::WriteOnly))
            blocker.close();
        Store = std::make_unique<MKremontaRegistry>(Dir.filePath("Orbelk/Tavrino/registry.sqlite3"));
    }
};

} // namespace

TEST(StoredValues, ARoundTripKeepsEveryTypeAndTheStoreSeesTheRegistryTypes)
{
    const Owner saved = Filled();
    {
        // Each store lives in its own block, so the saving instance is gone before a new one
        // loads. The load thus reads what a separate instance wrote.
        MKremontaRegistry store;
        ASSERT_TRUE(Stored::SaveValues(store, Section, saved, Table, BaseTable));
    }
    Owner loaded;
    {
        MKremontaRegistry store;
        Stored::LoadValues(store, Section, loaded, Table, BaseTable);
    }
    EXPECT_EQ(loaded.Flag, saved.Flag);
    EXPECT_EQ(loaded.Count, saved.Count);
    EXPECT_DOUBLE_EQ(loaded.Size, saved.Size);
    EXPECT_EQ(loaded.Name, saved.Name);
    EXPECT_EQ(loaded.Bounded, saved.Bounded);
    EXPECT_DOUBLE_EQ(loaded.Laenge, saved.Laenge);

    // Written with the store's own typed writes: read back with another type's read, each value
    // gives that read's default.
    MKremontaRegistry store;
    // The stored false reads as integer 0 rather than the fallback 99. The float under Size, by
    // contrast, gives the integer read its fallback.
    EXPECT_EQ(store.ReadInteger(Section, "Flag", 99), 0);
    EXPECT_EQ(store.ReadInteger(Section, "Count", 99), -3);
    EXPECT_DOUBLE_EQ(store.ReadFloat(Section, "Size\\", 99.0), 0.1);
    EXPECT_EQ(store.ReadInteger(Section, "Size\\", 99), 99);
    EXPECT_EQ(store.ReadString(Section, "Name", "x"), QStringLiteral("Dachfläche"));
    EXPECT_DOUBLE_EQ(store.ReadFloat(Section, "Laenge1\\", 99.0), 12.5);
}

TEST(StoredValues, AnEmptySectionLoadsTheDefaultsAndAMissingTextAsEmpty)
{
    Owner owner = Filled();
    MKremontaRegistry store;
    Stored::LoadValues(store, Section, owner, Table, BaseTable);
    EXPECT_TRUE(owner.Flag);
    EXPECT_EQ(owner.Count, 7);
    EXPECT_DOUBLE_EQ(owner.Size, 2.5);
    // Compare the unreadable store in the next test: there Name gets its table default "Vorgabe".
    EXPECT_EQ(owner.Name, QString()); // the store's rule: a missing text reads as empty
    EXPECT_EQ(owner.Bounded, 4);
    EXPECT_DOUBLE_EQ(owner.Laenge, 1.25);
}

TEST(StoredValues, AnUnopenableStoreLoadsEveryDefaultTextsIncluded)
{
    BrokenStore broken;
    Owner owner = Filled();
    Stored::LoadValues(*broken.Store, Section, owner, Table);
    EXPECT_TRUE(owner.Flag);
    EXPECT_EQ(owner.Count, 7);
    EXPECT_DOUBLE_EQ(owner.Size, 2.5);
    EXPECT_EQ(owner.Name, QStringLiteral("Vorgabe"));
    EXPECT_EQ(owner.Bounded, 4);
}

TEST(StoredValues, MistypedStoredValuesGiveTheDefaultsAndAccessorsBoundWhatIsRead)
{
    {
        MKremontaRegistry store;
        // Count is written as text, and Size as an integer instead of a float. Bounded has the
        // right type but lies outside 0..10.
        store.WriteString(Section, "Count", "zwölf");
        store.WriteInteger(Section, "Size\\", 3);
        store.WriteInteger(Section, "Bounded", 500);
    }
    Owner owner;
    MKremontaRegistry store;
    Stored::LoadValues(store, Section, owner, Table);
    // "zwölf" is no integer, so Count falls back to 7. The integer 3 fails the float read, giving
    // 2.5. The setter clamps 500 to 10.
    EXPECT_EQ(owner.Count, 7);
    EXPECT_DOUBLE_EQ(owner.Size, 2.5);
    EXPECT_EQ(owner.Bounded, 10);
}

TEST(StoredValues, DirectionsDecideWhatIsReadAndWhatIsWritten)
{
    // Count is only loaded and Size is only saved. Flag names no direction and is both loaded and
    // saved.
    const std::array<Stored::Value<Owner>, 3> directed = {{
        {"Count", &Owner::Count, 1, Stored::Direction::LoadOnly},
        {"Size", &Owner::Size, 2.0, Stored::Direction::SaveOnly},
        {"Flag", &Owner::Flag, false},
    }};
    Owner owner = Filled();
    owner.Flag = true;
    MKremontaRegistry store;
    ASSERT_TRUE(Stored::SaveValues(store, Section, owner, directed));
    // Count was never written, so the fallback 42 comes back.
    EXPECT_EQ(store.ReadInteger(Section, "Count", 42), 42); // load only: never written
    EXPECT_DOUBLE_EQ(store.ReadFloat(Section, "Size", 42.0), 0.1);
    EXPECT_TRUE(store.ReadBool(Section, "Flag", false));

    store.WriteInteger(Section, "Count", 5);
    store.WriteFloat(Section, "Size", 8.0);
    // The store now holds 5 and 8.0, but only Count is loaded, so Size keeps Filled's 0.1.
    Stored::LoadValues(store, Section, owner, directed);
    EXPECT_EQ(owner.Count, 5);
    EXPECT_DOUBLE_EQ(owner.Size, 0.1); // save only: never read
}

TEST(StoredValues, SavesInTableOrderAndLoadsInAStatedReadOrder)
{
    const std::array<Stored::Value<Owner>, 2> table = {{
        {"Bounded", BoundedAccess, 0},
        {"Text", TextAccess, ""},
    }};
    QStringList journal;
    Owner owner;
    owner.Journal = &journal;
    owner.Name = QStringLiteral("abc");
    MKremontaRegistry store;

    ASSERT_TRUE(Stored::SaveValues(store, Section, owner, table));
    EXPECT_EQ(journal, QStringList({"get Bounded", "get Text"}));
    EXPECT_EQ(store.ReadString(Section, "Text", {}), QStringLiteral("ABC"));

    journal.clear();
    // readOrder holds indexes into table, so entry 1 (Text) is set before entry 0 (Bounded).
    constexpr std::array<std::size_t, 2> readOrder = {1, 0};
    Stored::LoadValuesInOrder(store, Section, owner, table, readOrder);
    EXPECT_EQ(journal, QStringList({"set Text", "set Bounded"}));
    // The name was stored as "ABC", and the setter lower-cased it back to "abc".
    EXPECT_EQ(owner.Name, QStringLiteral("abc"));
}

TEST(StoredValues, AFailingWriteEndsTheSaveThereAndIsReported)
{
    // Integer writes are silent when the store cannot open; the bool write raises and ends the
    // walk, so the accessor after it and the next table are never reached.
    const std::array<Stored::Value<Owner>, 3> table = {{
        {"Bounded", BoundedAccess, 0},
        {"Flag", &Owner::Flag, false},
        {"Text", TextAccess, ""},
    }};
    QStringList journal;
    Owner owner;
    owner.Journal = &journal;
    BrokenStore broken;
    const std::array<Stored::Value<Owner>, 1> later = {{{"Later", BoundedAccess, 0}}};

    // Flag is a plain member and logs nothing. Its bool write raises before Text's getter runs, so
    // the later table is never walked. SaveValues reports this by returning false instead of
    // throwing.
    EXPECT_FALSE(Stored::SaveValues(*broken.Store, Section, owner, table, later));
    EXPECT_EQ(journal, QStringList({"get Bounded"}));
}

TEST(StoredValues, WriteValuesLeavesAFailingWriteToItsCaller)
{
    const std::array<Stored::Value<Owner>, 3> table = {{
        {"Bounded", BoundedAccess, 0},
        {"Text", TextAccess, ""},
        {"Flag", &Owner::Flag, false},
    }};
    QStringList journal;
    Owner owner = Filled();
    owner.Journal = &journal;
    BrokenStore broken;
    EXPECT_THROW(Stored::WriteValues(*broken.Store, Section, owner, table), ERegistryException);
    // The text getter runs before its write fails, so "get Text" is logged, and Flag is never
    // written.
    EXPECT_EQ(journal, QStringList({"get Bounded", "get Text"})) << "the walk ends at the text";

    MKremontaRegistry store;
    // On a working store every entry is written, and the text goes out in the getter's upper-case
    // form.
    Stored::WriteValues(store, Section, owner, table);
    EXPECT_EQ(store.ReadString(Section, "Text", "x"), QStringLiteral("DACHFLÄCHE"));
    EXPECT_FALSE(store.ReadBool(Section, "Flag", true));
}

TEST(StoredValues, EndsOnWriteFailureReportsWhetherAllWritesWereMade)
{
    BrokenStore broken;
    int reached = 0;
    // The integer write to the broken store is silent, so the first increment runs. The text write
    // raises, so reached stays 1 and the call returns false.
    EXPECT_FALSE(Stored::EndsOnWriteFailure([&] {
        broken.Store->WriteInteger(Section, "A", 1);
        ++reached;
        broken.Store->WriteString(Section, "B", "x");
        ++reached;
    }));
    EXPECT_EQ(reached, 1);

    MKremontaRegistry store;
    EXPECT_TRUE(Stored::EndsOnWriteFailure([&] { store.WriteString(Section, "B", "x"); }));
}

namespace {
// A frame-like owner: private values, a table as its static member, a default known at run time.
class PrivateOwner {
public:
    static QString HomeFolder() { return QStringLiteral("/home/probe/"); }
    static const std::array<Stored::Value<PrivateOwner>, 2> Keys;
    int Shown() const { return Spin; }
    QString Folder() const { return Path; }

private:
    int Spin = 0;
    QString Path;
};

// As the initializer of a static member, Keys lies in PrivateOwner's class scope. Its lambdas and
// &PrivateOwner::Path may therefore name the private members.
const std::array<Stored::Value<PrivateOwner>, 2> PrivateOwner::Keys = {{
    {"Spin", Stored::Accessor<PrivateOwner, int>{[](const PrivateOwner& o) { return o.Spin; },
                                                 [](PrivateOwner& o, int v) { o.Spin = v; }},
     12},
    {"ExportPath", &PrivateOwner::Path, &PrivateOwner::HomeFolder},
}};
} // namespace

TEST(StoredValues, DefaultsServeAsStartValuesAndMayBeComputedAtLoad)
{
    // DefaultOf reads an entry's default as the named type; for Keys[1] that means calling
    // HomeFolder.
    EXPECT_EQ(Stored::DefaultOf<int>(PrivateOwner::Keys[0]), 12);
    EXPECT_EQ(Stored::DefaultOf<QString>(PrivateOwner::Keys[1]), QStringLiteral("/home/probe/"));
    EXPECT_EQ(Stored::DefaultOf<QString>(Table[3]), QStringLiteral("Vorgabe"));
    EXPECT_TRUE(Stored::DefaultOf<bool>(Table[0]));

    // A computed text default, like any text default, applies when the section cannot be read.
    BrokenStore broken;
    PrivateOwner owner;
    // The unreadable store yields both defaults, including the computed one. The working store
    // below replaces them with what it holds.
    Stored::LoadValues(*broken.Store, Section, owner, PrivateOwner::Keys);
    EXPECT_EQ(owner.Shown(), 12);
    EXPECT_EQ(owner.Folder(), QStringLiteral("/home/probe/"));

    MKremontaRegistry store;
    store.WriteInteger(Section, "Spin", 3);
    store.WriteString(Section, "ExportPath", "/daten/");
    Stored::LoadValues(store, Section, owner, PrivateOwner::Keys);
    EXPECT_EQ(owner.Shown(), 3);
    EXPECT_EQ(owner.Folder(), QStringLiteral("/daten/"));
}

TEST(StoredValues, ApplyDefaultsSetsTheLoadableValuesWithoutTouchingTheStore)
{
    const std::array<Stored::Value<Owner>, 2> saveOnly = {{
        {"Bounded", BoundedAccess, 25},
        {"Flag", &Owner::Flag, true, Stored::Direction::SaveOnly},
    }};
    Owner owner = Filled();
    // The same tables as LoadValues are walked, each loadable entry getting its default directly,
    // with no store read.
    Stored::ApplyDefaults(owner, Table, BaseTable);
    EXPECT_TRUE(owner.Flag);
    EXPECT_EQ(owner.Count, 7);
    EXPECT_DOUBLE_EQ(owner.Size, 2.5);
    EXPECT_EQ(owner.Name, QStringLiteral("Vorgabe"));
    EXPECT_EQ(owner.Bounded, 4);
    EXPECT_DOUBLE_EQ(owner.Laenge, 1.25) << "a base class's table";

    owner = Filled();
    // Bounded's default of 25 passes the setter and becomes 10. The SaveOnly Flag is skipped and
    // keeps Filled's false.
    Stored::ApplyDefaults(owner, saveOnly);
    EXPECT_EQ(owner.Bounded, 10) << "the setter bounds a default as it bounds a stored value";
    EXPECT_FALSE(owner.Flag) << "a value that is only saved has no start value from the table";

    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger(Section, "Count", -1), -1) << "nothing written";
}

TEST(StoredValues, EntryOfFindsTheEntryBoundToAMember)
{
    // Members of one type and of others: the entry is told apart by the member, not the type.
    const std::array<Stored::Value<Owner>, 3> twoInts = {{
        {"Flag", &Owner::Flag, true},
        {"Zahl", &Owner::Bounded, 3},
        {"Count", &Owner::Count, 7},
    }};
    // EntryOf matches by member pointer, so the int members Bounded and Count, which share a type,
    // are told apart.
    const Stored::Value<Owner>& count = Stored::EntryOf(twoInts, &Owner::Count);
    EXPECT_STREQ(count.Key, "Count");
    EXPECT_EQ(Stored::DefaultOf<int>(count), 7);
    EXPECT_STREQ(Stored::EntryOf(twoInts, &Owner::Bounded).Key, "Zahl");
    EXPECT_STREQ(Stored::EntryOf(Table, &Owner::Size).Key, "Size\\");

    // Both cases throw logic_error: twoInts has no entry for Size, and Table binds Bounded only
    // through BoundedAccess.
    EXPECT_THROW(Stored::EntryOf(twoInts, &Owner::Size), std::logic_error) << "no entry for it";
    EXPECT_THROW(Stored::EntryOf(Table, &Owner::Bounded), std::logic_error)
        << "Table reaches Bounded through an accessor, not the member";
}
