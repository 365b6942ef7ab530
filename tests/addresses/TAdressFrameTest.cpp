// The own address book driven as the program drives it: created by a factory (alone, as when
// the directory and the map are missing), its entries on a fresh account, on an unopenable store
// and after a restart, the edit fields, sorting, the sender address and the link buttons; and
// beside the directory and the map, the companies near the selected address.

#include "addresses/TAdressForm.h"
#include "addresses/TAdressFrame.h"
#include "addresses/AddressFrameFactories.h"
#include "addresses/NearbyCompanies.h"
#include "addresses/TAdressGeoFrame.h"
#include "addresses/TBranchenbuchFrame.h"

#include "common/MKremontaRegistry.h"
#include "platform/MShell.h"
#include "shell/TBaseFrameFactory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {
// Each test gets a shown 1024×768 parent window and builds its address book through Open(). The
// factory member owns the frames, so it is destroyed with the fixture after the test, which ends
// the last frame and lets it save.
class AddressBook : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window.resize(1024, 768);
        Window.show();
    }

    // A new program run: the frames of an earlier one have stored their settings.
    TAdressFrame& Open()
    {
        // Destroying the old factory first ends its frames, which writes their settings to the
        // store. The new factory below then reads what the previous run left; without the reset
        // both factories would exist at the same time.
        Factory.reset();
        Factory = std::make_unique<AddressBookFactory>();
        Factory->Init(&Window, nullptr);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(Factory->ShowFrame(AddressBookFrameId));
        // The reference points into a frame owned by Factory, so it stays valid only until the
        // next Open() or Factory.reset().
        return *dynamic_cast<TAdressFrame*>(Factory->FindFrame(AddressBookFrameId));
    }

    QWidget Window;
    std::unique_ptr<AddressBookFactory> Factory;
};

QTreeWidget& List(TAdressFrame& frame)
{
    return *frame.Form().ListViewAdressen;
}

// The slot numbers of the entries in list order.
QList<int> SlotOrder(TAdressFrame& frame)
{
    // Column 0 carries each entry's slot number under Qt::UserRole. After sorting, list position
    // and slot differ, so tests compare slots rather than row indices.
    QList<int> order;
    for (int i = 0; i < List(frame).topLevelItemCount(); ++i)
        order << List(frame).topLevelItem(i)->data(0, Qt::UserRole).toInt();
    return order;
}

QTreeWidgetItem& EntryOfSlot(TAdressFrame& frame, int slot)
{
    for (int i = 0; i < List(frame).topLevelItemCount(); ++i)
        if (List(frame).topLevelItem(i)->data(0, Qt::UserRole).toInt() == slot)
            return *List(frame).topLevelItem(i);
    // Reaching this line means no entry carries that slot. The exception makes the calling test
    // fail instead of returning a dangling reference.
    throw std::runtime_error("no such slot");
}

// The envelope of the sender; the other entries show a transparent picture of the same size.
bool ShowsSenderIcon(const QTreeWidgetItem& entry)
{
    // The icon is rendered at 16×16 and scanned pixel by pixel. Any pixel with nonzero alpha
    // counts as the envelope, since the other entries carry a fully transparent picture.
    const QImage picture = entry.icon(0).pixmap(16, 16).toImage();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0)
                return true;
    return false;
}

void Store(int slot, const QString& name, const QString& value)
{
    // Each call opens its own store object, so values written here before Open() are what the
    // frame finds when it loads.
    MKremontaRegistry store;
    store.WriteString(TAdressFrame::SlotSection(slot), name, value);
}

QString Stored(int slot, const QString& name)
{
    MKremontaRegistry store;
    // The "?" default separates a missing value from one stored as empty.
    return store.ReadString(TAdressFrame::SlotSection(slot), name, QStringLiteral("?"));
}

