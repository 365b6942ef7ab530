/*
 * Tests the frame factory's navigation history, frame visibility, window title and frame
 * life-cycle calls. RecordingFrame appends every life-cycle call to a log shared with the fixture,
 * and TestFactory turns a few fixed IDs into such frames. Before each test the fixture builds a
 * main window with a central body widget, initialises the factory and shows frame 1100, so every
 * test starts with exactly that one frame in the history. HistorySequences replays step strings of
 * shows, Backs and Forwards, then checks the history, the position, the single visible frame and
 * the title.
 */
#include "shell/TBaseFrame.h"
#include "shell/TBaseFrameFactory.h"
#include "support/TestDialogs.h"

#include <QMainWindow>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace {
// A module frame that records its life cycle.
class RecordingFrame : public TBaseFrame {
public:
    // The log is held by reference, so it must outlive the frame. failInit makes InitFrame throw
    // only after the frame has been named and has logged.
    RecordingFrame(QWidget* owner, QString name, bool failInit, QStringList& log)
        : TBaseFrame(owner), m_name(std::move(name)), m_failInit(failInit), m_log(log)
    {
    }
    // The base InitFrame runs first and the name is set before the throw. A failing frame
    // therefore still gets a name, and the test expects it in the title "Tavrino - Defekt".
    void InitFrame(QWidget* parent, TBaseFrame* owner, int id, TBaseFrameFactory* factory) override
    {
        TBaseFrame::InitFrame(parent, owner, id, factory);
        SetFrameName(m_name);
        SetFrameDescription(m_name + " Beschreibung");
        m_log << "init " + m_name;
        if (m_failInit)
            throw std::runtime_error("kaputt");
    }
    // Every frame throws here after logging, so each test also exercises how the factory deals
    // with an exception from AfterFramesCreated. The start test expects the factory to swallow it.
    void AfterFramesCreated() override
    {
        m_log << "after " + m_name;
        throw std::runtime_error("auch kaputt");
    }
    void BeforeDestroy() override { m_log << "destroy " + m_name; }
    void FrameActivated() override
    {
        TBaseFrame::FrameActivated();
        m_log << "activated " + m_name;
    }
    void RefreshView() override { m_log << "refresh " + m_name; }

private:
    QString m_name;
    bool m_failInit;
    // This refers to the fixture's log. The fixture declares the log before the factory, so the
    // log is destroyed last and is still valid when ~TestFactory calls Shutdown.
    QStringList& m_log;
};

class TestFactory : public TBaseFrameFactory {
public:
    explicit TestFactory(QStringList& log) : m_log(log) {}
    ~TestFactory() override { Shutdown(); }
    TBaseFrame* CreateFrame(int frameId) override
    {
        // ID 1100 is the starting frame and ID 5 is the frame whose InitFrame throws. Any other ID
        // returns nullptr, which the test with ID 1600 treats as an unknown frame.
        static const std::map<int, QString> names = {
            {1100, "Übersicht"}, {1, "A"}, {2, "B"}, {3, "C"}, {4, "X"}, {5, "Defekt"}};
        const auto it = names.find(frameId);
        if (it == names.end())
            return nullptr;
        // The frame is created with BodyPanel() as its owner. The start test expects its parent
        // widget to be the window's central widget.
        return AdoptFrame(new RecordingFrame(BodyPanel(), it->second, frameId == 5, m_log), frameId);
    }

private:
    QStringList& m_log;
};

QStringList HistoryNames(const TBaseFrameFactory& factory)
{
    QStringList names;
    for (TBaseFrame* frame : factory.History())
        names << frame->FrameName();
    return names;
}

class FrameFactory : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* body = new QWidget(&window);
        body->setObjectName("PanelBody");
        window.setCentralWidget(body);
        factory.Init(&window, nullptr);
        factory.ShowFrame(1100);
    }

    // The members are destroyed in reverse order: the factory (which calls Shutdown, logging
    // "destroy" lines), then the window, then the log.
    QStringList log;
    QMainWindow window;
    TestFactory factory{log};
};
} // namespace

