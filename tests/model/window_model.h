// The catalogue window as a small state machine of its own: which topic and view are set,
// which of the twenty boxes and the glossary are shown, and where the focus is. It knows
// nothing of the runtime; the driver holds the real window against it after every action.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "actions.h"
#include "forms/record.h"
#include "forms/status.h"

namespace model {

enum class View { None, Description, Picture };
enum class Command { None, Show, Clear, Glossary, Exit };

// The twenty boxes in the order of the show and clear steps: Label1, Image1, Label2, ...
std::string boxName(int step);
constexpr int kBoxes = 20;

struct Access {
    std::string control;
    forms::Member member;
    bool operator==(const Access&) const = default;
};

struct Error {
    forms::Status status;
    std::string control;
    forms::ControlClass interface;
    forms::Member member;
};

// What one action is predicted to do beyond the state it leaves.
struct Outcome {
    Command command = Command::None;
    std::vector<Access> accesses;     // every property access of its command, the failing one last
    std::optional<Error> error;       // the untrapped error that ends the program
    enum class End { No, Zero, NonZero };
    End end = End::No;                // how the program ends: exit gives 0, an untrapped error not
};

class WindowModel {
public:
    // The controls that take the focus, in the order Tab walks them; the focus starts on the first.
    explicit WindowModel(std::vector<std::string> tabOrder);

    int topic = 0;                         // 0: none set, else 1 .. 10
    View view = View::None;
    std::array<bool, kBoxes> shown{};      // by step
    bool glossary = false;
    std::string focus;
    std::set<std::string> gone;            // controls whose window object was destroyed
    bool ended = false;                    // the real program would be gone

    // Which command the action would run, without running it.
    Command commandOf(const Action& action) const;
    // How many property accesses that command would make, none failing.
    int accessesOf(Command command) const;
    bool takesFocus(const std::string& control) const;
    // Whether a user can click it now: shown, and its window object alive.
    bool clickable(const std::string& control) const;

    // Whether a user could make the action now: a click needs its target on screen.
    bool possible(const Action& action) const;
    Outcome apply(const Action& action);

    const std::vector<std::string>& tabOrder() const { return tabOrder_; }

private:
    std::string stepped(const std::string& from, int direction) const;
    std::string steppedInGroup(const std::string& from, int direction) const;
    void setOption(const std::string& option);
    void run(Command command, const Action& cause, Outcome& out);

    std::vector<std::string> tabOrder_;
};

bool isTopicOption(const std::string& name);
bool isViewOption(const std::string& name);
bool isOption(const std::string& name);
bool isCommandButton(const std::string& name);

}  // namespace model
