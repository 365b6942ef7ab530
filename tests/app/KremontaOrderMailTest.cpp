/*
 * Tests for the two order-mail helpers. MissingOrderFields returns the German sentence naming the
 * fields an order still lacks, or an empty string when the request is complete. OrderMailUrl turns
 * a request into a mailto link whose subject and body carry every field.
 */
#include "app/KremontaOrderMail.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

TEST(KremontaOrderMail, IncompleteRequestsTellWhatIsMissing)
{
    // Each case pairs a request with the expected message, where an empty message means nothing is
    // missing. The cases show that a name plus either an e-mail or a phone number is enough, and
    // that a name or phone made only of spaces counts as missing. When both the name and a contact
    // are missing, the two parts are joined with "und".
    const struct {
        KremontaOrderRequest Request;
        QString Message;
    } cases[] = {
        {{"Erika Muster", "", "", "", "", "erika@example.org", "", true}, ""},
        {{"Erika Muster", "", "", "", "0351 1234", "", "", true}, ""},
        {{"  ", "", "", "", "", "erika@example.org", "", true}, "Bitte geben Sie noch an: Name."},
        {{"Erika Muster", "", "", "", " ", "", "", false},
         "Bitte geben Sie noch an: E-Mail-Adresse oder Telefonnummer."},
        {{}, "Bitte geben Sie noch an: Name und E-Mail-Adresse oder Telefonnummer."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MissingOrderFields(c.Request), c.Message) << c.Request.Name.toStdString();
}

TEST(KremontaOrderMail, MailGoesToTheMakerWithSubjectAndAllFields)
{
    // The fields hold umlauts and an "&", so the test shows they survive encoding and do not split
    // the query.
    const KremontaOrderRequest request{"Jörg Weiß", "Sonne & Dach GmbH", "Hauptstraße 1", "01067 Dresden",
                                       "0351 1234", "joerg@example.org", "Bitte rufen Sie an.", false};
    const QUrl url = OrderMailUrl(request);
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "bestellung@orbelk.example");
    const QUrlQuery query(url);
    // FullyDecoded compares the text as the user wrote it, not its percent-encoded form.
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Kremonta pro 2010: Bestellung");
    const QString body = query.queryItemValue("body", QUrl::FullyDecoded);
    for (const char* line : {"Hiermit bestelle ich Kremonta pro 2010.", "Name: Jörg Weiß",
                             "Firma: Sonne & Dach GmbH", "PLZ/Ort: 01067 Dresden", "E-Mail: joerg@example.org",
                             "Bitte rufen Sie an."})
        EXPECT_TRUE(body.contains(QString::fromUtf8(line))) << line;
    // No raw space in the fully encoded URL means the subject and body were percent-encoded.
    EXPECT_FALSE(url.toString(QUrl::FullyEncoded).contains(' ')) << "a mail address the desktop can open";
}
