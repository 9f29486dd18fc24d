// The log's lines: no password in any shape it reaches them, one line per event, and the
// file starting afresh past its limit.
#include "log/event_log.h"

#include <gtest/gtest.h>

#include "doubles/memory_log_file.h"
#include "log/log_lines.h"

namespace cindermoor {
namespace {

TEST(LogLinesTest, PasswordsAreMaskedByValueAndWhereTheyStand) {
  const struct {
    const char* event;
    std::vector<std::string> secrets;
    const char* logged;
  } cases[] = {
      {"Start, command line: launcher.exe tribes://h:1/p=abc&pr=def",
       {},
       "Start, command line: launcher.exe tribes://h:1/p=****"},
      {"launcher.exe \"TRIBES://h:1/x/PR=de f\"", {}, "launcher.exe \"TRIBES://h:1/x/PR=****"},
      {"Message shown: The password after \"p=\" is bad. | Link: tribes://h/p=+q",
       {},
       "Message shown: The password after \"p=\" is bad. | Link: tribes://h/p=****"},
      {"Message shown: not a link: http://h/p=abc",
       {},
       "Message shown: not a link: http://h/p=****"},
      {"tribes.exe +connect h:1 +password abc&pr=def +password def +record",
       {},
       "tribes.exe +connect h:1 +password **** +password **** +record"},
      {"roger.exe /join1 rw.example/My Clan pass word", {}, "roger.exe /join1 rw.example/My ****"},
      {"URL opened: mumble://Ann:p%3Aw@m.example:7000/Clan?version=1.2.0",
       {},
       "URL opened: mumble://Ann:****@m.example:7000/Clan?version=1.2.0"},
      {"URL opened: mumble://Ann@m.example/Clan", {}, "URL opened: mumble://Ann@m.example/Clan"},
      {"Server box hunter2 and hunter22", {"hunter2", "hunter22"}, "Server box **** and ****"},
      {"Game folder: C:\\Games\\Tribes", {"", "zz"}, "Game folder: C:\\Games\\Tribes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    EXPECT_EQ(Redacted(c.event, c.secrets), c.logged);
  }
}

// Each password is a piece of the lines round it. Where a password stands it is masked
// whatever its length; elsewhere only from 4 characters on, or the rest would not read.
TEST(LogLinesTest, AShortPasswordIsMaskedOnlyWhereAPasswordStands) {
  const std::string readable[] = {"Windows 6.1.7601, Wine 8.0",
                                  "Link accepted: server 10.0.0.2:28001",
                                  "Voice name: Ren\xc3\xa9"
                                  "e"};
  const std::string placed[] = {
      "tribes.exe +connect host +password @", "launcher.exe tribes://host/p=@",
      "roger.exe /join1 rw.example/Clan @", "mumble://Ann:@@m.example/Clan"};
  const struct {
    std::string password;
    bool everywhere;
  } cases[] = {{"1", false},
               {"0.", false},
               {"6.1", false},
               {"n\xc3\xa9"
                "e",
                false},
               {"0.0.", true},
               {"2800", true},
               {"10.0.", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.password);
    for (const std::string& line : readable) {
      EXPECT_EQ(Redacted(line, {c.password}) == line,
                !c.everywhere || line.find(c.password) == std::string::npos)
          << line;
    }
    for (std::string line : placed) {
      std::string logged = line;
      line.replace(line.find('@'), 1, c.password);
      logged.replace(logged.find('@'), 1, kMasked);
      EXPECT_EQ(Redacted(line, {c.password}), logged);
    }
  }
}

TEST(LogLinesTest, EachEventIsOneStampedLine) {
  EXPECT_EQ(LogLine({2026, 1, 2, 3, 4, 5, 6}, 77, "Error:\r\rGone\n\tnow"),
            "2026-01-02 03:04:05.006 [77] Error: | Gone |  now\r\n");
}

TEST(LogLinesTest, TheFileStartsAfreshOnlyWhenItWouldPassTheLimit) {
  EXPECT_FALSE(MustRotate(0, kLogSizeLimit + 1));
  EXPECT_FALSE(MustRotate(kLogSizeLimit - 10, 10));
  EXPECT_TRUE(MustRotate(kLogSizeLimit - 10, 11));
}

TEST(EventLogTest, HoldsUntilFlushedThenWritesEachEventMaskingSecretsLearntLate) {
  MemoryLogFile file;
  EventLog log(file);
  log.Write("Start: tribes.exe +connect h:1");
  log.Write("Voice password is s3cret");
  log.KeepSecret("s3cret");
  EXPECT_EQ(file.current, "");
  log.Flush();
  EXPECT_EQ(file.current,
            "2026-12-08 17:05:09.042 [4242] Start: tribes.exe +connect h:1\r\n"
            "2026-12-08 17:05:09.042 [4242] Voice password is ****\r\n");
  log.Write("Quit clicked");
  EXPECT_NE(file.current.find("Quit clicked\r\n"), std::string::npos);
}

TEST(EventLogTest, PastTheLimitTheLogBecomesTheOlderOneAndANewOneBegins) {
  MemoryLogFile file;
  file.current = std::string(kLogSizeLimit - 20, 'x');
  file.older = "oldest";
  {
    EventLog log(file);
    log.Write("End, exit code 0");
  }
  EXPECT_EQ(file.older, std::string(kLogSizeLimit - 20, 'x'));
  EXPECT_EQ(file.current, "2026-12-08 17:05:09.042 [4242] End, exit code 0\r\n");
}

}  // namespace
}  // namespace cindermoor
