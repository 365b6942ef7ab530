/*
 * Tests the shared helpers: German month names, tab selection, the Windows version name table,
 * reading a locale number from a line edit, and OpenUrl. OpenUrlTest replaces the shell's URL
 * opener with a recorder for each test and restores the previous opener afterwards, so no browser
 * or mail program starts; the recorder can be told to fail or to throw. Messages shown to the user
 * are read back through TestDialogs.
 */
#include "ScopedLocale.h"
#include "support/TestDialogs.h"

#include "common/CommonFunctions.h"
#include "platform/MShell.h"

#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QUrl>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(MonthName, GermanNamesForOneToTwelve)
{
    const QStringList expected = {"Month",  "Januar",    "Februar", "März",     "April",
                                  "Mai",    "Juni",      "Juli",    "August",   "September",
                                  "Oktober", "November", "Dezember", "Month"};
    // Indexes 0 and 13 lie outside one to twelve and give the placeholder "Month", as does -1
    // below.
    for (int month = 0; month <= 13; ++month)
        EXPECT_EQ(MonthName(month), expected.at(month)) << month;
    EXPECT_EQ(MonthName(-1), QStringLiteral("Month"));
}

TEST(SelectPage, SelectsOnlyExistingPages)
{
    // SelectPage returns 0 when the page was selected and 1 otherwise; a null tab widget counts as
    // failure.
    EXPECT_EQ(SelectPage(nullptr, 0), 1);

    QTabWidget pages;
    for (const char* title : {"Rechteck", "Trapez", "L-Form"})
        pages.addTab(new QWidget, QString::fromLatin1(title));
    EXPECT_EQ(SelectPage(&pages, 2), 0);
    EXPECT_EQ(pages.currentIndex(), 2);
    EXPECT_EQ(SelectPage(&pages, -1), 1);
    // Index 3 is one past the last page: refused, and the current page stays at 2.
    EXPECT_EQ(SelectPage(&pages, 3), 1);
    EXPECT_EQ(pages.currentIndex(), 2);
    EXPECT_EQ(SelectPage(&pages, 0), 0);
    EXPECT_EQ(pages.currentIndex(), 0);
}

TEST(WindowsVersionName, EveryRowOfTheTableAndTheUnknowns)
{
    using MShell::PlatformOther;
    using MShell::PlatformWin32NT;
    using MShell::PlatformWin32Windows;
    struct Case {
        int platform, major, minor;
        const char* name;
    };
    // Each row pins one platform/major/minor triple; neighbours not in the table, such as NT 3.50
    // or 4.10, give "Unbekannte Version", and both 6.2 and 6.3 give the bare "Windows".
    const Case cases[] = {
        {PlatformWin32Windows, 4, 0, "Windows 95"},
        {PlatformWin32Windows, 4, 10, "Windows 98"},
        {PlatformWin32Windows, 4, 90, "Windows Me"},
        {PlatformWin32Windows, 4, 1, "Unbekannte Version"},
        {PlatformWin32Windows, 5, 0, "Unbekannte Version"},
        {PlatformWin32NT, 3, 51, "Windows NT 3.51"},
        {PlatformWin32NT, 3, 50, "Unbekannte Version"},
        {PlatformWin32NT, 4, 0, "Windows NT 4"},
        {PlatformWin32NT, 4, 10, "Unbekannte Version"},
        {PlatformWin32NT, 5, 0, "Windows 2000"},
        {PlatformWin32NT, 5, 1, "Windows XP"},
        {PlatformWin32NT, 5, 2, "Windows .NET Server"},
        {PlatformWin32NT, 5, 3, "Unbekannte Version"},
        {PlatformWin32NT, 6, 0, "Windows Vista"},
        {PlatformWin32NT, 6, 1, "Windows 7"},
        {PlatformWin32NT, 6, 2, "Windows"},
        {PlatformWin32NT, 6, 3, "Windows"},
        {PlatformWin32NT, 10, 0, "Unbekannte Version"},
        {PlatformOther, 6, 1, "Unbekannte Version"},
        {PlatformOther, -1, -1, "Unbekannte Version"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowsVersionName(c.platform, c.major, c.minor), QString::fromLatin1(c.name))
            << c.platform << " " << c.major << "." << c.minor;
}

TEST(WindowsVersionName, RunningSystemGoesThroughTheSameTable)
{
    const MShell::OsVersion running = MShell::RunningOsVersion();
    // The no-argument form reads the running system's version and feeds it through the same table.
    EXPECT_EQ(WindowsVersionName(),
              WindowsVersionName(running.PlatformId, running.MajorVersion, running.MinorVersion));
#ifndef Q_OS_WIN
    // Off Windows the running platform matches no row of the table.
    EXPECT_EQ(WindowsVersionName(), QStringLiteral("Unbekannte Version"));
#endif
}

TEST(EditToFloat, LocaleNumberOrZero)
{
    ScopedLocale german(German());
    QLineEdit edit;
    // Under the German locale the comma is the decimal sign and surrounding spaces are allowed,
    // while letters, empty text or a thousands dot give 0.
    const std::pair<const char*, double> cases[] = {
        {"12,5", 12.5}, {" -0,75 ", -0.75}, {"abc", 0.0}, {"", 0.0}, {"1.234,5", 0.0}, {"7", 7.0},
    };
    for (const auto& [text, expected] : cases) {
        edit.setText(QString::fromUtf8(text));
        EXPECT_DOUBLE_EQ(EditToFloat(&edit), expected) << text;
    }
    EXPECT_EQ(EditToFloat(nullptr), 0.0);
}

class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every call is recorded before its outcome is decided, so even a throwing call leaves its
        // URL in Opened.
        m_previous = MShell::ReplaceUrlOpener([this](const QUrl& url) {
            Opened.append(url);
            if (Throws)
                throw std::runtime_error("shell gone");
            return Succeeds;
        });
    }
    // Restores the opener saved in SetUp, so later tests see the real one again.
    void TearDown() override { MShell::ReplaceUrlOpener(m_previous); }

    // Fields each test sets to steer the recording opener.
    QList<QUrl> Opened;
    bool Succeeds = true;
    bool Throws = false;

    static QStringList Messages() { return TestDialogs().MessageTexts(); }

