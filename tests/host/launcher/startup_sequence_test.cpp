// The start-up sequence against the real main-window behaviour on in-memory surroundings.
#include "launcher/startup_sequence.h"

#include <gtest/gtest.h>

#include <set>

#include "host/ui/forms_world.h"
#include "launcher/session_launchers.h"

namespace cindermoor {
namespace {

using fakes::kCommandKey;
using fakes::kGameKey;

constexpr const char* kLink = "tribes://10.0.0.1:28001/";

// The launchers a start finds running in the session, and what it asks of them.
struct FakeLaunchers : SessionLaunchers {
  std::vector<RunningLauncher> TakeTurn() override { return running; }
  void Announce(const std::optional<GameLink>& served) override {
    announced.push_back(served ? served->serverAddress : "");
  }
  void BringToFront(size_t launcher) override { fronted.push_back(launcher); }
  std::vector<RunningLauncher> running;
  std::vector<std::string> announced;
  std::vector<size_t> fronted;
};

// One start's surroundings; each table row gets a fresh one.
struct Desk {
  // Nothing opens URLs until a test says what does: Mumble's, then, and no other.
  explicit Desk(std::span<const main_layout::SettingBox> boxes = main_layout::kSettingBoxes)
      : w(boxes) {
    FindMumble(false);
  }
  void FindMumble(bool found) {
    urls.schemes.clear();
    if (found) urls.schemes.insert("mumble");
  }
  void InstallVoiceClient() { w.InstallVoiceClient("C:\\RogerWilco"); }
  void InstallGame(const std::string& folder = "C:\\Dynamix\\Tribes") {
    w.settings.Write(setting::kTribesPath, folder);
    w.starter.existingFiles.insert(folder + "\\tribes.exe");
  }
  StartupOutcome Start(const std::string& link = "") {
    return RunStartup({w.settings, w.programs, w.protocol, w.form, w.dialogs, w.voiceClients,
                       launchers, w.log, [this] { ++quitShows; }},
                      link);
  }
  std::vector<std::string> StartedCommands() const {
    std::vector<std::string> commands;
    for (const auto& start : w.starter.starts) commands.push_back(start.commandLine);
    return commands;
  }