TEST_F(FrameFactory, StartShowsTheOverviewAloneWithBackAndForwardDisabled)
{
    EXPECT_EQ(factory.FrameCount(), 1);
    EXPECT_EQ(HistoryNames(factory), QStringList{"Übersicht"});
    EXPECT_EQ(factory.HistoryPosition(), 0);
    EXPECT_FALSE(factory.CanBack());
    EXPECT_FALSE(factory.CanForward());
    EXPECT_EQ(window.windowTitle(), "Tavrino - Übersicht");
    EXPECT_EQ(factory.CurrentFrame(), factory.FindFrame(1100));
    // The first two log entries show that InitFrame ran before AfterFramesCreated, and that the
    // throw in AfterFramesCreated did not escape.
    EXPECT_EQ(log.mid(0, 2), (QStringList{"init Übersicht", "after Übersicht"}))
        << "an exception in AfterFramesCreated is swallowed";
    EXPECT_EQ(factory.FindFrame(1100)->parentWidget(), window.centralWidget());
}

struct HistoryCase {
    const char* Steps; // digits show a frame, '<' is Back, '>' is Forward
    QStringList History;
    // This is an index into History. For example, "123<<" leaves position 1, which is "A".
    int Position;
    const char* Shown;
};

class HistorySequences : public FrameFactory, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(HistorySequences, FollowThePushRule)
{
    // A digit is turned into a frame ID by subtracting '0', so only the one-digit IDs 1 to 5 can
    // be reached. Back and Forward are not checked here; only the end state is.
    for (const char* step = GetParam().Steps; *step; ++step) {
        if (*step == '<')
            factory.Back();
        else if (*step == '>')
            factory.Forward();
        else
            EXPECT_TRUE(factory.ShowFrame(*step - '0'));
    }
    EXPECT_EQ(HistoryNames(factory), GetParam().History);
    EXPECT_EQ(factory.HistoryPosition(), GetParam().Position);
    EXPECT_EQ(factory.CurrentFrame()->FrameName(), GetParam().Shown);
    int visible = 0;
    // This counts over every created frame, not just the history. A frame left behind by Back must
    // be hidden as well.
    for (int i = 0; i < factory.FrameCount(); ++i)
        visible += factory.FrameAt(i)->isVisibleTo(&window) ? 1 : 0;
    EXPECT_EQ(visible, 1) << "exactly one frame is shown";
    EXPECT_EQ(window.windowTitle(), QString("Tavrino - ") + GetParam().Shown);
}

// "11" expects the same frame to be pushed twice. "<<<" expects Back at the start to do nothing,
// and "1>>" expects Forward at the end to do nothing.
INSTANTIATE_TEST_SUITE_P(
    FrameFactory, HistorySequences,
    ::testing::Values(
        HistoryCase{"123", {"Übersicht", "A", "B", "C"}, 3, "C"},
        HistoryCase{"123<<", {"Übersicht", "A", "B", "C"}, 1, "A"},
        HistoryCase{"123<<>", {"Übersicht", "A", "B", "C"}, 2, "B"},
        HistoryCase{"11", {"Übersicht", "A", "A"}, 2, "A"},
        // From [A, B, X] at position 0, showing C keeps one entry after the position: [A, X, C].
        HistoryCase{"24<<3", {"Übersicht", "X", "C"}, 2, "C"},
        HistoryCase{"<<<", {"Übersicht"}, 0, "Übersicht"},
        HistoryCase{"1>>", {"Übersicht", "A"}, 1, "A"}),
    [](const ::testing::TestParamInfo<HistoryCase>& info) {
        // gtest names may only hold letters, digits and underscores, so '<' becomes 'B' and '>'
        // becomes 'F'. For example, "123<<>" gives "Steps_123BBF". The names stay unique because
        // every Steps string differs.
        std::string name = std::string("Steps_") + info.param.Steps;
        for (char& c : name)
            c = c == '<' ? 'B' : c == '>' ? 'F' : c;
        return name;
    });

TEST_F(FrameFactory, BackAndForwardEnableByPosition)
{
    factory.ShowFrame(1);
    EXPECT_TRUE(factory.CanBack());
    EXPECT_FALSE(factory.CanForward());
    factory.Back();
    EXPECT_FALSE(factory.CanBack());
    EXPECT_TRUE(factory.CanForward());
}

