/*
 * Checks that the scripted dialogs record each shown message and each suggested save path, and
 * answer colour and modal requests from queued answers taken in order. An answer of nullopt, or an
 * empty queue, acts as Cancel.
 */
#include "support/TestDialogs.h"

#include <QDialog>
#include <gtest/gtest.h>

TEST(MScriptedDialogs, RecordsMessagesAndAnswersFromTheScript)
{
    MDialogs& dialogs = MDialogs::Instance();
    dialogs.ShowMessage(QStringLiteral("Hallo"), MDialogs::MessageKind::Error);
    // The first ChooseColor takes 255 and returns true. The second takes nullopt and returns
    // false. The third finds the queue empty.
    TestDialogs().ColorAnswers = {255, std::nullopt};
    TestDialogs().ModalAnswers.push_back([](QDialog&) { return int(QDialog::Accepted); });

    int colour = 5;
    EXPECT_TRUE(dialogs.ChooseColor(colour));
    EXPECT_EQ(colour, 255);
    EXPECT_FALSE(dialogs.ChooseColor(colour)) << "a scripted Cancel";
    EXPECT_EQ(colour, 255) << "Cancel leaves the colour alone";
    EXPECT_FALSE(dialogs.ChooseColor(colour)) << "an empty script answers Cancel";

    QDialog dialog;
    EXPECT_EQ(dialogs.ExecModal(dialog), QDialog::Accepted);
    // The one queued modal answer was used by the call above, so this call falls back to Rejected.
    EXPECT_EQ(dialogs.ExecModal(dialog), QDialog::Rejected);
    // No save answer is queued, so the result is an empty string, yet the suggested path is still
    // recorded.
    EXPECT_EQ(dialogs.SaveFile("t", "/tmp/x.bmp", "*.bmp"), QString());

    ASSERT_EQ(TestDialogs().Messages.size(), 1u);
    EXPECT_EQ(TestDialogs().Messages[0].text, QStringLiteral("Hallo"));
    EXPECT_EQ(TestDialogs().Messages[0].kind, MDialogs::MessageKind::Error);
    EXPECT_EQ(TestDialogs().SaveSuggestions, QStringList{QStringLiteral("/tmp/x.bmp")});
}
