/*
 * Builds the records of a solar company directory, and of a small test directory, from fixed
 * tables, one comma-separated line per company. Each record takes the firm's name and web host
 * either from its own entry or from the logo library, checks its postcode and town against the
 * postal-code table and places it on the map picture through the given projection. Telephone, fax
 * and mail then follow fixed patterns. Every problem throws a GeneratorError with a German
 * message, so the first faulty company ends the call. DirectoryRecords also requires the companies
 * together to cover every region.
 */
#include "Companies.h"

#include "GeneratorError.h"
#include "Regions.h"

#include "common/CommaText.h"
#include "resources/SolarCompanies.h"

#include <QSet>
#include <QUrl>

namespace {
// Trade categories as the directory numbers them; category n is bit n − 1.
enum Category : int {
    // Values are added up in Company::Branchen, so a company can belong to several categories.
    Solarstrom = 1 << 0,
    Solarwaerme = 1 << 1,
    Modulhersteller = 1 << 2,
    Wechselrichterhersteller = 1 << 3,
    Installation = 1 << 4,
    Planung = 1 << 5,
    Finanzierung = 1 << 6,
    Versicherung = 1 << 7,
    Versicherung2 = 1 << 8,
    Schulung = 1 << 9,
    Software = 1 << 10,
};
// Solar power, installation and planning together, the combination most entries use.
constexpr int Installer = Solarstrom | Installation | Planung;

struct Company {
    int LogoNumber;       // 0 = none; otherwise name and web address come from the logo list
    const char* Name1;    // nullptr with a logo
    const char* Domain;   // nullptr with a logo: the logo list's host
    // A second name line, either a person or empty; written as the second text field.
    const char* Name2;
    const char* Strasse;
    // Kept as text so leading zeros survive, e.g. "01067"; CodeOf looks it up as a number.
    const char* Plz;
    const char* Ort;
    const char* AreaCode;
    int Extension;        // the telephone reads "<area> 0000-<extension>", the fax one higher
    // Sum of Category bits, e.g. Installer | Solarwaerme = 1 + 16 + 32 + 2 = 51.
    int Branchen;
    // Written as 1 or 0 into the fifth number of the record.
    bool Letter;
    const char* Bemerkung;
};

// clang-format off
constexpr Company Companies[] = {
    {0, "Sonnenstrom Havelland GmbH", "sonnenstrom-havelland", "Frau Kerstin Lüdtke", "Am Havelufer 12", "14467", "Potsdam", "0331", 1201, Installer | Solarwaerme, true, "Beratung auch samstags"},
    {3, nullptr, nullptr, "", "Lindenallee 7", "10117", "Berlin", "030", 1102, Installer | Finanzierung, true, ""},
    {0, "Spreewatt Energieplanung GmbH", "spreewatt", "Herr Tobias Krenz", "Gartenstraße 44", "13353", "Berlin", "030", 1410, Planung | Software | Schulung, false, "Ertragsgutachten und Schulungen"},
    {0, "Lausitzer Sonnendach eG", "lausitzer-sonnendach", "", "Am Mühlgraben 3", "03046", "Cottbus", "0355", 1733, Installer | Finanzierung, false, "Bürgersolaranlagen"},
    {0, "Barnimer Solarwerkstatt GmbH", "barnimer-solarwerkstatt", "", "Waldring 21", "16225", "Eberswalde", "03334", 1850, Installer | Solarwaerme, false, ""},
    {148, nullptr, nullptr, "Herr Jan Oltmanns", "Hafenkante 9", "28195", "Bremen", "0421", 1320, Installer, true, ""},
    {0, "Seestern Windsolar GmbH", "seestern-windsolar", "", "Deichweg 15", "27568", "Bremerhaven", "0471", 1044, Solarstrom | Planung | Versicherung, false, ""},
    {31, nullptr, nullptr, "", "Speicherstraße 28", "20095", "Hamburg", "040", 1515, Installer | Wechselrichterhersteller, true, ""},
    {0, "Elbdach Sonnentechnik GmbH", "elbdach-sonnentechnik", "Frau Anke Petersen", "Fischersteig 5", "22765", "Hamburg", "040", 1630, Installer | Solarwaerme, false, "Montage auf Gründerzeitdächern"},
    {0, "Mainlicht Solarfinanz AG", "mainlicht-solarfinanz", "", "Kornblumenweg 2", "60311", "Frankfurt am Main", "069", 1288, Finanzierung | Versicherung | Versicherung2, false, "Finanzierung und Versicherung von PV-Anlagen"},
    {189, nullptr, nullptr, "Herr Matthias Vogt", "Feldbergstraße 31", "35390", "Gießen", "0641", 1906, Installer, true, ""},
    {0, "Nordhessen Sonnenkraft GmbH", "nordhessen-sonnenkraft", "", "Fuldablick 18", "34117", "Kassel", "0561", 1377, Installer | Solarwaerme, false, ""},
    {0, "Warnowsonne Energietechnik GmbH", "warnowsonne", "", "Kranweg 4", "18055", "Rostock", "0381", 1462, Installer, true, ""},
    {0, "Schweriner Seesolar GmbH", "schweriner-seesolar", "Frau Dörte Lange", "Uferpromenade 27", "19053", "Schwerin", "0385", 1529, Installer | Solarwaerme, false, ""},
    {0, "Boddenstrom Photovoltaik KG", "boddenstrom", "", "Dünenstraße 8", "17489", "Greifswald", "03834", 1690, Solarstrom | Installation, false, "Service für Inselbetriebe"},
    {117, nullptr, nullptr, "", "Leinepark 11", "30159", "Hannover", "0511", 1211, Installer | Wechselrichterhersteller | Software, true, ""},
    {0, "Huntesonne Haustechnik GmbH", "huntesonne", "Herr Enno Gerdes", "Moorweg 33", "26122", "Oldenburg", "0441", 1855, Installer | Solarwaerme, false, ""},
    {0, "Löwenstadt Solartechnik GmbH", "loewenstadt-solar", "", "Okerstraße 19", "38100", "Braunschweig", "0531", 1934, Installer, false, ""},
    {135, nullptr, nullptr, "", "Heidekamp 6", "49074", "Osnabrück", "0541", 1148, Installer | Finanzierung, false, ""},
    {94, nullptr, nullptr, "Frau Nicole Brings", "Domblick 22", "50667", "Köln", "0221", 1605, Installer | Modulhersteller, true, ""},
    {0, "Westfalensonne Energie GmbH", "westfalensonne", "", "Zechenring 14", "44137", "Dortmund", "0231", 1772, Installer | Schulung, false, "Schulungen für Handwerksbetriebe"},
    {0, "Prinzipalmarkt Solarplanung GmbH", "pm-solarplanung", "", "Aaseeweg 9", "48143", "Münster", "0251", 1389, Planung | Software, false, ""},
    {156, nullptr, nullptr, "Herr Lars Krüger", "Teutoburger Straße 40", "33602", "Bielefeld", "0521", 1493, Installer, false, ""},
    {0, "Rheinhessen Solarbau GmbH", "rheinhessen-solarbau", "", "Weinbergstraße 3", "55116", "Mainz", "06131", 1267, Installer | Solarwaerme, true, ""},
    {0, "Moselstrahl Energie GmbH", "moselstrahl", "", "Römerufer 17", "54290", "Trier", "0651", 1322, Installer, false, ""},
    {0, "Saarsonne Elektrotechnik GmbH", "saarsonne", "Frau Petra Schmitt", "Hüttenweg 25", "66111", "Saarbrücken", "0681", 1578, Installer | Wechselrichterhersteller, false, ""},
    {0, "Vaubanlicht Solar GmbH", "vaubanlicht", "", "Festungsgraben 2", "66740", "Saarlouis", "06831", 1811, Installer, false, ""},
    {52, nullptr, nullptr, "", "Elbterrassen 8", "01067", "Dresden", "0351", 1127, Installer | Solarwaerme, true, ""},
    {0, "Messestadt Solarkontor GmbH", "solarkontor-leipzig", "Herr Uwe Brandt", "Auenwaldstraße 36", "04109", "Leipzig", "0341", 1646, Planung | Finanzierung, false, "Projektplanung für Gewerbedächer"},
    {0, "Erzgebirgs-Sonne Technik GmbH", "erzgebirgs-sonne", "", "Schlossteichweg 13", "09111", "Chemnitz", "0371", 1290, Installer | Modulhersteller, false, ""},
    {0, "Börde Sonnenkraft GmbH", "boerde-sonnenkraft", "", "Domplatzweg 7", "39104", "Magdeburg", "0391", 1433, Installer, true, ""},
    {177, nullptr, nullptr, "", "Saaleufer 20", "06108", "Halle", "0345", 1574, Installer | Solarwaerme, false, ""},
    {0, "Förde Solartechnik GmbH", "foerde-solartechnik", "", "Kaistraße 30", "24103", "Kiel", "0431", 1119, Installer | Versicherung, false, ""},
    {0, "Holstentor Energie KG", "holstentor-energie", "Frau Maren Jensen", "Traveweg 16", "23552", "Lübeck", "0451", 1204, Installer | Solarwaerme, true, ""},
    {0, "Nordseelicht Solar GmbH", "nordseelicht", "", "Deichgrafenweg 4", "25813", "Husum", "04841", 1366, Solarstrom | Installation, false, "Anlagen für Landwirtschaft"},
    {7, nullptr, nullptr, "", "Domstufen 9", "99084", "Erfurt", "0361", 1422, Installer | Software, true, ""},
    {0, "Saalesonne Optik & Solar GmbH", "saalesonne", "", "Lichtweg 12", "07743", "Jena", "03641", 1599, Modulhersteller | Schulung, false, "Forschungsnahe Fertigung"},
    {86, nullptr, nullptr, "Herr Korbinian Huber", "Bergwiesenweg 5", "80331", "München", "089", 1731, Installer | Solarwaerme, true, ""},
    {0, "Frankenlicht Solartechnik GmbH", "frankenlicht", "", "Pegnitzufer 23", "90402", "Nürnberg", "0911", 1282, Installer, false, ""},
    {0, "Fuggerstadt Sonnenenergie GmbH", "fuggerstadt-sonne", "", "Lechauenweg 10", "86150", "Augsburg", "0821", 1459, Installer | Finanzierung, false, ""},
    {0, "Donauwatt Energiesysteme GmbH", "donauwatt", "", "Steinerne Zeile 4", "93047", "Regensburg", "0941", 1618, Wechselrichterhersteller | Software, false, "Speicherlösungen"},
    {12, nullptr, nullptr, "", "Residenzgarten 14", "97070", "Würzburg", "0931", 1347, Installer | Solarwaerme, false, ""},
    {63, nullptr, nullptr, "Frau Sabine Kolb", "Neckarhalde 26", "70173", "Stuttgart", "0711", 1265, Installer | Modulhersteller, true, ""},
    {0, "Breisgau Sonnenhof GmbH", "breisgau-sonnenhof", "", "Rebenweg 8", "79098", "Freiburg im Breisgau", "0761", 1588, Installer | Solarwaerme | Schulung, false, "Zertifizierter Fachbetrieb"},
    {0, "Fächerstadt Solar GmbH", "faecherstadt-solar", "", "Schlossgarten 19", "76133", "Karlsruhe", "0721", 1491, Installer | Planung, false, ""},
};

struct TestCompany {
    const char* Name1;
    const char* Plz;
    const char* Ort;
};
// Entries of the separate test directory; each needs only a postcode and town the table knows.
constexpr TestCompany TestCompanies[] = {
    {"Testfirma 1", "99084", "Erfurt"},
    {"Testfirma 2", "10117", "Berlin"},
    {"Testfirma 3", "80331", "München"},
};
// clang-format on

constexpr int DirectorySize = 45;

// The table strings hold umlauts as UTF-8 literals, so they are converted with fromUtf8.
QString Text(const char* text) { return QString::fromUtf8(text); }

// Looks the postcode up by its numeric value, so "01067" finds key 1067, and requires five
// characters, so a shortened "1067" is refused although it hits the same key. The town must equal
// one of the code's places or be its first words: "Halle" matches a place "Halle (Saale)" but not
// "Hallenberg".
const PostalCode& CodeOf(const QMap<int, PostalCode>& codes, const QString& plz, const QString& ort)
{
    const auto found = codes.constFind(plz.toInt());
    if (plz.size() != 5 || found == codes.cend())
        throw GeneratorError(QStringLiteral("Firma in '%1 %2': Postleitzahl nicht in der Tabelle").arg(plz, ort));
    for (const QString& place : found->Places)
        if (place == ort || place.startsWith(ort + QLatin1Char(' ')))
            return *found;
    // The message lists the places the code does belong to.
    throw GeneratorError(QStringLiteral("Postleitzahl %1 gehört nicht zu %2 (%3)")
                             .arg(plz, ort, found->Places.join(QStringLiteral(", "))));
}

void RequireExampleDomain(const QString& address)
{
    const QString host = address.contains(QLatin1Char('@')) ? address.section(QLatin1Char('@'), 1)
                                                            : QUrl::fromUserInput(address).host();
    if (!host.endsWith(QLatin1String(".example")))
        throw GeneratorError(QStringLiteral("'%1' liegt nicht auf der Domain .example").arg(address));
}

struct Identity {
    QString Name1;
    QString Host; // "www.name.example"
};

Identity IdentityOf(const Company& company)
{
    if (company.LogoNumber == 0) {
        if (!company.Name1 || !company.Domain)
            throw GeneratorError(QStringLiteral("Firma ohne Logo braucht Name und Domain"));
        return {Text(company.Name1), QStringLiteral("www.%1.example").arg(Text(company.Domain))};
    }
    const SolarCompany* logo = FindSolarCompany(company.LogoNumber);
    if (!logo || company.Name1 || company.Domain)
        throw GeneratorError(QStringLiteral("Logo %1: nicht in der Bildbibliothek oder Name doppelt angegeben")
                                 .arg(company.LogoNumber));
    return {Text(logo->Name), QUrl(Text(logo->WebAddress)).host()};
}

// Numbers unquoted, texts quoted, a comma after the last field.
QString Record(const QList<int>& numbers, const QStringList& texts)
{
    QStringList fields;
    for (int number : numbers)
        fields.append(QString::number(number));
    for (const QString& text : texts)
        fields.append(QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'));
    // The closing comma makes a split yield an empty 26th field after the 25 real ones.
    return fields.join(QLatin1Char(',')) + QLatin1Char(',');
}

QString RecordOf(int id, const Company& company, const QMap<int, PostalCode>& codes, const MapProjection& projection)
{
    const Identity identity = IdentityOf(company);
    const QString plz = Text(company.Plz), ort = Text(company.Ort);
    const QPoint pixel = PicturePixel(CodeOf(codes, plz, ort), projection);
    const QString host = identity.Host;
    const QString mail = QStringLiteral("info@") + host.mid(host.startsWith(QLatin1String("www.")) ? 4 : 0);
    RequireExampleDomain(mail);
    RequireExampleDomain(host);
    const QString area = Text(company.AreaCode);
    // Area "0331" and extension 1201 give "0331 0000-1201"; the fax gets 1202.
    const QString tel = QStringLiteral("%1 0000-%2").arg(area).arg(company.Extension);
    const QString fax = QStringLiteral("%1 0000-%2").arg(area).arg(company.Extension + 1);
    // Accepts 1 to 4095: at least one category bit and none above the twelfth.
    if (company.Branchen <= 0 || company.Branchen >= (1 << 12))
        throw GeneratorError(QStringLiteral("%1: Branchen %2 ungültig").arg(identity.Name1).arg(company.Branchen));
    // Ten numbers and fifteen texts make the 25 fields; the last two numbers are the map pixel,
    // and the zeros and empty texts fill fields this generator leaves unset.
    return Record({id, 0, company.LogoNumber, 0, company.Letter ? 1 : 0, company.Branchen, 0, 0, pixel.x(), pixel.y()},
                  {identity.Name1, Text(company.Name2), QString(), Text(company.Strasse), plz, ort, tel, fax, QString(),
                   mail, host, QString(), QString(), Text(company.Bemerkung), QString()});
}

// Splits the finished line again with SplitCommaText, so a text whose quoting shifts the fields is
// caught here.
void RequireWellFormed(const QString& record)
{
    // The program parses 25 fields and an empty one after the closing comma.
    if (SplitCommaText(record).size() != 26)
        throw GeneratorError(QStringLiteral("Datensatz hat nicht 25 Felder: %1").arg(record));
}
} // namespace

// Numbers the companies 1 to 45 in table order. After the loop, the set of regions reached must
// have exactly RegionCount members, so that every region has at least one company.
QStringList DirectoryRecords(const QMap<int, PostalCode>& codes, const MapProjection& projection)
{
    // Adding or removing a company also needs DirectorySize changed, or the build fails.
    static_assert(std::size(Companies) == DirectorySize, "the directory holds 45 companies");
    QStringList records;
    QSet<int> regions;
    int id = 0;
    for (const Company& company : Companies) {
        records.append(RecordOf(++id, company, codes, projection));
        RequireWellFormed(records.last());
        // The lookup cannot miss here, because CodeOf inside RecordOf already found this code; the
        // set keeps each region once.
        regions.insert(codes.value(QString::fromUtf8(company.Plz).toInt()).Region);
    }
    if (regions.size() != RegionCount)
        throw GeneratorError(QStringLiteral("Das Branchenbuch deckt nur %1 Länder ab").arg(regions.size()));
    return records;
}

// Test records count from 1 on their own, carry only the Solarstrom category and fixed placeholder
// texts, and skip the logo, domain and region checks.
QStringList TestDirectoryRecords(const QMap<int, PostalCode>& codes, const MapProjection& projection)
{
    QStringList records;
    int id = 0;
    for (const TestCompany& test : TestCompanies) {
        const QString plz = Text(test.Plz), ort = Text(test.Ort);
        const QPoint pixel = PicturePixel(CodeOf(codes, plz, ort), projection);
        // Incremented before use, so the first test record gets id 1, "Teststraße 1" and telephone
        // 0000 0000-0001.
        ++id;
        records.append(Record({id, 0, 0, 0, 0, Solarstrom, 0, 0, pixel.x(), pixel.y()},
                              {Text(test.Name1), QStringLiteral("Testdatensatz"), QString(), QStringLiteral("Teststraße %1").arg(id),
                               plz, ort, QStringLiteral("0000 0000-000%1").arg(id), QString(), QString(),
                               QStringLiteral("test%1@testfirma.example").arg(id), QStringLiteral("www.testfirma.example"),
                               QString(), QString(), QStringLiteral("Nur zum Testen"), QString()}));
        RequireWellFormed(records.last());
    }
    return records;
}
