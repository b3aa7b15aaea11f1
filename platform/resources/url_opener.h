#pragma once
// Opening a web link with the operating system (the store and social links of the game menu).
// Only http and https links with no blanks or control characters are accepted. Every request is
// recorded, so headless runs and tests can read what would have opened; the system opener runs
// only when the setting allows it (off by default). It is started without a shell, as xdg-open
// with the link as its one argument.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world_service.h"

namespace pl {

class World;

struct UrlOpenRequest {
    std::string url;  // as asked for; for a rejected link, with control characters escaped
    bool accepted = false;
    bool launched = false;  // handed to the system opener
    std::string reason;     // why it was rejected or could not launch
};

class UrlOpener : public WorldService {
public:
    explicit UrlOpener(World& world) : world_(world) {}

    // True when the link was accepted (recorded, and launched when allowed).
    bool Open(std::string_view url);

    // Lets Open hand accepted links to the system opener. Off in tests and headless runs.
    void SetSystemOpenEnabled(bool on) { systemOpen_ = on; }
    bool systemOpenEnabled() const { return systemOpen_; }

    const std::vector<UrlOpenRequest>& requests() const { return requests_; }
    // The accepted links, oldest first.
    std::vector<std::string> openedUrls() const;

    // An absolute http or https link with a host, printable ASCII without blanks, backslashes or user
    // names, at most 2048 characters. `reason` says what is wrong.
    static bool IsValidUrl(std::string_view url, std::string* reason = nullptr);

private:
    World& world_;
    bool systemOpen_ = false;
    std::vector<UrlOpenRequest> requests_;
};

}  // namespace pl