  fakes::FormsWorld w;
  RecordingUrlOpener& urls = w.urls;
  FakeLaunchers launchers;
  int& locatorShows = w.locatorShows;
  int quitShows = 0;
};

class StartupTest : public ::testing::Test, public Desk {};

TEST_F(StartupTest, FirstRunAcceptingTheFoundFolder) {
  InstallVoiceClient();
  w.registry.PutString(RegRoot::LocalMachine, kGameKey, "Path", "C:\\Dynamix\\Tribes",
                       RegView::Bit32);
  w.dialogs.answers = {true};

  EXPECT_EQ(Start(), StartupOutcome::MainWindow);

  ASSERT_EQ(w.dialogs.questions.size(), 1u);
  EXPECT_EQ(w.dialogs.questions[0].text,
            "Unable to detect Tribes Executable File. \rFound: C:\\Dynamix\\Tribes\r\r"
            "Is this the correct path?");
  EXPECT_EQ(w.dialogs.questions[0].title, "Error!");
  EXPECT_EQ(w.settings.Read(setting::kTribesPath), "C:\\Dynamix\\Tribes");
  EXPECT_EQ(w.form.GameFolder(), "C:\\Dynamix\\Tribes");
  EXPECT_EQ(w.form.LaunchBox(), 1);
  EXPECT_EQ(w.settings.Read(setting::kLaunchVoiceClient), "1");
  EXPECT_TRUE(w.form.CommunityServerSelected());
  EXPECT_FALSE(w.form.Enabled(EntryBox::Server));
  EXPECT_FALSE(w.Stored(setting::kUseTWRW));
  EXPECT_TRUE(w.form.PictureVisible(MainControl::InstallButton));
  EXPECT_FALSE(w.form.PictureVisible(MainControl::UninstallButton));
  EXPECT_FALSE(w.form.IsCompact());
  EXPECT_EQ(locatorShows, 0);
}

TEST_F(StartupTest, GameFolderBranches) {
  const struct {
    const char* name;
    const char* stored;
    const char* found;
    bool answer;
    StartupOutcome outcome;
    int questions;
    int locatorShows;
    const char* label;
  } cases[] = {
      {"stored", "D:\\Tribes", "", false, StartupOutcome::MainWindow, 0, 0, "D:\\Tribes"},
      {"found, accepted", "", "E:\\T", true, StartupOutcome::MainWindow, 1, 0, "E:\\T"},
      {"found, rejected", "", "E:\\T", false, StartupOutcome::LocatorWindow, 1, 1, ""},
      {"not found", "", "", true, StartupOutcome::LocatorWindow, 0, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Desk fresh;
    fresh.w.settings.Write(setting::kTribesPath, c.stored);
    fresh.w.registry.PutString(RegRoot::LocalMachine, kGameKey, "Path", c.found);
    fresh.w.dialogs.answers = {c.answer};
    fresh.w.form.Show();
    EXPECT_EQ(fresh.Start(), c.outcome);
    EXPECT_EQ(fresh.w.dialogs.questions.size(), static_cast<size_t>(c.questions));
    EXPECT_EQ(fresh.locatorShows, c.locatorShows);
    EXPECT_EQ(fresh.w.form.GameFolder(), c.label);
    EXPECT_EQ(fresh.w.form.IsVisible(), c.locatorShows == 0);
  }
}

TEST_F(StartupTest, LaunchersAlreadyRunning) {
  using enum StartupOutcome;
  const RunningLauncher settings{}, a{"a:1"}, b{"b:2"};
  const std::string askAC =
      "The game for a:1 may still be running.\r\rStart the game for c:3 as well?";
  const struct {
    const char* name;
    const char* link;
    std::vector<RunningLauncher> running;
    bool yes;
    StartupOutcome outcome;
    std::vector<size_t> fronted;
    std::string question;
  } cases[] = {
      {"plain, a link served", "", {a}, false, MainWindow, {}, ""},
      {"plain, settings open", "", {a, settings}, false, End, {1}, ""},
      {"link, settings open", "tribes://b:2/", {settings}, false, ServingLink, {}, ""},
      {"same link written otherwise", "tribes://a:1/?P=x", {b, a}, false, End, {1}, ""},
      {"same server, other password", "tribes://a:1/p=y", {b, a}, true, End, {1}, ""},
      {"other link, No", "tribes://c:3/", {settings, a}, false, End, {1}, askAC},
      {"other link, Yes", "tribes://c:3/", {a, b}, true, ServingLink, {}, askAC},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Desk fresh;
    fresh.InstallGame();
    fresh.launchers.running = c.running;
    fresh.w.dialogs.answers = {c.yes};
    EXPECT_EQ(fresh.Start(c.link), c.outcome);
    EXPECT_EQ(fresh.launchers.fronted, c.fronted);
    const bool wentOn = c.fronted.empty() || !c.question.empty();
    const std::string server = *c.link ? ParseGameLink(c.link).link->serverAddress : "";
    EXPECT_EQ(fresh.launchers.announced, std::vector<std::string>(wentOn, server));
    EXPECT_EQ(fresh.w.starter.starts.size(), c.outcome == ServingLink ? 1u : 0u);
    ASSERT_EQ(fresh.w.dialogs.questions.size(), c.question.empty() ? 0u : 1u);
    if (!c.question.empty()) {
      EXPECT_EQ(fresh.w.dialogs.questions[0].text, c.question);
    }
  }
}

TEST_F(StartupTest, WithoutVoiceClientTheWindowIsCompactAndTheLaunchSettingUntouched) {
  InstallGame();
  EXPECT_EQ(Start(), StartupOutcome::MainWindow);
  EXPECT_TRUE(w.form.IsCompact());
  EXPECT_TRUE(w.view.compact);
  EXPECT_EQ(w.form.LaunchBox(), 0);
  EXPECT_FALSE(w.Stored(setting::kLaunchVoiceClient));
}

TEST_F(StartupTest, StoredLaunchValues) {
  const struct {
    const char* stored;
    int box;
    const char* afterwards;
  } cases[] = {{"", 1, "1"},    {"1", 1, "1"}, {"0", 0, "0"},  {"1.0", 1, "1.0"},
               {"abc", 1, "1"}, {"7", 1, "1"}, {"-1", 1, "1"}, {"0.6", 1, "0.6"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Desk fresh;
    fresh.InstallVoiceClient();
    fresh.InstallGame();
    if (*c.stored) fresh.w.settings.Write(setting::kLaunchVoiceClient, c.stored);
    fresh.Start();
    EXPECT_EQ(fresh.w.form.LaunchBox(), c.box);
    EXPECT_EQ(fresh.w.settings.Read(setting::kLaunchVoiceClient), c.afterwards);
  }
}

TEST_F(StartupTest, VoiceModes) {
  const struct {
    const char* stored;
    bool communityServer;
    bool boxesEnabled;
    const char* afterwards;
  } cases[] = {{"", true, false, ""},   {"1", true, false, "1"}, {"01", true, false, "01"},
               {"0", false, true, "0"}, {"2", true, true, "2"},  {"abc", true, false, "abc"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Desk fresh;
    fresh.InstallGame();
    if (*c.stored) fresh.w.settings.Write(setting::kUseTWRW, c.stored);
    fresh.Start();
    EXPECT_EQ(fresh.w.form.CommunityServerSelected(), c.communityServer);
    EXPECT_EQ(fresh.w.form.OwnServerSelected(), !c.communityServer);
    EXPECT_EQ(fresh.w.form.Enabled(EntryBox::Channel), c.boxesEnabled);
    EXPECT_EQ(fresh.w.settings.Read(setting::kUseTWRW), c.afterwards);
  }
}

TEST_F(StartupTest, InstallStates) {
  const struct {
    const char* stored;
    bool install;
    bool uninstall;
  } cases[] = {{"", true, false}, {"1", false, true}, {"yes", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Desk fresh;
    fresh.InstallGame();
    if (*c.stored) fresh.w.settings.Write(setting::kInstalled, c.stored);
    fresh.Start();
    EXPECT_EQ(fresh.w.form.PictureVisible(MainControl::InstallButton), c.install);
    EXPECT_EQ(fresh.w.form.PictureVisible(MainControl::UninstallButton), c.uninstall);
  }
}

TEST_F(StartupTest, AStartRepointsTheHandlerOnlyWhileTheClassIsThere) {
  for (const bool installed : {true, false}) {
    SCOPED_TRACE(installed ? "installed elsewhere" : "never installed");
    Desk fresh;
    fresh.InstallGame();
    if (installed) {
      ASSERT_TRUE(
          fresh.w.registry
              .SetRegString(RegRoot::LocalMachine, kCommandKey, "", "D:\\Old\\launcher.exe %1")
              .Succeeded());
    }
    fresh.Start();
    EXPECT_EQ(fresh.w.registry.GetRegString(RegRoot::LocalMachine, kCommandKey, "", "<none>"),
              installed ? "C:\\Games\\Cindermoor\\launcher.exe %1" : "<none>");
    EXPECT_EQ(fresh.w.registry.KeyExists(RegRoot::LocalMachine, "Software\\CLASSES\\tribes"),
              installed);
  }
}

// Under Wine, a Linux-side problem never stands between a link and its game; a plain start
// tells it once per cause. The log records it every time.
TEST_F(StartupTest, ALinuxSideProblemIsToldOnceAndNeverOnALink) {
  InstallGame();
  w.settings.Write(setting::kInstalled, "1");
  w.unixDesktop.underWine = true;
  w.unixDesktop.environment = {{"WINELOADER", "/usr/bin/wine"},
                               {"WINECONFIGDIR", "\\??\\Z:\\p"},
                               {"WINEHOMEDIR", "\\??\\Z:\\h"}};
  const std::string mimeApps = "/h/.config/mimeapps.list";
  const std::string entry = "/h/.local/share/applications/cindermoor-launcher.desktop";
  const struct {
    const char* name;
    std::set<std::string> unreadable;
    std::set<std::string> readOnly;
    const char* link;
    std::size_t messages;
    const char* logged;
  } starts[] = {
      {"a link", {mimeApps}, {}, kLink, 0, "failed"},
      {"a plain start", {mimeApps}, {}, "", 1, "failed"},
      {"the next", {mimeApps}, {}, "", 0, "failed"},
      {"another cause", {entry}, {entry}, "", 1, "failed"},
      {"all well", {}, {}, "", 0, "done"},
      {"the first cause again", {mimeApps}, {}, "", 1, "failed"},
  };
  for (const auto& start : starts) {
    w.unixDesktop.unreadable = start.unreadable;
    w.unixDesktop.readOnly = start.readOnly;
    w.dialogs.messages.clear();
    w.logFile.current.clear();
    EXPECT_EQ(Start(start.link),
              *start.link ? StartupOutcome::ServingLink : StartupOutcome::MainWindow)
        << start.name;
    EXPECT_EQ(w.dialogs.messages.size(), start.messages) << start.name;
    w.log.Flush();
    EXPECT_NE(w.logFile.current.find("the Linux desktop): " + std::string(start.logged)),
              std::string::npos)
        << start.name;
  }
}

// A check box of a flag setting shows what is stored as its row reads it, and a start stores
// nothing for it. The launch box's setting stands in for a row of the window's layout.
TEST(StartupSettingBoxTest, ABoxShowsItsStoredFlagAndAStartWritesNone) {
  const main_layout::SettingBox boxes[] = {{setting::kLaunchVoiceClient, "main.caption", {}}};
  const struct {
    const char* stored;
    bool ticked;
  } cases[] = {{"0", false}, {"0.6", true}, {"abc", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Desk fresh{boxes};
    fresh.InstallGame();
    fresh.w.settings.Write(setting::kLaunchVoiceClient, c.stored);
    fresh.w.store.refusesWrites = true;
    EXPECT_EQ(fresh.Start(), StartupOutcome::MainWindow);
    EXPECT_EQ(fresh.w.form.SettingBoxTicked(0), c.ticked);
    EXPECT_EQ(fresh.w.view.settingBoxes[0], c.ticked);
  }
}

TEST_F(StartupTest, FillsTheVoiceFieldsFromTheSettings) {
  InstallGame();
  w.settings.Write(setting::kServer, "rw.example");
  w.settings.Write(setting::kChannel, "clan");
  w.settings.Write(setting::kPassword, "secret");
  Start();
  EXPECT_EQ(w.form.Text(EntryBox::Server), "rw.example");
  EXPECT_EQ(w.view.texts[MainControl::ChannelBox], "clan");
  EXPECT_EQ(w.form.Text(EntryBox::Password), "secret");
}

TEST_F(StartupTest, CommunityLinkWithLaunchBoxStartsVoiceThenGame) {
  InstallVoiceClient();
  InstallGame();
  w.form.Show();
  EXPECT_EQ(Start(kLink), StartupOutcome::ServingLink);
  EXPECT_EQ(quitShows, 1);
  EXPECT_FALSE(w.form.IsVisible());
  ASSERT_EQ(w.starter.starts.size(), 2u);
  EXPECT_EQ(w.starter.starts[0].commandLine,
            "roger.exe /join1 rw.cindermoor.example/1000128001 vortamb");
  EXPECT_EQ(w.starter.starts[0].folder, "C:\\RogerWilco");
  EXPECT_EQ(w.starter.starts[0].show, ShowCommand::Minimized);
  EXPECT_EQ(w.starter.starts[1].commandLine, "tribes.exe +connect 10.0.0.1:28001");
  EXPECT_EQ(w.starter.starts[1].programPath, "C:\\Dynamix\\Tribes\\tribes.exe");
  EXPECT_EQ(w.starter.starts[1].show, ShowCommand::Normal);
  // Only the game is waited for: the voice client starts first and must not hold it up.
  EXPECT_EQ(w.starter.starts[0].waitUntilReady, false);
  EXPECT_EQ(w.starter.starts[1].waitUntilReady, true);
  EXPECT_EQ(urls.lookups, 0);  // Roger Wilco chosen and there: the others are not looked for
}

TEST_F(StartupTest, LinkStartsOnlyTheGameWhenTheVoiceClientIsNotWanted) {
  const struct {
    const char* name;
    bool voiceClient;
    const char* launch;
    const char* mode;
  } cases[] = {{"own server, box clear", true, "0", "0"}, {"no voice client", false, "1", "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Desk fresh;
    if (c.voiceClient) fresh.InstallVoiceClient();
    fresh.InstallGame();
    fresh.w.settings.Write(setting::kLaunchVoiceClient, c.launch);
    fresh.w.settings.Write(setting::kUseTWRW, c.mode);
    EXPECT_EQ(fresh.Start(std::string(kLink) + "p=secret"), StartupOutcome::ServingLink);
    EXPECT_EQ(fresh.StartedCommands(),
              std::vector<std::string>{"tribes.exe +connect 10.0.0.1:28001 +password secret"});
    EXPECT_EQ(fresh.quitShows, 1);
    EXPECT_EQ(fresh.urls.lookups, 0);  // only the chosen client is looked at
  }
}

TEST_F(StartupTest, OwnServerAndOtherModesBuildTheirVoiceArguments) {
  const struct {
    const char* mode;
    const char* command;
  } cases[] = {{"0", "roger.exe /join1 rw.example/clan secret"}, {"2", "roger.exe"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Desk fresh;
    fresh.InstallVoiceClient();
    fresh.InstallGame();
    fresh.w.settings.Write(setting::kUseTWRW, c.mode);
    fresh.w.settings.Write(setting::kServer, "rw.example");
    fresh.w.settings.Write(setting::kChannel, "clan");
    fresh.w.settings.Write(setting::kPassword, "secret");
    fresh.Start(kLink);
    ASSERT_EQ(fresh.w.starter.starts.size(), 2u);
    EXPECT_EQ(fresh.w.starter.starts[0].commandLine, c.command);
  }
}

// A start writes only what the user changes: with a store that refuses every write, as a
// locked-down profile's does, the main window opens and a link is served from what is stored.
TEST_F(StartupTest, AStartWritesNoSettingAndServesALinkFromAReadOnlyStore) {
  const struct {
    std::string link;
    StartupOutcome outcome;
    std::vector<std::string> commands;
  } cases[] = {
      {"", StartupOutcome::MainWindow, {}},
      {kLink,
       StartupOutcome::ServingLink,
       {"roger.exe /join1 rw.example/clan pw", "tribes.exe +connect 10.0.0.1:28001"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    Desk fresh;
    fresh.InstallVoiceClient();
    fresh.InstallGame();
    for (const auto& [key, value] : {std::pair{setting::kServer, "rw.example"},
                                     {setting::kChannel, "clan"},
                                     {setting::kPassword, "pw"},
                                     {setting::kLaunchVoiceClient, "1"},
                                     {setting::kUseTWRW, "0"},
                                     {setting::kInstalled, "1"}}) {
      fresh.w.settings.Write(key, value);
    }
    fresh.w.store.refusesWrites = true;
    EXPECT_EQ(fresh.Start(c.link), c.outcome);
    EXPECT_EQ(fresh.StartedCommands(), c.commands);
    EXPECT_TRUE(fresh.w.form.OwnServerSelected());
    EXPECT_EQ(fresh.w.form.Text(EntryBox::Channel), "clan");
  }
}

TEST_F(StartupTest, AServedLinkIsRecordedAsRecentOnlyOnceItsGameHasStarted) {
  std::string thirty, newestAndTwentyNine = "10.0.0.1:28001";
  for (int i = 1; i <= 30; ++i) {
    const std::string entry = "10.0.1." + std::to_string(i) + ":28001";
    thirty += entry + " ";
    if (i < 30) newestAndTwentyNine += " " + entry;
  }
  const struct {
    std::string stored, link;
    bool gameStarts, storeRefuses;
    std::string recorded;
  } cases[] = {
      {"", kLink, true, false, "10.0.0.1:28001"},
      {"10.0.0.2:28001 10.0.0.1:28001", "tribes://10.0.0.1:28001/p=x", true, false,
       "10.0.0.1:28001 10.0.0.2:28001"},
      {thirty, kLink, true, false, newestAndTwentyNine},
      {"10.0.0.2:28001", kLink, false, false, "10.0.0.2:28001"},
      {"10.0.0.2:28001", kLink, true, true, "10.0.0.2:28001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link + " after " + c.stored);
    Desk fresh;
    fresh.InstallGame();
    fresh.w.settings.Write(setting::kLaunchVoiceClient, "1");
    fresh.w.settings.Write(setting::kRecentServers, c.stored);
    const auto stored = [&] {
      return fresh.w.store.ReadSetting(LauncherSettings::kApplication, LauncherSettings::kSection,
                                       setting::kRecentServers);
    };
    std::string atGameStart = "not started";
    fresh.w.starter.onStart = [&](const ProgramStart& start) {
      atGameStart = stored();
      if (!c.gameStarts) throw FatalError("the game cannot start: " + start.programPath);
    };
    fresh.w.store.refusesWrites = c.storeRefuses;
    if (c.gameStarts) {
      EXPECT_EQ(fresh.Start(c.link), StartupOutcome::ServingLink);
    } else {
      EXPECT_THROW(fresh.Start(c.link), FatalError);
    }
    EXPECT_EQ(atGameStart, c.stored);
    EXPECT_EQ(stored(), c.recorded);
  }
}

TEST_F(StartupTest, InvalidLinkIsRefusedBeforeAnythingHappens) {
  InstallVoiceClient();
  InstallGame();
  const std::string link = "tribes://10.0.0.1:28001/p=x +exec evil.cs";
  EXPECT_EQ(Start(link), StartupOutcome::End);
  ASSERT_EQ(w.dialogs.messages.size(), 1u);
  EXPECT_NE(w.dialogs.messages[0].text.find("tribes://10.0.0.1:28001/p=****"), std::string::npos);
  EXPECT_EQ(w.dialogs.messages[0].text.find("+exec"), std::string::npos);
  EXPECT_TRUE(w.starter.starts.empty());
  EXPECT_EQ(quitShows, 0);
  EXPECT_FALSE(w.registry.KeyExists(RegRoot::LocalMachine, kCommandKey));
  EXPECT_FALSE(w.Stored(setting::kLaunchVoiceClient));
}

TEST_F(StartupTest, LinkForAGameThatCannotStartStartsNothing) {
  const struct {
    const char* name;
    bool gameFolderStored;
    StartupOutcome outcome;
    int locatorShows;
  } cases[] = {{"folder not set", false, StartupOutcome::LocatorWindow, 1},
               {"folder without the game", true, StartupOutcome::End, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Desk fresh;
    fresh.InstallVoiceClient();
    if (c.gameFolderStored) fresh.w.settings.Write(setting::kTribesPath, "D:\\Empty");
    EXPECT_EQ(fresh.Start(kLink), c.outcome);
    // Only the locator leads on to the main window, whose voice part tells of every client:
    // then the two that open URLs are looked for.
    EXPECT_EQ(fresh.urls.lookups, 2 * c.locatorShows);
    EXPECT_TRUE(fresh.w.starter.starts.empty());
    EXPECT_EQ(fresh.quitShows, 0);
    EXPECT_EQ(fresh.locatorShows, c.locatorShows);
    EXPECT_EQ(fresh.launchers.announced, (std::vector<std::string>{"10.0.0.1:28001", ""}));
    ASSERT_EQ(fresh.w.dialogs.messages.size(), 1u);
    if (c.gameFolderStored) {
      EXPECT_NE(fresh.w.dialogs.messages[0].text.find("D:\\Empty\\tribes.exe"), std::string::npos);
    }
  }
}

// A link looks only at the chosen client; led on to the locator, and from there to the main
// window, it finds the other as a plain start would.
TEST_F(StartupTest, ALinkLedToTheLocatorLooksForTheOtherClientAfterAll) {
  FindMumble(true);  // Roger Wilco, the chosen client, is missing
  EXPECT_EQ(Start(kLink), StartupOutcome::LocatorWindow);
  EXPECT_EQ(urls.lookups, 2);
  EXPECT_FALSE(w.form.IsCompact());
  EXPECT_EQ(w.form.LaunchBox(), 1);
  EXPECT_EQ(w.settings.Read(setting::kLaunchVoiceClient), "1");
}

// With Mumble chosen and the launch box ticked, a served link hands Mumble its URL once the
// game starts, and starts Roger Wilco in no case.
TEST_F(StartupTest, MumbleRoads) {
  const struct {
    const char* name;
    const char* mode;
    const char* server;
    bool mumbleFound;
    const char* refusal;
    std::vector<std::string> urls;
    std::vector<std::string> commands;
    const char* message;  // a part of the one message shown, or "" for none
    const char* uncarried = "";
  } cases[] = {
      {"community",
       "1",
       "",
       true,
       "",
       {"mumble://Ann%20B@mumble.cindermoor.example:64738/1000128001?version=1.2.0"},
       {"tribes.exe +connect 10.0.0.1:28001"},
       ""},
      {"own server",
       "0",
       "m.example:7000",
       true,
       "",
       {"mumble://Ann%20B:p%3Aw@m.example:7000/Clan/Team%201?version=1.2.0"},
       {"tribes.exe +connect 10.0.0.1:28001"},
       ""},
      {"bad Server box", "0", "m.example:99999", true, "", {}, {}, "Link: tribes://"},
      {"URL too long to hand over", "1", "", true, "", {}, {}, "too long", "too long"},
      {"Mumble not found",
       "0",
       "m.example",
       false,
       "",
       {},
       {"tribes.exe +connect 10.0.0.1:28001"},
       ""},
      {"open fails",
       "1",
       "",
       true,
       "No program opens mumble links.",
       {"mumble://Ann%20B@mumble.cindermoor.example:64738/1000128001?version=1.2.0"},
       {"tribes.exe +connect 10.0.0.1:28001"},
       "No program opens mumble links."},
      {"no voice server chosen", "2", "", true, "", {}, {"tribes.exe +connect 10.0.0.1:28001"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Desk fresh;
    fresh.InstallVoiceClient();
    fresh.InstallGame();
    fresh.FindMumble(c.mumbleFound);
    fresh.urls.refusal = c.refusal;
    fresh.urls.uncarried = c.uncarried;
    for (const auto& [key, value] : {std::pair{setting::kVoiceClient, "Mumble"},
                                     {setting::kVoiceName, "Ann B"},
                                     {setting::kUseTWRW, c.mode},
                                     {setting::kServer, c.server},
                                     {setting::kChannel, "Clan/Team 1"},
                                     {setting::kPassword, "p:w"}}) {
      fresh.w.settings.Write(key, value);
    }
    const StartupOutcome outcome = fresh.Start(kLink);
    EXPECT_EQ(outcome, c.commands.empty() ? StartupOutcome::End : StartupOutcome::ServingLink);
    EXPECT_EQ(fresh.urls.urls, c.urls);
    EXPECT_EQ(fresh.StartedCommands(), c.commands);
    EXPECT_EQ(fresh.quitShows, c.commands.empty() ? 0 : 1);
    ASSERT_EQ(fresh.w.dialogs.messages.size(), *c.message ? 1u : 0u);
    if (*c.message) {
      EXPECT_NE(fresh.w.dialogs.messages[0].text.find(c.message), std::string::npos);
    }
  }
}

// The voice part stays in reach whenever either client is there; the note tells when the
// chosen one is missing but the other is found.
TEST_F(StartupTest, VoiceClientChoiceAndNote) {
  const struct {
    const char* stored;
    bool rogerWilco;
    bool mumble;
    bool compact;
    const char* chosen;
    const char* note;
  } cases[] = {
      {"", true, false, false, "RogerWilco", ""},
      {"Mumble", false, true, false, "Mumble", ""},
      {"RogerWilco", false, true, false, "RogerWilco", "Roger Wilco is not installed."},
      {"Mumble", true, false, false, "Mumble", "Mumble is not installed."},
      {"mumble", false, false, true, "RogerWilco", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + (c.rogerWilco ? " rw" : "") + (c.mumble ? " m" : ""));
    Desk fresh;
    if (c.rogerWilco) fresh.InstallVoiceClient();
    fresh.FindMumble(c.mumble);
    fresh.InstallGame();
    fresh.w.settings.Write(setting::kVoiceClient, c.stored);
    fresh.w.settings.Write(setting::kVoiceName, " Ann ");
    fresh.w.settings.Write(setting::kLaunchVoiceClient, "1");
    fresh.w.store.refusesWrites = true;
    fresh.Start();
    EXPECT_EQ(fresh.w.form.IsCompact(), c.compact);
    EXPECT_EQ(fresh.w.form.LaunchBox(), c.compact ? 0 : 1);
    EXPECT_EQ(fresh.w.form.ChosenVoiceClient(), fresh.w.Client(c.chosen));
    EXPECT_EQ(fresh.w.view.voiceClient, fresh.w.Client(c.chosen));
    EXPECT_EQ(fresh.w.view.texts[MainControl::VoiceNameBox], " Ann ");
    EXPECT_EQ(fresh.w.view.texts[MainControl::VoiceClientNote], c.note);
  }
}

}  // namespace
}  // namespace cindermoor
