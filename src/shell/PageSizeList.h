#pragma once
// The page-size list of a hand-out's settings (house module, slides): the family's eight entries
// with the separator line in its place, so stored indexes keep their meaning.

#include "common/PageFormats.h"
#include "common/StoredValues.h"

#include <array>

class QComboBox;

// Refills the list for `family`, keeping the selected index.
void FillPageSizeList(QComboBox* list, MPageFamily family);
// Selects a stored index; the separator selects the base sheet, an index outside the list
// nothing, which the page size treats as the base sheet.
void SelectPageSizeEntry(QComboBox* list, int index);

// The two stored rows of a page-size choice, alike in every frame that prints: the family
// ("Seitenformattyp", read first because the list depends on it, never written) and the index
// into its list ("Seitenformat"). The owner names its family field, its list refill, its
// selection step and its list's current index.
template <class Owner, MPageFamily Owner::*Family, void (Owner::*Refill)(), void (Owner::*Select)(int),
          int (Owner::*Index)() const>
constexpr std::array<Stored::Value<Owner>, 2> PageSizeRows()
{
    return {{
        {"Seitenformattyp",
         Stored::Accessor<Owner, QString>{
             [](const Owner& owner) {
                 return owner.*Family == MPageFamily::NorthAmerican ? PageFamilyNorthAmerican : PageFamilyEuropean;
             },
             [](Owner& owner, QString name) {
                 owner.*Family = PageFamilyOf(name);
                 (owner.*Refill)();
             }},
         PageFamilyEuropeanName, Stored::Direction::LoadOnly},
        {"Seitenformat",
         Stored::Accessor<Owner, int>{[](const Owner& owner) { return (owner.*Index)(); },
                                      [](Owner& owner, int index) { (owner.*Select)(index); }},
         PageSizeBaseSheetIndex},
    }};
}
