#pragma once
// Frame 4450, the map of Germany: the user's location (a postal code), a radius around it and the
// directory companies inside it, on the map and in a list sorted by distance or name. The postal
// code table that places every German postal code on the map lives here; the address book (6100)
// asks it for map positions. Location, radius and the show switches are kept in "AdressGeo".

#include "addresses/PostalCodeTable.h"
#include "common/StoredValues.h"
#include "shell/TBaseFrame.h"

#include <QImage>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class MAdresse;
class QPainter;
class QPoint;
class TAdressGeoForm;
class TBranchenbuchFrame;

class TAdressGeoFrame : public TBaseFrame {
    Q_OBJECT
public:
    static constexpr int DefaultStandortPlz = 99084;
    static constexpr int DefaultRadiusKm = 400;
    // Half the side of the square that counts as a click on a company, pixels (exclusive).
    static constexpr int HitTolerance = 5;

    explicit TAdressGeoFrame(QWidget* owner);
    ~TAdressGeoFrame() override;

    void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory) override;
    void BeforeDestroy() override;

    // The map position of a postal code 1 … 99999 (unknown codes: the nearest known within ±200,
    // else 0).
    int32_t MapXOf(int postalCode) const;
    int32_t MapYOf(int postalCode) const;

    int GetStandortPlz() const { return StandortPlz; }
    int GetRadiusKm() const { return RadiusKm; }
    const TAdressGeoForm& Form() const { return *Ui; }
    TAdressGeoForm& Form() { return *Ui; }

    // Draws the map with location, radius circle and companies as the paint box shows it.
    void PaintMap(QPainter& painter) const;

    // Handlers.
    void BitBtnDistanceOKClick();
    void SpeedButtonChangeRadiusClick();
    void TrackBarRadiusChange();
    void StringGridAdressenClick();
    void SortButtonClick(int sortKey);
    void PaintBox1MouseDown(const QPoint& position);
    void BitBtnAdressdialogClick();
    // The location typed in the address book: a whole number becomes StandortPlz and the radius
    // is applied; any other text gets the conversion message and the location stays.
    void ApplyEnteredLocation(const QString& postalCode);
    void InternetlinkClick();
    void BitBtnOnlineEintragClick();
    void ShowSwitchClick();
    void StringGridAdressenContextMenu(const QPoint& position);

    // The values of the section "AdressGeo", in the order they are read and written.
    static const std::array<Stored::Value<TAdressGeoFrame>, 5> StoredKeys;

protected:
    void FrameResize() override;

private:
    // Fills the program's address card with `entry` and shows it beside the map.
    void ShowAddressCard(MAdresse* entry);
    // The letter to `entry` from the sender of the address book (none without it), modal.
    void WriteLetterTo(MAdresse* entry);

    // The directory, created hidden when it does not exist yet; nullptr without a factory.
    TBranchenbuchFrame* Directory() const;
    MAdresse* CurrentEntry() const;
    void ShowLogo(const MAdresse* entry);
    void UpdateCaption();
    // Selects the grid row of `entry` without picking it.
    void SelectRowOf(const MAdresse* entry);
    void PanelMainResize();
    void ConnectControls();
    void LoadSettings();
    void SaveSettings();

    std::unique_ptr<TAdressGeoForm> Ui;
    bool Loaded = false;
    PostalCodeTable PostalCodes;
    QImage MapPicture;
    // Companies hit by the last click on the map, drawn in red until the map shows anew.
    QList<int> HitIds;
    // Set while the frame moves the grid's selection itself.
    bool SelectingRow = false;
    int StandortPlz = DefaultStandortPlz;
    int RadiusKm = DefaultRadiusKm;
};
