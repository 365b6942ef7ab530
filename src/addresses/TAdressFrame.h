#pragma once
// Frame 6100, the own address book: eight addresses kept in the settings sections "Adress\0" …
// "Adress\7", one of which (the selected one, stored as "AbsenderID" in "Adress") is the sender
// of letters. The list shows the eight entries; the tab "Adresse bearbeiten" edits the selected
// one (changes go into the list at once and into the store when the frame is destroyed); the
// tab "Firmen in Ihrer Umgebung" lists the directory companies near its postal code, using the
// trade directory (4400) and the map (4450) when they exist.

#include "addresses/MAdresse.h"
#include "common/StoredValues.h"
#include "shell/TBaseFrame.h"

#include <QString>
#include <array>
#include <memory>

class QLineEdit;
class QTreeWidgetItem;
class TAdressForm;
class TAdressGeoFrame;
class TBranchenbuchFrame;

class TAdressFrame : public TBaseFrame {
    Q_OBJECT
public:
    static constexpr int SlotCount = 8;
    // The slot a fresh account uses as sender.
    static constexpr int DefaultSenderSlot = 4;
    // The caption of an entry without any name.
    static constexpr const char* EmptyCaption = " -leer- ";

    explicit TAdressFrame(QWidget* owner);
    ~TAdressFrame() override;

    void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory) override;
    void BeforeDestroy() override;

    // Fills and returns the owned sender address: from the selected entry, or from the edit
    // fields when none is selected. Fields other than names, address, Tel, Fax, EMail and
    // Internet keep earlier values.
    MAdresse* GetSenderAddress();
    // The text of EditPLZ.
    QString EnteredPostalCode() const;
    // Selects the sender entry (the first entry when the remembered one does not exist).
    void SelectRememberedEntry();

    // Handlers.
    void ListViewAdressenSelectItem(QTreeWidgetItem* item);
    // Refills the nearby companies for the selected entry.
    void ListViewAdressenChange();
    void ListViewAdressenColumnClick(int column);
    // < 0, 0, > 0 as `left` sorts before, with or after `right` under the current sort column.
    int ListViewAdressenCompare(const QTreeWidgetItem& left, const QTreeWidgetItem& right) const;
    void SpeedButtonEmail1Click();
    void SpeedButtonEmail2Click();
    void SpeedButtonInternet1Click();
    void SpeedButton1Click();

    // State other parts and the tests read.
    TAdressForm& Form() const { return *Ui; }
    int SenderSlot() const { return SenderIndex; }
    bool SortsDescending() const { return SortDescending; }

    // The sixteen values of a slot section, bound to the address fields, in store order.
    static const std::array<Stored::Value<MAdresse>, 16> SlotValues;
    // The slot section's name, "Adress\" followed by the slot number.
    static QString SlotSection(int slot);

private:
    void ConnectControls();
    void LoadAddressBook();
    void SaveAddressBook();
    void AppendEntry(int slot, const MAdresse& address);
    // The entry edits write to: the selected one, else the sender entry; nullptr for none.
    QTreeWidgetItem* EditTarget() const;
    void WriteEditIntoEntry(int field, const QString& text);
    void FillEditFields(const QTreeWidgetItem& item);
    void MarkSender(QTreeWidgetItem* item);

    std::unique_ptr<TAdressForm> Ui;
    bool Loaded = false;
    int SenderIndex = -1;
    bool SortDescending = false;
    int SortColumn = 0;
    TBranchenbuchFrame* DirectoryFrame = nullptr;
    TAdressGeoFrame* MapFrame = nullptr;
    QTreeWidgetItem* SenderItem = nullptr;
    std::unique_ptr<MAdresse> SenderAddress;
};