private:
    MShell::UrlOpener m_previous;
};

TEST_F(OpenUrlTest, OpensAddressesWithoutAMessage)
{
    struct Case {
        const char* address;
        QUrl expected;
    };
    const Case cases[] = {
        {"https://www.orbelk.example/tavrino/faq.php", QUrl("https://www.orbelk.example/tavrino/faq.php")},
        {"mailto:info@orbelk.example", QUrl("mailto:info@orbelk.example")},
        {"  http://www.solar.example  ", QUrl("http://www.solar.example")},
        {"www.solar.example", QUrl("https://www.solar.example")},
        {"/tmp/Tavrino/Brief2011_1.pdf", QUrl::fromLocalFile("/tmp/Tavrino/Brief2011_1.pdf")},
        {"Calc.exe", QUrl::fromLocalFile(QDir::current().absoluteFilePath("Calc.exe"))},
        {"", QUrl("https://www.orbelk.example/")},
        {"   ", QUrl("https://www.orbelk.example/")},
    };
    for (const Case& c : cases) {
        Opened.clear();
        EXPECT_TRUE(OpenUrl(QString::fromUtf8(c.address))) << c.address;
        ASSERT_EQ(Opened.size(), 1) << c.address;
        EXPECT_EQ(Opened.front(), c.expected) << c.address;
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(OpenUrlTest, WindowsDrivePathIsAFileNotAScheme)
{
    // The drive letter must not be read as a URL scheme "C".
    EXPECT_TRUE(OpenUrl(QStringLiteral("C:\\Programme\\Tavrino\\Hilfe.pdf")));
    ASSERT_EQ(Opened.size(), 1);
    EXPECT_TRUE(Opened.front().isLocalFile());
}

TEST_F(OpenUrlTest, FailureShowsTheMessage)
{
    Succeeds = false;
    // The opener reports failure, so OpenUrl returns false and shows one error message.
    EXPECT_FALSE(OpenUrl(QStringLiteral("https://www.orbelk.example/"), nullptr));
    ASSERT_EQ(TestDialogs().Messages.size(), 1u);
    EXPECT_EQ(TestDialogs().Messages[0].text,
              QStringLiteral("Fehler beim Ausführen der Internet-Verknüpfung!"));
    EXPECT_EQ(TestDialogs().Messages[0].kind, MDialogs::MessageKind::Error);
}

TEST_F(OpenUrlTest, ExceptionsAreSwallowedAndReportedAsFailure)
{
    Throws = true;
    bool opened = true;
    EXPECT_NO_THROW(opened = OpenUrl(QStringLiteral("https://www.orbelk.example/")));
    EXPECT_FALSE(opened);
    // The opener was reached once; its exception was caught inside OpenUrl and turned into the
    // usual failure message.
    EXPECT_EQ(Opened.size(), 1);
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Fehler beim Ausführen der Internet-Verknüpfung!")});
}

TEST_F(OpenUrlTest, InvalidAddressIsNotHandedToTheShell)
{
    // The unclosed bracket makes the URL invalid, so OpenUrl fails before the opener is called.
    EXPECT_FALSE(OpenUrl(QStringLiteral("http://[::1")));
    EXPECT_TRUE(Opened.isEmpty());
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Fehler beim Ausführen der Internet-Verknüpfung!")});
}
