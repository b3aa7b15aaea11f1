/*
 * Decides whether a web link may be opened, hands accepted ones to xdg-open when the system opener
 * is enabled, and keeps a record of each request. Open runs the link through IsValidUrl first, and
 * only a link that passes can reach LaunchSystemOpener. Both report failure as text in the reason
 * of the same UrlOpenRequest, which is then logged and stored. The launch waits for a short-lived
 * middle process, not for the opener itself.
 */
#include "platform/resources/url_opener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/core/world.h"

namespace pl {

namespace {

constexpr size_t kMaxUrlLength = 2048;

bool Fail(std::string* reason, const char* why) {
    if (reason) *reason = why;
    return false;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// A bracketed IPv6 host is refused through this: "[::1]" is cut at its first ':' and leaves "[",
// which is not in the set.
bool HostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// What a rejected link looked like, safe to keep and to print.
std::string Escaped(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The cut comes before escaping, so the result can reach three times the limit, 6144
    // characters. The bytes are taken as unsigned because a negative char would index outside
    // kHex. A newline, 0x0A, gives digits 0 and 10 and becomes "%0A".
    for (unsigned char c : url.substr(0, kMaxUrlLength)) {
        if (c > 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Absolute directories of PATH only: a relative entry would depend on the working folder.
std::string FindOnPath(const char* program) {
    const char* env = std::getenv("PATH");
    // An unset PATH and an empty one both fall back to this list.
    std::string_view path = env && *env ? env : "/usr/local/bin:/usr/bin:/bin";
    while (!path.empty()) {
        size_t end = path.find(':');
        std::string_view dir = path.substr(0, end);
        // Without another ':' the entry just taken was the last, and the emptied view ends the
        // loop.
        path = end == std::string_view::npos ? std::string_view() : path.substr(end + 1);
        if (dir.empty() || dir.front() != '/') continue;
        std::string candidate = std::string(dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// Starts `xdg-open url` with an argument vector: no shell ever sees the link. The opener is
// started from a short-lived middle process so that it is never left as our zombie.
bool LaunchSystemOpener(const std::string& url, std::string& error) {
    const std::string exe = FindOnPath("xdg-open");
    if (exe.empty()) {
        error = "xdg-open not found";
        return false;
    }
    // Everything the children need is made before forking.
    char arg0[] = "xdg-open";
    // execv takes pointers to non-const char, so the arguments are writable copies; they must stay
    // alive until the exec.
    std::string arg1 = url;
    char* argv[] = {arg0, arg1.data(), nullptr};
    // Close-on-exec applies to this descriptor alone: the copies dup2 makes do not inherit the
    // flag, so they remain open in the opener as its standard streams.
    const int devnull = open("/dev/null", O_RDWR | O_CLOEXEC);

    const pid_t middle = fork();
    if (middle < 0) {
        // errno is read before close, which could overwrite it.
        error = std::string("fork failed: ") + std::strerror(errno);
        if (devnull >= 0) close(devnull);
        return false;
    }
    if (middle == 0) {
        const pid_t opener = fork();
        // The middle process ends at once, and its exit code tells the parent whether the second
        // fork worked. _exit skips the exit handlers and the flushing of stdio buffers, both of
        // which belong to the parent.
        if (opener != 0) _exit(opener < 0 ? 1 : 0);
        // A session of its own detaches the opener from the terminal of the game.
        setsid();
        if (devnull >= 0) {
            dup2(devnull, STDIN_FILENO);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        execv(exe.c_str(), argv);
        // Reached only when execv fails. The parent waits for the middle process alone, so it does
        // not see this code.
        _exit(127);
    }
    if (devnull >= 0) close(devnull);
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so EINTR means try again.
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the opener could not be started";
        return false;
    }
    return true;
}

}  // namespace

bool UrlOpener::IsValidUrl(std::string_view url, std::string* reason) {
    if (url.empty()) return Fail(reason, "empty link");
    if (url.size() > kMaxUrlLength) return Fail(reason, "link too long");
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        // This test has to come before strchr, which would match a NUL with the end of its own
        // string.
        if (c <= 0x20 || c >= 0x7f) return Fail(reason, "blank, control or non-ASCII character in the link");
        if (std::strchr("\\\"<>`{}|^", ch)) return Fail(reason, "character not allowed in a link");
    }
    size_t schemeEnd;
    if (StartsWithNoCase(url, "https://"))
        schemeEnd = 8;
    else if (StartsWithNoCase(url, "http://"))
        schemeEnd = 7;
    else
        return Fail(reason, "only http and https links are opened");
    std::string_view rest = url.substr(schemeEnd);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos)
        return Fail(reason, "user names are not allowed in a link");
    std::string_view host = authority.substr(0, authority.find(':'));
    if (host.empty()) return Fail(reason, "link without a host");
    if (host.front() == '.' || host.front() == '-') return Fail(reason, "malformed host");
    for (char c : host)
        if (!HostChar(c)) return Fail(reason, "malformed host");
    // The host is shorter than the authority only if a ':' was found, so "a.com:" comes in here
    // with an empty port and is refused.
    if (host.size() < authority.size()) {
        std::string_view port = authority.substr(host.size() + 1);
        // Five digits at most keep the sum within 99999, so the int cannot overflow before the
        // range check.
        if (port.empty() || port.size() > 5) return Fail(reason, "malformed port");
        int value = 0;
        for (char c : port) {
            if (c < '0' || c > '9') return Fail(reason, "malformed port");
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 65535) return Fail(reason, "malformed port");
    }
    return true;
}

// The result tells whether the link was valid, not whether it was launched: after a failed launch
// it is still true, and the link still counts in openedUrls.
bool UrlOpener::Open(std::string_view url) {
    UrlOpenRequest r;
    r.accepted = IsValidUrl(url, &r.reason);
    r.url = r.accepted ? std::string(url) : Escaped(url);
    if (!r.accepted) {
        world_.log().Warning("link not opened (" + r.reason + "): " + r.url);
    } else if (systemOpen_) {
        r.launched = LaunchSystemOpener(r.url, r.reason);
        if (!r.launched) world_.log().Warning("link not opened (" + r.reason + "): " + r.url);
    } else {
        world_.log().Debug("link recorded: " + r.url);
    }
    requests_.push_back(std::move(r));
    return requests_.back().accepted;
}

std::vector<std::string> UrlOpener::openedUrls() const {
    std::vector<std::string> out;
    for (const auto& r : requests_)
        if (r.accepted) out.push_back(r.url);
    return out;
}

}  // namespace pl
