/*
 * Turns user actions into one-line text and back. Parsing cuts a log at ';' and newlines, drops
 * what follows '#', splits each piece into words and picks the kind of action by the first one; a
 * single bad piece rejects the whole log. Formatting writes the same words in the same order, so
 * its output parses back as long as a target holds no blank, ';' or '#'.
 */
#include "actions.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace model {
namespace {

// Indexed by the numeric value of Key, so order and length must match the enum; parseAction also
// casts an index found here back to a Key.
constexpr std::array<std::string_view, 15> kKeyNames = {
    "Tab", "Backtab", "Space", "Return", "Enter", "Escape", "Left", "Right",
    "Up", "Down", "A", "Backspace", "Delete", "PageDown", "Home",
};

std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r')
            ++j;
        if (j > i)
            out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// Fails unless from_chars uses up the text to its end, so "12a" and "" are refused. The sign comes
// off first, which lets "-0x10" reach the hex branch and give -16.
bool number(std::string_view s, long long& out)
{
    int base = 10;
    bool negative = false;
    if (!s.empty() && s[0] == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    // from_chars takes no 0x prefix, so it is cut here. A bare "0x" stays in base 10 and fails at
    // the x.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, base);
    if (ec != std::errc() || end != s.data() + s.size())
        return false;
    if (negative)
        out = -out;
    return true;
}

}  // namespace

std::string_view keyName(Key key) { return kKeyNames[static_cast<size_t>(key)]; }

std::string format(const Action& a)
{
    std::string s;
    switch (a.kind) {
    case Action::Click:
    case Action::RightClick:
        s = (a.kind == Action::Click ? "click " : "rightclick ") + a.target + " at " + std::to_string(a.x) + "," + std::to_string(a.y);
        break;
    case Action::Press:
        s = "press " + std::string(keyName(a.key));
        break;
    case Action::Destroy:
        s = "destroy " + a.target;
        break;
    }
    if (a.failAt > 0) {
        char status[16];
        std::snprintf(status, sizeof status, "0x%08X", static_cast<unsigned>(a.failStatus));
        s += " fail " + std::to_string(a.failAt) + " " + status;
    }
    return s;
}

std::optional<Action> parseAction(std::string_view line)
{
    const std::vector<std::string_view> w = words(line);
    if (w.empty())
        return std::nullopt;
    Action a;
    size_t next = 0;
    if ((w[0] == "click" || w[0] == "rightclick") && w.size() >= 4 && w[2] == "at") {
        a.kind = w[0] == "click" ? Action::Click : Action::RightClick;
        a.target = std::string(w[1]);
        const size_t comma = w[3].find(',');
        long long x = 0, y = 0;
        // The point must be a single word: "5, 5" fails because nothing follows the comma in w[3].
        if (comma == std::string_view::npos || !number(w[3].substr(0, comma), x) || !number(w[3].substr(comma + 1), y))
            return std::nullopt;
        a.x = int(x);
        a.y = int(y);
        next = 4;
    } else if (w[0] == "press" && w.size() >= 2) {
        a.kind = Action::Press;
        size_t k = 0;
        while (k < kKeyNames.size() && kKeyNames[k] != w[1])
            ++k;
        if (k == kKeyNames.size())
            return std::nullopt;
        a.key = static_cast<Key>(k);
        next = 2;
    } else if (w[0] == "destroy" && w.size() >= 2) {
        a.kind = Action::Destroy;
        a.target = std::string(w[1]);
        next = 2;
    } else {
        return std::nullopt;
    }
    // Words left over must be exactly a fault, as in "fail 7 0x80004005".
    if (next < w.size()) {
        long long at = 0, status = 0;
        if (w.size() != next + 3 || w[next] != "fail" || !number(w[next + 1], at) || !number(w[next + 2], status) || at < 1)
            return std::nullopt;
        a.failAt = int(at);
        // Going through 32 unsigned bits keeps the bit pattern of a status such as 0x80004005,
        // which is a positive number in a long long.
        a.failStatus = static_cast<forms::Status>(static_cast<std::uint32_t>(status));
    }
    return a;
}

std::optional<std::vector<Action>> parseLog(std::string_view log)
{
    std::vector<Action> out;
    while (!log.empty()) {
        const size_t end = log.find_first_of(";\n");
        std::string_view line = log.substr(0, end);
        // The last piece needs its own case: npos + 1 is 0, so substr would hand back the whole
        // log and the loop would not end.
        log = end == std::string_view::npos ? std::string_view() : log.substr(end + 1);
        // The split comes first, so a ';' inside a comment ends it and the text behind is read as
        // an action.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        if (words(line).empty())
            continue;
        std::optional<Action> a = parseAction(line);
        if (!a)
            return std::nullopt;
        out.push_back(*a);
    }
    return out;
}

std::string formatLog(const std::vector<Action>& actions)
{
    std::string s;
    for (const Action& a : actions)
        s += format(a) + "\n";
    return s;
}

}  // namespace model
