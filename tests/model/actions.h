// What a user (or a fault) does to the window, in a form that prints as one line and parses
// back, so that a logged failure replays as a test's fixture.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/status.h"

namespace model {

enum class Key { Tab, Backtab, Space, Return, Enter, Escape, Left, Right, Up, Down, A, Backspace, Delete, PageDown, Home };

struct Action {
    enum Kind { Click, RightClick, Press, Destroy };
    Kind kind = Click;
    std::string target;    // clicks and Destroy: a control's name, or "Form1"
    Key key = Key::Tab;    // Press: sent to the control that has the focus
    int x = 0, y = 0;      // clicks: the point inside the target, in its pixels
    // The action's command fails at its access of this number (1 = its first); 0: none.
    int failAt = 0;
    forms::Status failStatus = 0;
};

std::string_view keyName(Key key);
std::string format(const Action& action);
std::optional<Action> parseAction(std::string_view line);
// Actions one a line, or separated by ';'. Empty lines and text after '#' are skipped.
std::optional<std::vector<Action>> parseLog(std::string_view log);
std::string formatLog(const std::vector<Action>& actions);

}  // namespace model
