#pragma once
// One address: a company of the trade directory, an entry of the own address book, the sender
// or the recipient of a letter. A plain record; a new one has all numbers 0, both flags false and
// all texts empty. The numeric columns of a directory record (see DirectoryRecord.h) land in
// ID … Column7, MapX and MapY.

#include <QString>
#include <cstdint>

class MAdresse {
public:
    int32_t ID = 0;           // record number of a directory entry
    bool Marked = false;      // the entry picked in the map frame's list
    bool InRadius = false;    // within the chosen radius around the user's location
    int32_t Distance = 0;     // km from the user's location
    int32_t MapX = 0;         // position on the map picture, pixels
    int32_t MapY = 0;
    QString Name1;            // company or person
    QString Name2;            // contact person or addition
    QString Name3;
    QString Strasse;
    QString Plz;              // five digits, kept as text
    QString Ort;
    QString Tel;
    QString Fax;
    QString Mobil;
    QString EMail;
    QString Internet;
    QString EMail2;
    QString Internet2;
    QString Bemerkung1;
    QString Bemerkung2;
    QString Bemerkung3;
    QString Bemerkung4;
    int32_t Reserved = 0;       // always 0
    int32_t LogoId = 0;         // company logo number, 0 = none
    int32_t Column3 = 0;        // stored only
    int32_t LetterAllowed = 0;  // > 0: a letter to this company is offered
    int32_t Branchen = 0;       // trade categories 1 … 12 in bits 0 … 11
    int32_t RelatedFrameId = 0;
    int32_t Column7 = 0;        // stored only

    // Every field of `other`, texts by value.
    void CopyFrom(const MAdresse& other);

    bool HasCategory1() const { return HasCategory(1); }
    bool HasCategory2() const { return HasCategory(2); }
    bool HasCategory3() const { return HasCategory(3); }
    bool HasCategory4() const { return HasCategory(4); }
    bool HasCategory5() const { return HasCategory(5); }
    bool HasCategory6() const { return HasCategory(6); }
    bool HasCategory7() const { return HasCategory(7); }
    bool HasCategory8() const { return HasCategory(8); }
    bool HasCategory9() const { return HasCategory(9); }
    bool HasCategory10() const { return HasCategory(10); }
    bool HasCategory11() const { return HasCategory(11); }
    bool HasCategory12() const { return HasCategory(12); }
    // Category 1 … 12 (bit 0 … 11 of Branchen); false outside that range.
    bool HasCategory(int category) const;
};
