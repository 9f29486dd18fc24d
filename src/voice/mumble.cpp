// Mumble: found by whoever opens mumble:// links, handed such a link for the channel and
// never waited for; the quit click leaves it running, as it has no command that ends it.
#include <algorithm>
#include <memory>

#include "common/config.h"
#include "text/text.h"
#include "voice/url_client.h"
#include "voice/url_parts.h"
#include "voice/voice_client.h"

namespace cindermoor {
namespace {

// The client version that answers: Mumble's form for "join as a current client".
constexpr const char* kVersionQuery = "?version=1.2.0";

VoiceTexts MumbleTexts() {
  return {
      .option = Text("main.client_option.mumble"),
      .optionWidth = 975,
      .frameCaption = Text("main.frame.mumble"),
      .launchQuestion = Text("main.launch_question.mumble"),
      .communityOption =
          Text("main.community_option.mumble", {{"community", config::kCommunitySiteName}}),
      .ownServerOption = Text("main.own_server_option.mumble"),
      .notice = Text("main.notice.mumble", {{"download_page", config::kMumbleDownloadPage}}),
      .missing = Text("main.client_missing.mumble"),
      .nameHint = Text("main.voice_name_hint.mumble"),
      .shuttingDown = "",
  };
}

// mumble://[name[:password]@]host[:port]/channel[/sub...]?version=1.2.0. The password sits
// after the name in the user part, so without a name it cannot go along: Mumble then asks for
// a name and the server for its password.
std::string MumbleUrl(const VoiceServer& server, const std::vector<std::string>& channelPath,
                      const std::string& name, const std::string& password) {
  std::string url = "mumble://";
  if (!name.empty()) {
    url += PercentEncoded(name);
    if (!password.empty()) url += ":" + PercentEncoded(password);
    url += "@";
  }
  url += server.host;
  if (server.port) url += ":" + std::to_string(*server.port);
  return url + "/" + EncodedChannelPath(channelPath) + kVersionQuery;
}

// "scheme://name:password@host": the part between the first ":" and the last "@" before the
// path, in any URL of the text. Name and password are percent-encoded, so neither holds a raw
// ":", "@" or "/".
std::string WithUserPasswordsMasked(std::string_view text) {
  constexpr std::string_view kUrlScheme = "://";
  std::string masked(text);
  for (std::size_t at = masked.find(kUrlScheme); at != std::string::npos;
       at = masked.find(kUrlScheme, at + 1)) {
    const std::size_t start = at + kUrlScheme.size();
    const std::size_t end = std::min(masked.find_first_of("/?# ", start), masked.size());
    const std::size_t user = masked.rfind('@', end);
    if (user == std::string::npos || user < start) continue;
    const std::size_t colon = masked.find(':', start);
    if (colon < user) masked.replace(colon + 1, user - colon - 1, kMasked);
  }
  return masked;
}

class Mumble : public UrlClient {
 public:
  explicit Mumble(UrlOpener& urls) : UrlClient(urls, "mumble") {}

  const char* StoredName() const override { return "Mumble"; }
  const VoiceTexts& Texts() const override { return texts_; }
  TextMasking Masking() const override { return WithUserPasswordsMasked; }

 protected:
  VoiceServer CommunityServer() const override {
    return {config::kCommunityMumbleHost, config::kCommunityMumblePort};
  }
  std::string UrlOf(const VoiceServer& server, const std::vector<std::string>& channelPath,
                    const std::string& name, const std::string& password) const override {
    return MumbleUrl(server, channelPath, name, password);
  }

 private:
  const VoiceTexts texts_ = MumbleTexts();
};

}  // namespace

std::unique_ptr<VoiceClient> MakeMumble(const VoiceServices& services) {
  return std::make_unique<Mumble>(services.urls);
}

}  // namespace cindermoor
