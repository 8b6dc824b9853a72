// Plays actions on the real catalogue window with real mouse and key events and holds the
// window against the model after each one.
#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "actions.h"
#include "forms/properties.h"
#include "tests/support/catalogue_fixture.h"
#include "window_model.h"

namespace model {

class Session {
public:

    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // A difference already there before the first action.
    const std::optional<std::string>& initialMismatch() const { return initial_; }
    // Plays one action on the window and in the model; the first difference found, if any.
    std::optional<std::string> step(const Action& action);

    const WindowModel& model() const { return model_; }
    bool endedByError() const { return model_.ended && last_.error.has_value(); }
    // The size in pixels of what takes a click on the control; "Form1" is the window.
    QSize sizeOf(const std::string& control) const;

private:
    struct Hook {
        int count = 0;
        int failAt = -1;
        forms::Status status = 0;
        std::vector<Access> seen;
    };

    QWidget* widgetOf(const std::string& control) const;
    void perform(const Action& action);
    std::optional<std::string> compare(const Outcome& outcome) const;

    testing::CatalogueFixture fixture_;
    Hook hook_;
    forms::ScopedAccessHook scopedHook_;
    WindowModel model_;
    int baseReferences_;
    QString glossaryText_;
    std::vector<std::pair<std::string, QPointer<QWidget>>> watched_;
    std::optional<std::string> initial_;
    Outcome last_;
};

struct Mismatch {
    size_t index;        // of the action after which it showed
    std::string what;
    bool impossible = false;   // the action could not have been made in the state the log had reached
};

// Plays a whole log on a freshly built window, up to the first mismatch or impossible action.
std::optional<Mismatch> replay(const std::vector<Action>& log);
// The shortest failing prefix, then without every single action whose removal keeps it failing;
// past the deadline (milliseconds) it gives what it has reached.
std::vector<Action> shrink(std::vector<Action> log, long long deadlineMs = 120000);

// A small seeded generator, the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    int below(int n) { return int(next() % std::uint64_t(n)); }
    bool oneIn(int n) { return below(n) == 0; }

private:
    std::uint64_t state_;
};

// The next action a user might make, drawn for the state the model is in. In a fault round an
// action that runs a command may carry a failing access, and a box may lose its window object.
Action randomAction(Random& random, const Session& session, bool faultRound);

}  // namespace model
