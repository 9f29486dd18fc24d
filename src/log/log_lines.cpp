// Masking works on the finished event text, not on the places that write it: a new event
// that carries a link, a command line or a URL is masked without anyone remembering to.
// Each password is masked by where it stands and, when it is long enough to turn up by
// accident rarely, also by its known value wherever it stands: a one-character password
// masked everywhere would mask that character in every server address and version number.
#include "log/log_lines.h"

#include <algorithm>
#include <cstdio>

#include "common/ascii_text.h"
#include "link/game_link.h"

namespace cindermoor {
namespace {

constexpr std::string_view kGamePassword = "+password ";
constexpr std::string_view kVoiceJoin = "/join1 ";
constexpr std::string_view kUrlScheme = "://";
constexpr std::string_view kLinkScheme = "tribes://";
constexpr std::size_t kShortestMaskedEverywhere = 4;  // characters

std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

void MaskValue(std::string& text, std::string_view secret) {
  for (std::size_t at = text.find(secret); at != std::string::npos;
       at = text.find(secret, at + kMasked.size())) {
    text.replace(at, secret.size(), kMasked);
  }
}

// A link stands last in any event that carries one, so the link's own masking applies from
// "tribes://" (any letter case) to the end; with no link at all, to the whole event. Starting at
// the scheme keeps a refusal's own words about "p=" readable.
void MaskLinkPasswords(std::string& text) {
  const std::string lower = AsciiLowered(text);
  const std::size_t scheme = lower.find(kLinkScheme);
  const std::size_t from = scheme == std::string::npos ? 0 : scheme;
  text.replace(from, std::string::npos, LinkForMessages(std::string_view(text).substr(from)));
}

// The game's "+password <value>": the value is one word, as links with blanks are refused.
void MaskGamePasswords(std::string& text) {
  for (std::size_t at = text.find(kGamePassword); at != std::string::npos;
       at = text.find(kGamePassword, at + 1)) {
    const std::size_t value = at + kGamePassword.size();
    const std::size_t end = std::min(text.find(' ', value), text.size());
    text.replace(value, end - value, kMasked);
  }
}

// Roger Wilco's "/join1 <server>/<channel> <password>": the password comes from the settings
// and may hold blanks, so everything after the server and channel goes.
void MaskVoicePassword(std::string& text) {
  const std::size_t join = text.find(kVoiceJoin);
  if (join == std::string::npos) return;
  const std::size_t blank = text.find(' ', join + kVoiceJoin.size());
  if (blank != std::string::npos) text.replace(blank + 1, std::string::npos, kMasked);
}

// "scheme://name:password@host": the part between the first ":" and the last "@" before the
// path. Mumble's URL percent-encodes both, so neither holds a raw ":", "@" or "/".
void MaskUrlPasswords(std::string& text) {
  for (std::size_t at = text.find(kUrlScheme); at != std::string::npos;
       at = text.find(kUrlScheme, at + 1)) {
    const std::size_t start = at + kUrlScheme.size();
    const std::size_t end = std::min(text.find_first_of("/?# ", start), text.size());
    const std::size_t user = text.rfind('@', end);
    if (user == std::string::npos || user < start) continue;
    const std::size_t colon = text.find(':', start);
    if (colon < user) text.replace(colon + 1, user - colon - 1, kMasked);
  }
}

}  // namespace

std::string LogLine(const LocalTime& time, unsigned long processId, std::string_view event) {
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d.%03d [%lu] ", time.year,
                time.month, time.day, time.hour, time.minute, time.second, time.millisecond,
                processId);
  std::string line = stamp;
  for (std::size_t at = 0; at < event.size(); ++at) {
    const char c = event[at];
    const bool lineBreak = c == '\r' || c == '\n';
    if (!lineBreak) {
      line += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    } else if (at + 1 == event.size() || (event[at + 1] != '\r' && event[at + 1] != '\n')) {
      line += " | ";
    }
  }
  return line + "\r\n";
}

std::string Redacted(std::string_view event, const std::vector<std::string>& secrets) {
  std::string text(event);
  // Longest first, so a secret that holds a shorter one is masked whole.
  std::vector<std::string> longestFirst = secrets;
  std::sort(longestFirst.begin(), longestFirst.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& secret : longestFirst) {
    if (CharacterCount(secret) >= kShortestMaskedEverywhere) MaskValue(text, secret);
  }
  MaskUrlPasswords(text);
  MaskGamePasswords(text);
  MaskVoicePassword(text);
  MaskLinkPasswords(text);
  return text;
}

bool MustRotate(std::uint64_t currentSize, std::uint64_t adding) {
  return currentSize > 0 && currentSize + adding > kLogSizeLimit;
}

}  // namespace cindermoor
