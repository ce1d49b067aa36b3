/*
 * Sends bug reports to a loopback web server and checks the posted forms, the handling of bad
 * replies, the triple-tap button, the log text and the panel that ties them together. The
 * service's work advances with the world's frames, so the helpers tick the world until a result
 * appears or ten seconds of real time have passed. The server keeps the requests it receives, and
 * the tests pick them out by path, one path for pictures and one for reports. The panel fixture
 * builds on the service fixture and so uses the same server and settings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/app/Screen.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Time.h"
#include "engine/gui/DebugConsole.h"
#include "engine/input/Keyboard.h"
#include "engine/text/Base64.h"
#include "game/UI/Common/DialogUI.h"
#include "services/BugReport/BugReportButton.h"
#include "services/BugReport/BugReportService.h"
#include "services/BugReport/BugReportUI.h"
#include "services/BugReport/LogCollector.h"
#include "tests/loopback/LoopbackServer.h"
#include "tests/services/ServicesFixture.h"

using namespace Tarn::BugReport;
using TarnTest::LoopbackReply;
using TarnTest::LoopbackServer;

namespace {

class BugReportTest : public TarnTest::ServicesFixture {
protected:
    // Log collection starts here so that entries written by a test body can appear in its report.
    // The server member is already constructed when the body runs, which is why its port can go
    // into the host.
    BugReportTest() {
        Engine::DebugConsole::StartLogCollection();
        Engine::Screen::SetResolution(64, 36);  // a small picture for the loopback server's bound
        settings = std::make_shared<BugReportSettings>();
        settings->host = "http://127.0.0.1:" + std::to_string(server.Port());
        // The service and the fixture share this settings object: a test that changes the host
        // afterwards changes where the next send goes.
        BugReportService::SetSettings(settings);
    }
    // The deployment id is what tells a picture upload from a report, since the rest of the two
    // paths is the same.
    std::string ImagePath() const { return "/macros/s/" + settings->imageUploadDeploymentId + "/exec"; }
    std::string ReportPath() const { return "/macros/s/" + settings->reportDeploymentId + "/exec"; }

    // Runs one send to its end, ticking the world because the task moves on with the frames. The
    // short sleep gives the server time to answer, and the deadline keeps a stuck send from
    // hanging the test run.
    std::optional<std::string> Send(bool screenshot) {
        auto task = BugReportService::SendBugReportAsync("Tester", "The door sticks", screenshot);
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
            world().Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(task.IsCompleted());
        // An empty result stands for a failed send and for a timeout alike; the expectation above
        // tells the two apart.
        return task.IsCompleted() ? task.GetResult() : std::nullopt;
    }
    // Copies the requests for one path in the order they came. Earlier rounds of a loop are still
    // among them, so loops take the last one.
    std::vector<TarnTest::LoopbackRequest> To(const std::string& path) const {
        std::vector<TarnTest::LoopbackRequest> out;
        for (auto& r : server.Received())
            if (r.path == path) out.push_back(r);
        return out;
    }
    static std::string Field(const TarnTest::LoopbackRequest& r, const char* name) {
        auto it = r.params.find(name);
        // The marker keeps a missing parameter distinct from one that was sent empty.
        return it == r.params.end() ? "<none>" : it->second;
    }

    LoopbackServer server;
    std::shared_ptr<BugReportSettings> settings;
};

}  // namespace

TEST_F(BugReportTest, TheReportFormCarriesTheSheetAndTheReportAsCompactJsonInFieldOrder) {
    // The id is a JSON string here; the picture test replies with the number 7 and expects the
    // text "7", so both kinds are accepted.
    server.Reply("POST", ReportPath(), LoopbackReply::Of(200, R"({"serialNumber": "B-42"})"));
    Engine::Debug::Log("opened the drawer");
    Engine::Debug::LogWarning("left out");
    Engine::LogCapture log(false);
    // Taken before the send, so the report's time can be later by the length of the send; the
    // tolerance of five seconds allows for that.
    auto before =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    EXPECT_EQ(Send(false), "B-42");
    EXPECT_TRUE(log.Contains("Received serial number: B-42"));
    EXPECT_TRUE(To(ImagePath()).empty());  // no screenshot asked for
    auto posts = To(ReportPath());
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(Field(posts[0], "id"), "1QmTzeKWpox7r84Hyuf2d-9LA-3NbV605kPcJtfWEn3m");
    EXPECT_EQ(Field(posts[0], "name"), "Bug Report New");
    std::string data = Field(posts[0], "data");
    // The ordered type keeps the keys as they were sent. With it, dumping the parsed value gives
    // back the same text if the original had no extra spaces, and the key order can be compared
    // below.
    auto report = nlohmann::ordered_json::parse(data);
    EXPECT_EQ(data, report.dump());  // compact
    std::vector<std::string> keys;
    for (auto it = report.begin(); it != report.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"SenderName", "Description", "TimeStamp", "ScreenShotUrl",
                                              "DebugInfos"}));
    EXPECT_EQ(report["SenderName"], "Tester");
    EXPECT_EQ(report["ScreenShotUrl"], "");
    ASSERT_TRUE(report["TimeStamp"].is_number_integer());
    EXPECT_NEAR(report["TimeStamp"].get<int64_t>(), before.count(), 5);  // seconds, not milliseconds
    std::vector<std::string> debugKeys;
    for (auto it = report["DebugInfos"].begin(); it != report["DebugInfos"].end(); ++it)
        debugKeys.push_back(it.key());
    EXPECT_EQ(debugKeys, (std::vector<std::string>{"LogStackTrace", "FlowInfo", "BackStack",
                                                   "GamepadDebugStuff", "ItemStorage"}));
    std::string logs = report["DebugInfos"]["LogStackTrace"];
    // The entry's type comes first and its stack trace, empty here, comes last.
    EXPECT_NE(logs.find("Log > opened the drawer stacktrace: \n"), std::string::npos);
    EXPECT_EQ(logs.find("left out"), std::string::npos);
    EXPECT_EQ(report["DebugInfos"]["ItemStorage"], "");  // off the HUD
}

TEST_F(BugReportTest, ThePictureFormCarriesTheCapturedPngAndTheFileGoesAfterwards) {
    server.Reply("POST", ImagePath(),
                 LoopbackReply::Of(200, R"({"FileURL": "https://example.com/shot.png"})"));
    server.Reply("POST", ReportPath(), LoopbackReply::Of(200, R"({"serialNumber": 7})"));
    EXPECT_EQ(Send(true), "7");
    auto pictures = To(ImagePath());
    ASSERT_EQ(pictures.size(), 1u);
    std::string fileName = Field(pictures[0], "filename");
    // Searching backwards from position 0 can match at the start alone, so this is a "starts with"
    // check.
    EXPECT_EQ(fileName.rfind("test", 0), 0u);
    EXPECT_EQ(fileName.substr(fileName.size() - 4), ".png");
    EXPECT_EQ(Field(pictures[0], "filetype"), "image/png");
    // The form carries the file as Base64, and the first eight decoded bytes must be the PNG
    // signature.
    EXPECT_EQ(Engine::Base64::Decode(Field(pictures[0], "fileData")).substr(0, 8), "\x89PNG\r\n\x1a\n");
    auto report = nlohmann::json::parse(Field(To(ReportPath()).at(0), "data"));
    // The address from the picture's reply has to reach the report, so the upload must be answered
    // before the report is built.
    EXPECT_EQ(report["ScreenShotUrl"], "https://example.com/shot.png");
    // The name posted in the form is also the name of the temporary file, which must be gone once
    // the send is over.
    EXPECT_FALSE(std::filesystem::exists(Engine::DeviceInfo::temporaryCachePath() / fileName));
}

TEST_F(BugReportTest, FailedRepliesEndTheSendAsALoggedFailureWithoutAnId) {
    // The first and third replies have status 200, so success depends on the body too: it has to
    // be a JSON object with a serialNumber.
    struct Case {
        const char* what;
        LoopbackReply reply;
        const char* logged;
    } cases[] = {
        {"no member", LoopbackReply::Of(200, R"({"ok": true})"), "has no \"serialNumber\""},
        {"server error", LoopbackReply::Of(500, "boom"), "report failed: HTTP status 500"},
        {"not JSON", LoopbackReply::Of(200, "<html>"), "not a JSON object"},
    };
    for (const auto& c : cases) {
        server.Reply("POST", ReportPath(), c.reply);
        Engine::LogCapture log;
        EXPECT_EQ(Send(false), std::nullopt) << c.what;
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.logged)) << c.what;
    }
    Engine::LogCapture log;
    // Nothing listens on this port, so the connection itself fails and there is no reply to judge.
    settings->host = "http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort());
    EXPECT_EQ(Send(false), std::nullopt);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "report failed: could not connect"));
    settings->host.clear();
    EXPECT_EQ(Send(false), std::nullopt);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no bug-report host set"));
    // Looks through the messages captured since the loop ended, which are those of the failed
    // connection and of the empty host.
    for (const auto& m : log.Messages())
        EXPECT_EQ(m.find(settings->reportDeploymentId), std::string::npos) << "a deployment id was logged";
}

TEST_F(BugReportTest, APictureReplyWithoutAnAddressSendsTheReportWithNone) {
    struct Case {
        LoopbackReply reply;
    } cases[] = {{LoopbackReply::Of(200, "not json")},
                 {LoopbackReply::Of(200, R"({"url": "x"})")},
                 {LoopbackReply::Of(503, "")}};
    // The report's reply stays good for all rounds while the picture's reply changes, so an empty
    // address can be put down to the picture alone.
    server.Reply("POST", ReportPath(), LoopbackReply::Of(200, R"({"serialNumber": "1"})"));
    for (const auto& c : cases) {
        server.Reply("POST", ImagePath(), c.reply);
        EXPECT_EQ(Send(true), "1");
        // The last report is this round's, as those of earlier rounds are still in the list.
        auto report = nlohmann::json::parse(Field(To(ReportPath()).back(), "data"));
        EXPECT_EQ(report["ScreenShotUrl"], "");
    }
    // The temporary picture has to be removed after a failed upload as well, so nothing may be
    // left after three of them.
    EXPECT_TRUE(std::filesystem::is_empty(Engine::DeviceInfo::temporaryCachePath()));
}

// The limit between quick taps lies above 0.49 and below 0.51 seconds. With gaps 0.49 and 0.51 the
// third tap comes too late and counts as a first tap, so there is no click. Five gaps of 0.1 make
// six taps, which click on the third and the sixth.
TEST_F(BugReportTest, TheButtonClicksOnTheThirdQuickTapOnly) {
    struct Case {
        std::vector<float> gaps;  // seconds before each tap after the first
        int clicks;
    } cases[] = {
        {{0.49f, 0.49f}, 1},
        {{0.49f, 0.51f}, 0},       // the slow tap starts a new count
        {{0.51f, 0.2f, 0.2f}, 1},  // ... that a third quick tap completes
        {{0.1f, 0.1f, 0.1f}, 1},   // a fourth quick tap starts a new count
        {{0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, 2},
    };
    for (const auto& c : cases) {
        // A fresh world for each row, so that taps counted in one row can't complete a click in
        // the next.
        world().Reset();
        auto* button = world().CreateGameObject("Bug")->AddComponent<BugReportButton>();
        int clicks = 0;
        button->onClick().AddListener(Engine::Callback<>::Make(&clicks, [&clicks] { ++clicks; }));
        world().Tick(0.1f);
        button->Tap();
        for (float gap : c.gaps) {
            world().Tick(gap);
            button->Tap();
        }
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST(LogCollectorTest, OneLinePerEntryWithItsTypeAndNoWarnings) {
    Engine::World::Get().Reset();
    // With room for two entries, "first" is pushed out by "third". The warning takes up a place
    // and is left out when the text is made; were it skipped on arrival, "first" would still be
    // there.
    Engine::DebugConsole::StartLogCollection(2);
    Engine::LogCapture quiet;
    Engine::Debug::Log("first");
    Engine::Debug::LogError("second");
    Engine::Debug::LogWarning("third");
    EXPECT_EQ(LogCollector::CollectLogs(), "Error > second stacktrace: \n");  // bounded to the last two
}

namespace {

// The panel as a scene lays it out: two fields, the toggle, the message label, the send button
// and the panel's own dialog.
const char* kPanel = R"({"name": "BugReport",
  "components": [{"$type": "BugReportUI",
    "m_inputSenderName": {"$object": "Panel/Name", "$component": "InputField"},
    "m_inputDescription": {"$object": "Panel/Description", "$component": "InputField"},
    "m_toggleIncludeScreenshot": {"$object": "Panel/Screenshot", "$component": "Toggle"},
    "m_panel": {"$object": "Panel"}, "m_text": {"$object": "Panel/Message", "$component": "Text"},
    "m_dialog": {"$object": "Dialog", "$component": "DialogUI"}}],
  "children": [
    {"name": "Panel", "children": [
      {"name": "Name", "components": [{"$type": "InputField"}]},
      {"name": "Description", "components": [{"$type": "InputField"}]},
      {"name": "Screenshot", "components": [{"$type": "Toggle", "m_IsOn": false}]},
      {"name": "Message", "components": [{"$type": "Text"}]}]},
    {"name": "Dialog", "active": false, "components": [{"$type": "CanvasGroup"},
      {"$type": "DialogUI", "m_canvas": {"$object": "Dialog", "$component": "CanvasGroup"},
       "m_message": {"$object": "Dialog/Message", "$component": "Text"},
       "m_confirm": {"$object": "Dialog/Confirm", "$component": "Button"},
       "m_cancel": {"$object": "Dialog/Cancel", "$component": "Button"},
       "m_mask": {"$object": "Dialog/Mask", "$component": "Image"}}],
     "children": [{"name": "Mask", "components": [{"$type": "Image"}]},
                  {"name": "Message", "components": [{"$type": "Text"}]},
                  {"name": "Cancel", "components": [{"$type": "Button"}]},
                  {"name": "Confirm", "components": [{"$type": "Button"}]}]}]})";

class BugReportPanelTest : public BugReportTest {
protected:
    // Builds the panel from the JSON above and runs one frame before a test touches it. The world
    // owns the component, and ui just points at it.
    BugReportPanelTest() {
        Engine::Prefab prefab(std::make_shared<const Engine::Json>(Engine::Json::parse(kPanel)), "test");
        ui = Engine::Instantiate(prefab)->GetComponent<BugReportUI>();
        world().Tick();
    }
    // Presses the keys together, so a pair is seen as held at the same time, then runs two frames.
    // The steps below rely on the presses being over by then: a left Ctrl still held would make
    // the later lone R toggle the panel.
    void Keys(std::initializer_list<const char*> names) {
        for (const char* name : names) Engine::Keyboard::Press(Engine::Keyboard::CodeOf(name));
        world().RunFrames(2);
    }
    void Type(Engine::InputField* field, const std::string& text) {
        // Typed text goes to the active field, so the field has to be activated first.
        field->ActivateInputField();
        Engine::Keyboard::TypeText(text);
        world().Tick();
    }
    std::string DialogText() const { return ui->m_dialog->m_message->text(); }
    // Runs frames until the dialog's text starts with `prefix` (the send is under way meanwhile).
    bool DialogShows(const std::string& prefix) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (DialogText().rfind(prefix, 0) != 0 && std::chrono::steady_clock::now() < end) {
            world().Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Checked once more because the loop also ends at the deadline, in which case this returns
        // false.
        return DialogText().rfind(prefix, 0) == 0;
    }

    BugReportUI* ui = nullptr;
};

}  // namespace

// The fourth step presses R alone while the panel is open, so it also shows that R by itself
// doesn't close it.
TEST_F(BugReportPanelTest, LeftControlWithRTogglesThePanelAndNeitherKeyAloneDoes) {
    EXPECT_FALSE(ui->IsShown()) << "hidden when created";
    struct Step {
        std::initializer_list<const char*> keys;
        bool shown;
    } steps[] = {{{"r"}, false},
                 {{"leftCtrl"}, false},
                 {{"leftCtrl", "r"}, true},
                 {{"r"}, true},
                 {{"leftCtrl", "r"}, false}};
    for (const auto& step : steps) {
        Keys(step.keys);
        EXPECT_EQ(ui->IsShown(), step.shown) << step.keys.size() << " key(s), first " << *step.keys.begin();
    }
}

TEST_F(BugReportPanelTest, AnEmptyNameOrDescriptionIsNamedAndNothingIsAsked) {
    ui->Show();
    // Both fields are empty here and the message names the sender, so the name is checked before
    // the description.
    ui->Send();
    EXPECT_EQ(ui->m_text->text(), BugReportUI::kNameMissing);
    Type(ui->m_inputSenderName.get(), "Tester");
    ui->Send();
    EXPECT_EQ(ui->m_text->text(), BugReportUI::kDescriptionMissing);
    // The confirm dialog must stay closed, since confirming is what starts a send.
    EXPECT_FALSE(ui->m_dialog->gameObject()->activeSelf());
    EXPECT_TRUE(server.Received().empty());
    ui->Hide();
    ui->Show();
    EXPECT_EQ(ui->m_text->text(), "") << "showing clears the message";
}

TEST_F(BugReportPanelTest, TheTypedReportIsConfirmedSentAndItsIdShownOrLeftEmptyOnAFailure) {
    struct Case {
        LoopbackReply reply;
        std::string id;
    } cases[] = {{LoopbackReply::Of(200, R"({"serialNumber": "B-9"})"), "B-9"},
                 {LoopbackReply::Of(500, "boom"), ""}};
    for (const auto& c : cases) {
        server.Reply("POST", ReportPath(), c.reply);
        ui->Show();
        // Both rounds use the same panel, so the fields are emptied to keep the first round's text
        // out of the second report.
        ui->m_inputSenderName->SetText("");
        ui->m_inputDescription->SetText("");
        Type(ui->m_inputSenderName.get(), "Tester");
        Type(ui->m_inputDescription.get(), "The lamp flickers");
        ui->Send();
        EXPECT_EQ(DialogText(), BugReportUI::kConfirm);
        // The first confirm starts the send, and the text changes at once, before another frame
        // has run.
        ui->m_dialog->TriggerConfirm();
        EXPECT_EQ(DialogText(), BugReportUI::kSending);
        ASSERT_TRUE(DialogShows(BugReportUI::kSent)) << DialogText();
        // A failed send ends on the same text with nothing after it, so the missing id is what
        // marks the failure.
        EXPECT_EQ(DialogText(), std::string(BugReportUI::kSent) + c.id);
        auto report = nlohmann::json::parse(Field(To(ReportPath()).back(), "data"));
        EXPECT_EQ(report["SenderName"], "Tester");
        EXPECT_EQ(report["Description"], "The lamp flickers");
        // The panel's screenshot toggle is off in the JSON, so no picture is uploaded and the
        // address stays empty.
        EXPECT_EQ(report["ScreenShotUrl"], "");
        ui->m_dialog->TriggerConfirm();
        EXPECT_FALSE(ui->IsShown()) << "the last confirm hides the panel";
    }
}
