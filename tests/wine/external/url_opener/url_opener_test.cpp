// Opens links with the real URL opener on both of its roads and checks that the link arrives
// whole: through a Windows class at the stand-in voice client, and on the Linux side
// at the recording xdg-open that this test's command puts first on PATH. That command also
// names the xdg-open's log: Wine hands Linux programs the PATH it was started with, not the
// Windows one.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "desktop/win32/unix_desktop_win32.h"
#include "external/win32/url_opener_win32.h"
#include "state/win32/registry_win32.h"
#include "win32/text.h"

namespace cindermoor {
namespace {

namespace fs = std::filesystem;
using win32::Narrow;

// Wine's shell reads URL classes from the machine's store only.
constexpr const char* kClass = "Software\\Classes\\mumble";
// Percent-encoded as the launcher builds them, one with what a command line must quote, and
// ones that winebrowser would rebuild (an IPv6 host with a port, "." and ".." channels).
const std::string kUrls[] = {"mumble://Zo%C3%AB:p%3Aw@127.0.0.1:64738/Lobby/Team%201?version=1.2.0",
                             "mumble://h/a b\"c\\\\d\\?version=1.2.0",
                             "mumble://me:pw@[2001:db8::1]:64738/Clan?version=1.2.0",
                             "mumble://me@h/Clan/./../Lobby?version=1.2.0",
                             "ts3server://[2001:db8::1]?port=9987&nickname=Zo%C3%AB"
                             "&password=a%26b&channel=Clan/Team%201"};
// Windows carries a command line of 32,766 characters: the Linux road's program and the
// opener's name take fewer than 66 of them.
const std::string kLongestUrl = "mumble://h/" + std::string(32700 - 11, 'x');

// What the voice client hands over: the URL, as messages show it, and for whom.
UrlToOpen ToOpen(const std::string& url, const std::string& shown = "") {
  return {url, shown.empty() ? url : shown, "Mumble"};
}

fs::path OwnFolder() {
  std::wstring path(32768, L'\0');
  path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return fs::path(path).parent_path();
}

std::string ReadWhole(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Programs started under Wine are sometimes slow: wait up to 20 s for a whole line.
std::string WaitForLine(const fs::path& path) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::string text;
  while (!(text = ReadWhole(path)).ends_with('\n') && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return text;
}

class UrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ =
        fs::temp_directory_path() / ("cm url opener " + std::to_string(::GetCurrentProcessId()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "data" / "applications");
    const std::optional<std::string> xdgOpenLog = unix_.Environment("CINDERMOOR_XDG_OPEN_LOG");
    ASSERT_TRUE(xdgOpenLog) << "run through ctest, which names the recording xdg-open's log";
    opened_ = L"Z:" + win32::Widen(*xdgOpenLog);  // Wine's drive for the Unix root
    std::replace(opened_.begin(), opened_.end(), L'/', L'\\');
    ::DeleteFileW(opened_.c_str());
    started_ = root_ / "started.txt";
    const std::string unixRoot = *unix_.UnixPath(Narrow(root_.wstring()));
    // The Linux side this test shows the opener: its own folders, no system ones.
    SetVariable(L"XDG_DATA_HOME", unixRoot + "/data");
    SetVariable(L"XDG_DATA_DIRS", unixRoot + "/none");
    SetVariable(L"CINDERMOOR_STANDIN_LOG", Narrow(started_.wstring()));
    RemoveClass();
  }
  void TearDown() override {
    RemoveClass();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  static void SetVariable(const wchar_t* name, const std::string& value) {
    ::SetEnvironmentVariableW(name, win32::Widen(value).c_str());
  }
  void RemoveClass() {
    ASSERT_TRUE(registry_.DeleteRegTree(RegRoot::LocalMachine, kClass).Succeeded());
  }
  void RegisterClass(const std::string& command) {
    ASSERT_TRUE(
        registry_.SetRegString(RegRoot::LocalMachine, kClass, "URL Protocol", "").Succeeded());
    ASSERT_TRUE(registry_
                    .SetRegString(RegRoot::LocalMachine,
                                  std::string(kClass) + "\\shell\\open\\command", "", command)
                    .Succeeded());
  }
  void WriteEntry() {
    std::ofstream(root_ / "data" / "applications" / "voice.desktop")
        << "[Desktop Entry]\nType=Application\nExec=mumble %u\n"
           "MimeType=x-scheme-handler/mumble;x-scheme-handler/ts3server;\n";
  }

  fs::path root_, started_;
  std::wstring opened_;
  win32::RegistryWin32 registry_;
  win32::UnixDesktopWin32 unix_;
  win32::UrlOpenerWin32 opener_{registry_, unix_};
};

TEST_F(UrlOpenerTest, TheDesktopsOpenerGetsTheLinkUnchanged) {
  WriteEntry();
  ASSERT_TRUE(opener_.Opens("mumble"));
  EXPECT_TRUE(opener_.Opens("ts3server"));
  EXPECT_FALSE(opener_.Opens("tribes"));
  std::vector<std::string> urls(std::begin(kUrls), std::end(kUrls));
  urls.push_back(kLongestUrl);
  for (const std::string& url : urls) {
    SCOPED_TRACE(url.substr(0, 80));
    ::DeleteFileW(opened_.c_str());
    const Outcome carried = opener_.CheckCarries(ToOpen(url));
    ASSERT_TRUE(carried.Succeeded()) << carried.Reason();
    const Outcome opened = opener_.Open(ToOpen(url));
    ASSERT_TRUE(opened.Succeeded()) << opened.Reason();
    EXPECT_EQ(WaitForLine(opened_), url + "\n");
  }
}

TEST_F(UrlOpenerTest, AWindowsClassOpensTheLinkThroughTheShell) {
  WriteEntry();  // a Linux entry as well: the Windows class goes first
  RegisterClass("\"" + Narrow((OwnFolder() / L"roger.exe").wstring()) + "\" %1");
  const Outcome opened = opener_.Open(ToOpen(kUrls[0]));
  ASSERT_TRUE(opened.Succeeded()) << opened.Reason();
  const std::string line = WaitForLine(started_);
  EXPECT_EQ(line.substr(line.rfind('\t') + 1), kUrls[0] + "\n");
  EXPECT_FALSE(fs::exists(opened_));
}

TEST_F(UrlOpenerTest, WithoutAHandlerNothingIsStartedAndTheFailureSaysWhy) {
  EXPECT_FALSE(opener_.Opens("mumble"));
  const Outcome opened = opener_.Open(ToOpen(kUrls[0]));
  EXPECT_NE(opened.Reason().find("opens mumble:// links. Install Mumble"), std::string::npos)
      << opened.Reason();
}

// A class whose program is gone fails in the shell: the message shows the link as the client
// gave it for messages. A link too long for a command line is refused.
TEST_F(UrlOpenerTest, FailuresShowNoPasswordAndRefuseALinkTooLong) {
  WriteEntry();
  const std::string tooLong = kLongestUrl + std::string(66, 'x');
  EXPECT_NE(opener_.CheckCarries(ToOpen(tooLong)).Reason().find("too long"), std::string::npos);
  RegisterClass("\"C:\\gone\\mumble.exe\" %1");
  const std::string reason = opener_.Open(ToOpen(kUrls[0], "mumble://Zo:****@h")).Reason();
  EXPECT_NE(reason.find("Mumble cannot be started with mumble://Zo:****@h"), std::string::npos)
      << reason;
  EXPECT_EQ(reason.find("p%3Aw"), std::string::npos) << reason;
}

}  // namespace
}  // namespace cindermoor
