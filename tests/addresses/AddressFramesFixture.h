#pragma once
// The trade directory (4400), the map (4450) and the address book as the program creates them:
// a factory with the shared resources in a shown window. Tests replace the shipped directory by
// small fixtures placed around the map position of the location, so distances are known exactly.

#include "AddressFrameFactories.h"
#include "addresses/TAdressGeoFrame.h"
#include "addresses/TBranchenbuchFrame.h"
#include "common/CommaText.h"
#include "resources/TInterfaceFrame.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// A directory record with the given numbers and texts; the other columns are 0 or empty.
struct FixtureEntry {
    FixtureEntry(int id, int mapX, int mapY, const char* name1, const char* strasse = "", const char* plz = "",
                 const char* ort = "", int letterAllowed = 0, int branchen = 0)
        : Id(id), MapX(mapX), MapY(mapY), Name1(QString::fromUtf8(name1)), Strasse(QString::fromUtf8(strasse)),
          Plz(QString::fromUtf8(plz)), Ort(QString::fromUtf8(ort)), LetterAllowed(letterAllowed), Branchen(branchen)
    {
    }

    int Id = 0;
    int MapX = 0;
    int MapY = 0;
    QString Name1;
    QString Strasse;
    QString Plz;
    QString Ort;
    int LetterAllowed = 0;
    int Branchen = 0;
    int LogoId = 0;
    QString EMail;
    QString Internet;
    QString Name2;

    QString Record() const
    {
        const QStringList fields = {QString::number(Id), "0", QString::number(LogoId), "0", QString::number(LetterAllowed),
                                    QString::number(Branchen), "0", "0", QString::number(MapX), QString::number(MapY),
                                    Name1, Name2, "", Strasse, Plz, Ort, "030 0000", "030 0001", "", EMail, Internet,
                                    "", "", "", ""};
        return JoinCommaText(fields) + ",";
    }
};

class AddressFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        Resources.InitInterface();
        Window.resize(1366, 768);
        Window.show();
        Open();
    }

    // A new program run: the frames of an earlier one have stored their settings.
    void Open()
    {
        Factory.reset();
        Factory = std::make_unique<AddressModuleFactory>();
        Factory->Init(&Window, &Resources);
        Factory->ShowFrame(TradeDirectoryFrameId);
        Factory->ShowFrame(AddressMapFrameId);
        Directory = dynamic_cast<TBranchenbuchFrame*>(Factory->FindFrame(TradeDirectoryFrameId));
        Map = dynamic_cast<TAdressGeoFrame*>(Factory->FindFrame(AddressMapFrameId));
        ASSERT_NE(Directory, nullptr);
        ASSERT_NE(Map, nullptr);
    }

    // Replaces the directory by `entries`, positioned relative to the location's map point.
    void UseEntries(const std::vector<FixtureEntry>& entries)
    {
        QStringList records;
        for (FixtureEntry entry : entries) {
            entry.MapX += LocationX();
            entry.MapY += LocationY();
            records << entry.Record();
        }
        Directory->LoadRecords(records);
    }

    int LocationX() const { return Map->MapXOf(Map->GetStandortPlz()); }
    int LocationY() const { return Map->MapYOf(Map->GetStandortPlz()); }

    QList<int> Ids() const
    {
        QList<int> ids;
        for (const MAdresse* entry : Directory->GetEntryList())
            ids << entry->ID;
        return ids;
    }

    const MAdresse& Entry(int id) const
    {
        for (const MAdresse* entry : Directory->GetEntryList())
            if (entry->ID == id)
                return *entry;
        throw std::runtime_error("no such entry");
    }

    TInterfaceFrame Resources;
    QWidget Window;
    std::unique_ptr<AddressModuleFactory> Factory;
    TBranchenbuchFrame* Directory = nullptr;
    TAdressGeoFrame* Map = nullptr;
};