TEST_F(FrameFactory, UnknownIdHidesEverythingAndReturnsFalse)
{
    // ID 1600 makes CreateFrame return nullptr. The test expects even the overview to be hidden,
    // no frame to be added and the history to be unchanged.
    EXPECT_FALSE(factory.ShowFrame(1600));
    EXPECT_FALSE(factory.FindFrame(1100)->isVisibleTo(&window));
    EXPECT_EQ(factory.FrameCount(), 1);
    EXPECT_EQ(factory.History().size(), 1);
}

TEST_F(FrameFactory, FindFrameKnowsOnlyCreatedModuleFrames)
{
    EXPECT_EQ(factory.FindFrame(2), nullptr) << "a valid ID that was never shown";
    // The embedded frame is initialised with the factory but is never registered in it, yet it can
    // still look up the factory's frames through FindFrame.
    RecordingFrame embedded(factory.FindFrame(1100), "eingebettet", false, log);
    embedded.InitFrame(factory.FindFrame(1100), factory.FindFrame(1100), PlantFrameId, &factory);
    EXPECT_EQ(factory.FindFrame(PlantFrameId), nullptr);
    EXPECT_EQ(embedded.FindFrame(1100), factory.FindFrame(1100));
    // Calling CreateFrame directly registers the frame. The checks below expect it to stay hidden
    // and the history to stay unchanged.
    ASSERT_NE(factory.CreateFrame(2), nullptr);
    EXPECT_NE(factory.FindFrame(2), nullptr);
    EXPECT_FALSE(factory.FindFrame(2)->isVisibleTo(&window)) << "CreateFrame does not show";
    EXPECT_EQ(factory.History().size(), 1) << "nor touch the history";
}

TEST_F(FrameFactory, AFrameWhoseInitialisationFailsStaysInTheList)
{
    // ShowFrame still returns true and keeps the frame, even though its InitFrame threw.
    EXPECT_TRUE(factory.ShowFrame(5));
    EXPECT_NE(factory.FindFrame(5), nullptr);
    EXPECT_EQ(window.windowTitle(), "Tavrino - Defekt");
}

TEST_F(FrameFactory, RefreshAndShutdownVisitFramesInCreationOrder)
{
    factory.ShowFrame(2);
    factory.ShowFrame(1);
    // Clearing here drops the init, after and activated entries, so only the refresh and destroy
    // calls are compared.
    log.clear();
    factory.RefreshAllFrames();
    factory.Shutdown();
    // B was created before A, so the expected order is creation order, not ID order or history
    // order.
    EXPECT_EQ(log, (QStringList{"refresh Übersicht", "refresh B", "refresh A", "destroy Übersicht",
                                "destroy B", "destroy A"}));
    // Shutdown empties the list. The later Shutdown from ~TestFactory then finds no frames.
    EXPECT_EQ(factory.FrameCount(), 0);
}

TEST_F(FrameFactory, DefaultFilenameAndDumpReportTheirMessages)
{
    TBaseFrame* overview = factory.FindFrame(1100);
    overview->SetFilename("project.KR");
    overview->PdfDump();
    // The base frame's default SetFilename and PdfDump each report a message that names the
    // frame's ID and name. The test reads those messages back through TestDialogs.
    EXPECT_EQ(TestDialogs().MessageTexts(),
              (QStringList{"Kein SetFilename(project.KR) für Frame: ID:1100 Name:Übersicht implementiert",
                           "Kein PDF-Dump für Frame: ID:1100 Name:Übersicht implementiert"}));
    EXPECT_EQ(overview->GetHelpText(), "Kein Hilfstext verfügbar");
}

TEST_F(FrameFactory, SelectionChangedReachesTheOwnerFrame)
{
    struct Owner : TBaseFrame {
        int Calls = 0;
        void SelectionChanged() override { ++Calls; }
    } owner;
    // A plain TBaseFrame whose owner is the local Owner. The test expects its SelectionChanged to
    // reach the owner exactly once.
    TBaseFrame embedded(&owner);
    embedded.InitFrame(&owner, &owner, PlantFrameId, &factory);
    embedded.SelectionChanged();
    EXPECT_EQ(owner.Calls, 1);
}