TEST_F(AddressBook, AFreshAccountHasEightEmptyEntriesWithSlotFourAsSender)
{
    TAdressFrame& frame = Open();
    EXPECT_EQ(frame.FrameName(), "Adressverwaltung");
    EXPECT_EQ(frame.FrameDescription(), "Verwaltung eigener Adressen");
    // Slot sections are "Adress\" followed by the slot number, the same section Store and Stored
    // use.
    EXPECT_EQ(TAdressFrame::SlotSection(7), "Adress\\7");

    ASSERT_EQ(List(frame).topLevelItemCount(), 8);
    EXPECT_EQ(SlotOrder(frame), QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    for (int slot = 0; slot < 8; ++slot) {
        const QTreeWidgetItem& entry = *List(frame).topLevelItem(slot);
        EXPECT_EQ(entry.text(0), " -leer- ") << slot;
        for (int column = 1; column < List(frame).columnCount(); ++column)
            EXPECT_EQ(entry.text(column), "") << slot << "/" << column;
        // On a fresh account slot 4 is both the sender and the selected entry, so the edit fields
        // show its caption.
        EXPECT_EQ(entry.isSelected(), slot == 4) << slot;
        EXPECT_EQ(ShowsSenderIcon(entry), slot == 4) << "only the sender has the icon: " << slot;
    }
    EXPECT_EQ(frame.SenderSlot(), 4);
    EXPECT_EQ(frame.Form().EditName1->text(), " -leer- ");
    EXPECT_EQ(frame.Form().StringGridAdressen->rowCount(), 0) << "no directory, no map: no nearby list";

    // The controls as the user sees them.
    const QTreeWidget& list = List(frame);
    // Fourteen columns: the caption in column 0 plus the thirteen fields from Name2 to Bemerkung2
    // listed in the restart test.
    ASSERT_EQ(list.columnCount(), 14);
    EXPECT_EQ(list.headerItem()->text(1), "Name2");
    EXPECT_EQ(list.headerItem()->text(2), "Straße");
    EXPECT_EQ(list.headerItem()->text(13), "Bemerkung2");
    EXPECT_EQ(list.columnWidth(0), 120);
    EXPECT_EQ(list.columnWidth(5), 100);
    EXPECT_EQ(frame.Form().PageControl1->tabText(0), "Adresse bearbeiten");
    EXPECT_EQ(frame.Form().PageControl1->tabText(1), "Firmen in Ihrer Umgebung");
    const QTableWidget& grid = *frame.Form().StringGridAdressen;
    for (int column : {0, 1, 2, 3, 6})
        EXPECT_TRUE(grid.isColumnHidden(column)) << column;
    for (int column : {4, 5, 7, 8, 9, 10})
        EXPECT_FALSE(grid.isColumnHidden(column)) << column;
    EXPECT_EQ(frame.Form().SpeedButtonEmail1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(frame.Form().SpeedButton1->autoRaise());
}

TEST_F(AddressBook, AnUnopenableStoreGivesTheTestAddressesOfTheFirstSixSlots)
{
    // A file where the store's folder should be: no section can be opened.
    const QString folder = QFileInfo(MKremontaRegistry::DefaultDatabasePath()).absolutePath();
    // The store's folder is removed entirely and replaced below by a plain file of the same name,
    // so every attempt to open a section fails.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath())); // also when this test runs alone
    {
        // The QFile is scoped so that it is closed again before the frame touches the path.
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    // The guard deletes the blocking file when the test leaves, also through a failed ASSERT, so
    // later tests find a usable store location.
    struct Unblock {
        QString Path;
        ~Unblock() { QFile::remove(Path); }
    } unblock{folder};

    TAdressFrame& frame = Open();
    // Expected fallback: slots 0–5 get test names, postal codes and towns, while slots 6 and 7
    // stay empty. The street column 2 is empty in all eight.
    const struct {
        int Slot;
        const char* Name1;
        const char* Plz;
        const char* Ort;
    } expected[] = {
        {0, "Test 1", "10435", "Berlin"}, {1, "Test 2", "20095", "Hamburg"}, {2, "Test 3", "80333", "München"},
        {3, "Test 4", "50667", "Köln"},   {4, "Test 5", "99084", "Erfurt"},  {5, "Test 6", "60311", "Frankfurt"},
        {6, " -leer- ", "", ""},          {7, " -leer- ", "", ""},
    };
    for (const auto& row : expected) {
        const QTreeWidgetItem& entry = EntryOfSlot(frame, row.Slot);
        EXPECT_EQ(entry.text(0), QString::fromUtf8(row.Name1)) << row.Slot;
        EXPECT_EQ(entry.text(3), QString::fromUtf8(row.Plz)) << row.Slot;
        EXPECT_EQ(entry.text(4), QString::fromUtf8(row.Ort)) << row.Slot;
        EXPECT_EQ(entry.text(2), "") << row.Slot;
    }
    EXPECT_EQ(frame.SenderSlot(), 4);
    // Slot 4's test address is Erfurt with 99084, so the entered postal code follows the sender.
    EXPECT_EQ(frame.EnteredPostalCode(), "99084");
    // Resetting here, while the blocker still exists, makes the frame save against the unopenable
    // store before Unblock removes the file.
    Factory.reset(); // the failed writes of the save are reported, not fatal
}

TEST_F(AddressBook, EnteredAddressesSurviveARestartUnderTheirSlot)
{
    // Bemerkung3 and Bemerkung4 have no edit field. They are written only to check that saving
    // slot 3 leaves them untouched.
    Store(3, "Bemerkung3", "nur gespeichert");
    Store(3, "Bemerkung4", "auch das");
    {
        TAdressFrame& frame = Open();
        // Making slot 3 current makes it both the entry the edit fields write to and the sender.
        List(frame).setCurrentItem(&EntryOfSlot(frame, 3));
        const auto edits = frame.Form().EditFields();
        // Field i gets "Wert i". Field 0 is Name1 and is overwritten next with a name holding an
        // ampersand, a comma and quotes, which must survive storing unchanged.
        for (int i = 0; i < int(edits.size()); ++i)
            edits[std::size_t(i)]->setText(QStringLiteral("Wert %1").arg(i));
        frame.Form().EditName1->setText(QStringLiteral("Müller & Sohn, \"Solar\""));
        // The entry changes at once, the store only when the frame ends.
        EXPECT_EQ(EntryOfSlot(frame, 3).text(0), "Müller & Sohn, \"Solar\"");
        // Column 13 is Bemerkung2, filled from the last edit field, index 13.
        EXPECT_EQ(EntryOfSlot(frame, 3).text(13), "Wert 13");
        EXPECT_EQ(Stored(3, "Name1"), "");
    }
    // The block's end leaves the frame alive. This Open() resets the factory, which ends and saves
    // that frame, then loads everything again.
    TAdressFrame& frame = Open();
    EXPECT_EQ(frame.SenderSlot(), 3) << "the selected entry is the sender of the next run";
    EXPECT_TRUE(EntryOfSlot(frame, 3).isSelected());
    // names[i] is stored from edit field i+1 and shown in column i+1; for example "Strasse" holds
    // "Wert 2".
    const char* names[] = {"Name2", "Strasse", "Plz", "Ort", "Tel", "Fax", "Mobil", "EMail",
                           "Internet", "EMail2", "Internet2", "Bemerkung1", "Bemerkung2"};
    EXPECT_EQ(Stored(3, "Name1"), "Müller & Sohn, \"Solar\"");
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(Stored(3, QString::fromLatin1(names[i])), QStringLiteral("Wert %1").arg(i + 1)) << names[i];
        EXPECT_EQ(EntryOfSlot(frame, 3).text(i + 1), QStringLiteral("Wert %1").arg(i + 1)) << names[i];
    }
    EXPECT_EQ(Stored(3, "Bemerkung3"), "nur gespeichert") << "values without a field are kept";
    EXPECT_EQ(Stored(3, "Bemerkung4"), "auch das");
    // Slot 2 was never edited, yet it is saved with the " -leer- " caption as its Name1.
    EXPECT_EQ(Stored(2, "Name1"), " -leer- ") << "an empty entry is stored with its caption";
    MKremontaRegistry store;
    // AbsenderID in section "Adress" holds the sender's slot number.
    EXPECT_EQ(store.ReadInteger("Adress", "AbsenderID", -1), 3);
}

TEST_F(AddressBook, AnEntryWithOnlyName2KeepsAnEmptyCaption)
{
    Store(1, "Name2", "Abteilung Einkauf");
    Store(2, "Name1", "");
    TAdressFrame& frame = Open();
    // Name2 alone removes the " -leer- " caption even though Name1 is missing. Slot 2, whose only
    // value written here is an empty Name1, still shows the caption.
    EXPECT_EQ(EntryOfSlot(frame, 1).text(0), "");
    EXPECT_EQ(EntryOfSlot(frame, 1).text(1), "Abteilung Einkauf");
    EXPECT_EQ(EntryOfSlot(frame, 2).text(0), " -leer- ");
}

TEST_F(AddressBook, SortingTogglesTheDirectionAndBemerkung2LeavesTheOrder)
{
    // Slot 3 has an empty code, which ends up last when sorting descending, and slot 5's code
    // starts with a zero.
    const char* codes[] = {"50667", "10435", "99084", "", "80333", "01067", "20095", "60311"};
    for (int slot = 0; slot < 8; ++slot)
        Store(slot, "Plz", QString::fromLatin1(codes[slot]));
    Store(6, "Name1", "apfel");
    Store(7, "Name1", "Zebra");
    TAdressFrame& frame = Open();
    QHeaderView& header = *List(frame).header();

    // Emitting sectionClicked drives the same handler as a user's click on column 3, the postal
    // code.
    emit header.sectionClicked(3);
    EXPECT_TRUE(frame.SortsDescending()) << "the first click sorts descending";
    // Descending by Plz: 99084 (2), 80333 (4), 60311 (7), 50667 (0), 20095 (6), 10435 (1), 01067
    // (5), then the empty code (3).
    EXPECT_EQ(SlotOrder(frame), QList<int>({2, 4, 7, 0, 6, 1, 5, 3}));
    // A second click flips to ascending, which is exactly the reverse order.
    emit header.sectionClicked(3);
    EXPECT_EQ(SlotOrder(frame), QList<int>({3, 5, 1, 6, 0, 7, 4, 2}));
    // The direction flips on every click, whatever the column, so this click sorts descending. The
    // order still stays, because all Bemerkung2 values are equal and equal entries keep their
    // relative order.
    emit header.sectionClicked(13);
    EXPECT_EQ(SlotOrder(frame), QList<int>({3, 5, 1, 6, 0, 7, 4, 2})) << "\"Bemerkung2\" compares as equal";
    // Ascending again, by caption, case-sensitive and ordinal: the blank, then capitals first.
    emit header.sectionClicked(0);
    // Worked: slots 0–5 share " -leer- ", whose leading space sorts first, and they keep their
    // previous order 3,5,1,0,4,2. "Zebra" (7) then comes before "apfel" (6), because 'Z' precedes
    // 'a' in code order.
    EXPECT_EQ(SlotOrder(frame), QList<int>({3, 5, 1, 0, 4, 2, 7, 6}));

    // Sorting moved neither the data nor the selection away from their slots.
    EXPECT_TRUE(EntryOfSlot(frame, 4).isSelected());
    EXPECT_EQ(frame.EnteredPostalCode(), "80333");
    // Ending the frame saves it; the checks below read the stored sender and each slot's Plz.
    Factory.reset();
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger("Adress", "AbsenderID", -1), 4) << "the sender's slot, not its list position";
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(Stored(slot, "Plz"), QString::fromLatin1(codes[slot])) << slot;
}

TEST_F(AddressBook, EditsGoToTheSelectedEntryOrWithoutSelectionToTheSender)
{
    TAdressFrame& frame = Open();
    // With nothing selected, edits go to the sender, which is still slot 4.
    List(frame).clearSelection();
    frame.Form().EditOrt->setText(QStringLiteral("Potsdam"));
    EXPECT_EQ(EntryOfSlot(frame, 4).text(4), "Potsdam");

    // setCurrentItem selects slot 6. That loads its empty fields and makes it the sender, which
    // moves the envelope icon.
    List(frame).setCurrentItem(&EntryOfSlot(frame, 6));
    EXPECT_EQ(frame.Form().EditOrt->text(), "") << "the fields show the chosen entry";
    EXPECT_EQ(frame.SenderSlot(), 6) << "choosing an entry chooses the sender";
    EXPECT_FALSE(ShowsSenderIcon(EntryOfSlot(frame, 4)));
    EXPECT_TRUE(ShowsSenderIcon(EntryOfSlot(frame, 6)));
    frame.Form().EditOrt->setText(QStringLiteral("Cottbus"));
    EXPECT_EQ(EntryOfSlot(frame, 6).text(4), "Cottbus");
    // Slot 4 keeps "Potsdam" because edits now reach only slot 6.
    EXPECT_EQ(EntryOfSlot(frame, 4).text(4), "Potsdam");
}

TEST_F(AddressBook, TheSenderAddressComesFromTheSelectedEntryOrTheEditFields)
{
    // Values are stored for slot 4 before opening. Mobil and EMail2 are included so the test shows
    // they are not copied into the sender.
    const std::pair<const char*, const char*> values[] = {
        {"Name1", "Sonnig GmbH"}, {"Name2", "Frau Lenz"},    {"Strasse", "Am Deich 4"}, {"Plz", "26122"},
        {"Ort", "Oldenburg"},     {"Tel", "0441 000"},       {"Fax", "0441 001"},       {"Mobil", "0170 000"},
        {"EMail", "lenz@sonnig.example"}, {"Internet", "www.sonnig.example"}, {"EMail2", "info@sonnig.example"},
    };
    for (const auto& [name, value] : values)
        Store(4, QString::fromLatin1(name), QString::fromUtf8(value));
    TAdressFrame& frame = Open();

    // The address is owned by the frame; the same pointer comes back on each call, refilled.
    MAdresse* sender = frame.GetSenderAddress();
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(sender->Name1, "Sonnig GmbH");
    EXPECT_EQ(sender->Name2, "Frau Lenz");
    EXPECT_EQ(sender->Strasse, "Am Deich 4");
    EXPECT_EQ(sender->Plz, "26122");
    EXPECT_EQ(sender->Ort, "Oldenburg");
    EXPECT_EQ(sender->Tel, "0441 000");
    EXPECT_EQ(sender->Fax, "0441 001");
    EXPECT_EQ(sender->EMail, "lenz@sonnig.example");
    EXPECT_EQ(sender->Internet, "www.sonnig.example");
    EXPECT_EQ(sender->Mobil, "") << "the mobile number is not part of the sender";
    EXPECT_EQ(sender->EMail2, "");

    // Without a selection the fields count, even where the entry says otherwise.
    List(frame).clearSelection();
    // With no selection the sender is built from the edit fields. The list caption changed here is
    // ignored, and the new Tel typed into the field is taken.
    EntryOfSlot(frame, 4).setText(0, QStringLiteral("nur in der Liste"));
    frame.Form().EditTel->setText(QStringLiteral("0441 999"));
    // Bemerkung1 is written directly, to check that refilling overwrites only the fields it
    // copies.
    sender->Bemerkung1 = QStringLiteral("bleibt");
    EXPECT_EQ(frame.GetSenderAddress(), sender) << "always the one owned address";
    EXPECT_EQ(sender->Name1, "Sonnig GmbH");
    EXPECT_EQ(sender->Tel, "0441 999");
    EXPECT_EQ(sender->Bemerkung1, "bleibt") << "other fields keep earlier values";
}

TEST_F(AddressBook, LinkButtonsOpenTheAddressOfTheirField)
{
    TAdressFrame& frame = Open();
    const TAdressForm& ui = frame.Form();
    ui.EditEMail->setText(QStringLiteral("info@sonnig.example"));
    ui.EditEMail2->setText(QStringLiteral("lenz@sonnig.example"));
    ui.EditInternet->setText(QStringLiteral("https://www.sonnig.example/"));
    ui.EditInternet2->setText(QStringLiteral("www.lenz.example"));
    QList<QUrl> opened;
    // The URL opener is swapped for one that records each URL and reports success, so no browser
    // opens. The previous opener is put back after the loop.
    const MShell::UrlOpener previous = MShell::ReplaceUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    const struct {
        QToolButton* Button;
        const char* Url;
    } cases[] = {
        {ui.SpeedButtonEmail1, "mailto:info@sonnig.example"},
        {ui.SpeedButtonEmail2, "mailto:lenz@sonnig.example"},
        {ui.SpeedButtonInternet1, "https://www.sonnig.example/"},
        {ui.SpeedButton1, "http://www.lenz.example"}, // typed without a scheme, as people do
    };
    for (const auto& row : cases) {
        opened.clear();
        row.Button->click();
        ASSERT_EQ(opened.size(), 1) << row.Url;
        EXPECT_EQ(opened.first().toString(), QString::fromLatin1(row.Url));
    }
    MShell::ReplaceUrlOpener(previous);
    EXPECT_EQ(ui.SpeedButtonEmail1->text(), "E-Mail:");
    EXPECT_EQ(ui.SpeedButtonInternet1->text(), "Internet:");
    EXPECT_EQ(ui.SpeedButton1->text(), "Internet2:");
}

TEST_F(AddressBook, TheRememberedEntryIsTheFirstWhenTheStoredSenderDoesNotExist)
{
    {
        MKremontaRegistry store;
        // Slot 11 lies beyond the eight slots, so no entry matches the stored sender.
        store.WriteInteger("Adress", "AbsenderID", 11);
    }
    TAdressFrame& frame = Open();
    EXPECT_TRUE(List(frame).topLevelItem(0)->isSelected()) << "the fields must write somewhere";
    // Making slot 5 current and then clearing the selection leaves slot 5 remembered, so
    // SelectRememberedEntry selects it again.
    List(frame).setCurrentItem(&EntryOfSlot(frame, 5));
    List(frame).clearSelection();
    frame.SelectRememberedEntry();
    EXPECT_TRUE(EntryOfSlot(frame, 5).isSelected());
}
} // namespace

namespace {
// The postal codes in the nearby grid, in row order.
QStringList NearbyCodes(const TAdressFrame& frame)
{
    // Reads column TAdressForm::GridPlz of every row.
    QStringList codes;
    const QTableWidget& grid = *frame.Form().StringGridAdressen;
    for (int row = 0; row < grid.rowCount(); ++row)
        codes << grid.item(row, TAdressForm::GridPlz)->text();
    return codes;
}

// Unlike the fixture tests, this factory creates the directory, the map and the address book
// together, so the address book fills its nearby grid. Slot 4 is stored with 99084, so the sender
// starts in Erfurt.
TEST(AddressBookWithDirectory, TheNearbyGridListsTheDirectoryCompaniesAroundTheSelectedPostalCode)
{
    Store(4, "Plz", "99084");
    QWidget window;
    window.resize(1024, 768);
    AddressModuleFactory factory;
    factory.Init(&window, nullptr);
    for (int id : {TradeDirectoryFrameId, AddressMapFrameId, AddressBookFrameId})
        ASSERT_NE(factory.CreateFrame(id), nullptr) << id;
    auto& directory = *dynamic_cast<TBranchenbuchFrame*>(factory.FindFrame(TradeDirectoryFrameId));
    auto& map = *dynamic_cast<TAdressGeoFrame*>(factory.FindFrame(AddressMapFrameId));
    auto& frame = *dynamic_cast<TAdressFrame*>(factory.FindFrame(AddressBookFrameId));

    // Expected: the directory's entries, in its order, within the pixel rule of the map.
    auto expectedAround = [&](int code) {
        // Builds the expected list independently. The map turns each postal code into pixel
        // coordinates, Nearby::IsNear decides, and the directory's own entry order is kept.
        QStringList codes;
        const QPoint own(map.MapXOf(code), map.MapYOf(code));
        for (const MAdresse* entry : directory.GetEntryList())
            if (Nearby::IsNear(own, QPoint(map.MapXOf(entry->Plz.toInt()), map.MapYOf(entry->Plz.toInt()))))
                codes << entry->Plz;
        return codes;
    };
    const QStringList erfurt = NearbyCodes(frame);
    EXPECT_FALSE(erfurt.isEmpty());
    // A list that is non-empty but shorter than the directory shows that the filter really
    // excludes companies.
    EXPECT_LT(erfurt.size(), directory.GetEntryList().size());
    EXPECT_EQ(erfurt, expectedAround(99084));
    const QTableWidget& grid = *frame.Form().StringGridAdressen;
    EXPECT_FALSE(grid.item(0, TAdressForm::GridName1)->text().isEmpty());
    EXPECT_FALSE(grid.item(0, TAdressForm::GridOrt)->text().isEmpty());

    // Typing another postal code refills; text that is no postal code leaves the list.
    frame.Form().EditPLZ->setText(QStringLiteral("20095"));
    // Typing a code into EditPLZ refills the grid at once.
    const QStringList hamburg = NearbyCodes(frame);
    EXPECT_EQ(hamburg, expectedAround(20095));
    EXPECT_NE(hamburg, erfurt);
    // "20095 Hamburg" is not a valid postal code, so the grid keeps Hamburg's list.
    frame.Form().EditPLZ->setText(QStringLiteral("20095 Hamburg"));
    EXPECT_EQ(NearbyCodes(frame), hamburg);
}
} // namespace
