/*
 * Drives a window and a model of it side by side and reports the first point where they differ.
 * Session performs an action with QTest events, applies the same action to the model and compares
 * the two; an access hook records what the window does and injects a fault on request. replay runs
 * a whole log on a new Session, and shrink calls replay again and again to cut a failing log down.
 * randomAction reads the model's current state to draw the next action, so the session must be
 * stepped before the next draw.
 */
#include "driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>

#include "forms/references.h"
#include "forms/widgets/form_widget.h"

namespace model {
namespace {

using testing::CatalogueFixture;

// Matches widgets to controls by pointer. An entry whose widget is gone, or that belongs to no
// control, is left out of the list the model starts from.
std::vector<std::string> tabOrderNames(const CatalogueFixture& f)
{
    std::vector<std::string> names;
    for (const QPointer<QWidget>& w : static_cast<forms::FormWidget*>(f.form())->tabOrder())
        for (const auto& c : f.window->controls())
            if (w && c->widget() == w.data())
                names.emplace_back(c->name());
    return names;
}

std::string nameOf(const CatalogueFixture& f, const QWidget* w)
{
    if (!w)
        return "nothing";
    for (const auto& c : f.window->controls())
        if (c->widget() == w)
            return std::string(c->name());
    return std::string("an unnamed ") + w->metaObject()->className();
}

std::string describe(const Access& a) { return a.control + "." + std::string(forms::memberName(a.member)); }

std::string describe(forms::Status s)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(s));
    return text;
}

std::string shownOrHidden(bool shown) { return shown ? "shown" : "hidden"; }

struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

KeyStroke stroke(Key k)
{
    switch (k) {
    case Key::Tab: return {Qt::Key_Tab, Qt::NoModifier};
    case Key::Backtab: return {Qt::Key_Backtab, Qt::ShiftModifier};   // Shift+Tab as the keyboard sends it
    case Key::Space: return {Qt::Key_Space, Qt::NoModifier};
    case Key::Return: return {Qt::Key_Return, Qt::NoModifier};
    // Qt tells the Enter key of the number pad from Return by its own key code and this modifier.
    case Key::Enter: return {Qt::Key_Enter, Qt::KeypadModifier};
    case Key::Escape: return {Qt::Key_Escape, Qt::NoModifier};
    case Key::Left: return {Qt::Key_Left, Qt::NoModifier};
    case Key::Right: return {Qt::Key_Right, Qt::NoModifier};
    case Key::Up: return {Qt::Key_Up, Qt::NoModifier};
    case Key::Down: return {Qt::Key_Down, Qt::NoModifier};
    case Key::A: return {Qt::Key_A, Qt::NoModifier};
    case Key::Backspace: return {Qt::Key_Backspace, Qt::NoModifier};
    case Key::Delete: return {Qt::Key_Delete, Qt::NoModifier};
    case Key::PageDown: return {Qt::Key_PageDown, Qt::NoModifier};
    case Key::Home: return {Qt::Key_Home, Qt::NoModifier};
    }
    return {Qt::Key_unknown, Qt::NoModifier};
}

}  // namespace

// Members are built in the order the class declares them. fixture_ comes first because the model
// and the watched list read it; hook_ comes before scopedHook_, whose lambda keeps its address, so
// hook_ must stay in place and outlive it. Accesses made while the fixture is built come before
// the hook and are not in seen.
Session::Session()
    : scopedHook_([h = &hook_](const forms::Access& a) {
          h->count = a.number;
          h->seen.push_back({std::string(a.control.name()), a.member});
          return a.number == h->failAt ? h->status : forms::kSucceeded;
      }),
      model_(tabOrderNames(fixture_)),
      baseReferences_(forms::liveReferences())
{
    // A QPointer turns null when its widget is deleted, which is how compare notices a lost window
    // object.
    for (int n = 1; n <= 12; ++n)
        watched_.emplace_back("Option" + std::to_string(n), fixture_.widget("Option" + std::to_string(n)));
    for (int s = 0; s < kBoxes; ++s)
        watched_.emplace_back(boxName(s), fixture_.widget(boxName(s)));
    watched_.emplace_back("Text1", fixture_.widget("Text1"));
    watched_.emplace_back("Label11", fixture_.widget("Label11"));
    glossaryText_ = static_cast<QPlainTextEdit*>(fixture_.widget("Text1"))->toPlainText();
    // Nothing has been played yet, so this holds the fresh window against the model's starting
    // state.
    initial_ = compare(Outcome{});
}

Session::~Session() = default;

QWidget* Session::widgetOf(const std::string& control) const
{
    return control == "Form1" ? fixture_.form() : fixture_.widget(control);
}

// A text box takes its clicks on the viewport, which is smaller than the widget when there is a
// frame. perform makes the same switch, so points drawn within this size fit the widget clicked.
// Without a widget the size is invalid, and callers must cope with that.
QSize Session::sizeOf(const std::string& control) const
{
    QWidget* w = widgetOf(control);
    if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        w = text->viewport();
    return w ? w->size() : QSize();
}

void Session::perform(const Action& a)
{
    switch (a.kind) {
    case Action::Click:
    case Action::RightClick: {
        QWidget* w = widgetOf(a.target);
        if (!w)
            return;
        if (auto* text = qobject_cast<QPlainTextEdit*>(w))
            w = text->viewport();
        QTest::mouseClick(w, a.kind == Action::Click ? Qt::LeftButton : Qt::RightButton, Qt::NoModifier, QPoint(a.x, a.y));
        break;
    }
    case Action::Press: {
        const KeyStroke k = stroke(a.key);
        // Keys have no target of their own: they go to whatever holds the focus, so an earlier
        // focus error would send them astray.
        if (QWidget* w = QApplication::focusWidget())
            QTest::keyClick(w, k.key, k.modifiers);
        break;
    }
    case Action::Destroy:
        fixture_.window->destroyWidget(a.target);
        break;
    }
}

std::optional<std::string> Session::step(const Action& a)
{
    if (model_.ended)
        return "an action after the program has ended";
    // Asked before the window is touched, while the model is still in the state the action starts
    // from.
    if (!model_.possible(a))
        return "an action that is not possible here: " + format(a);
    hook_.seen.clear();
    // The count runs on through the whole session, while failAt counts from the start of this
    // action: after 40 accesses, a failAt of 7 makes number 47 fail. -1 stands for no fault.
    hook_.failAt = a.failAt > 0 ? hook_.count + a.failAt : -1;
    hook_.status = a.failStatus;
    if (a.kind == Action::Press && !QApplication::focusWidget())
        return "no control has the focus to take the key";
    perform(a);
    // Disarmed before events are processed, so that a fault the action did not reach cannot hit an
    // access made during the repaint.
    hook_.failAt = -1;
    // The event loop runs between a user's actions: what a command changed is repainted.
    QCoreApplication::processEvents();
    last_ = model_.apply(a);
    return compare(last_);
}

// Returns at the first difference, so later ones stay unseen. Accesses are checked first because a
// wrong one is often the cause of the wrong state further down.
std::optional<std::string> Session::compare(const Outcome& out) const
{
    const std::vector<Access>& seen = hook_.seen;
    // Running to the longer list catches missing and extra accesses alike: with 3 seen and 5
    // expected, i = 3 gives "access 4: the window made none".
    for (size_t i = 0; i < std::max(seen.size(), out.accesses.size()); ++i) {
        if (i < seen.size() && i < out.accesses.size() && seen[i] == out.accesses[i])
            continue;
        return "access " + std::to_string(i + 1) + ": the window made " +
               (i < seen.size() ? describe(seen[i]) : std::string("none")) + ", the model expects " +
               (i < out.accesses.size() ? describe(out.accesses[i]) : std::string("none"));
    }

    // Session does not clear the reports or the end codes between steps, so they add up: one left
    // by an earlier action still counts here.
    const auto& reports = fixture_.reports;
    if (out.error) {
        const Error& e = *out.error;
        if (reports.size() != 1)
            return "the error should be reported once; reports: " + std::to_string(reports.size());
        const testing::ReportedError& r = reports.front();
        // A report without a status is a mismatch too; the test for it must come before the
        // dereference.
        if (!r.status || *r.status != e.status || r.control != e.control || r.interface != e.interface || r.member != e.member)
            return "the report says \"" + r.what + "\"; the model expects status " + describe(e.status) + " at " +
                   e.control + "." + std::string(forms::memberName(e.member)) + " through " +
                   std::string(forms::className(e.interface));
    } else if (!reports.empty()) {
        return "an unexpected report: " + reports.front().what;
    }

    const auto& ends = fixture_.endCodes;
    switch (out.end) {
    case Outcome::End::No:
        if (!ends.empty())
            return "the program was ended with " + std::to_string(ends.front());
        break;
    case Outcome::End::Zero:
        if (ends.size() != 1 || ends.front() != 0)
            return "exit should end the program once with 0; ends: " + std::to_string(ends.size());
        break;
    // Which non-zero code it is does not matter, but there must be exactly one end.
    case Outcome::End::NonZero:
        if (ends.size() != 1 || ends.front() == 0)
            return "the error should end the program once with a non-zero code; ends: " + std::to_string(ends.size()) +
                   (ends.empty() ? "" : ", first " + std::to_string(ends.front()));
        break;
    }

    // Measured against the count taken in the constructor: what an action acquires must be
    // released by the end of its step, on failing paths as well.
    if (int held = forms::liveReferences(); held != baseReferences_)
        return std::to_string(held - baseReferences_) + " control references left held";

    for (const auto& [name, widget] : watched_) {
        // A name the model lists as gone must have a null pointer, and any other a live one. Both
        // exits stand before the code below that dereferences the widget.
        if (model_.gone.count(name)) {
            if (widget)
                return name + " should have lost its window object";
            continue;
        }
        if (!widget)
            return name + " lost its window object";
        if (isOption(name)) {
            const bool set = static_cast<QAbstractButton*>(widget.data())->isChecked();
            // A topic option is expected set when its number is the model's topic: with topic 4,
            // Option4 must be set and Option1 not. Of the others, Option12 goes with the
            // Description view and the rest with Picture.
            const bool expected = isTopicOption(name) ? "Option" + std::to_string(model_.topic) == name
                                                      : (name == "Option12" ? model_.view == View::Description
                                                                            : model_.view == View::Picture);
            if (set != expected)
                return name + ": the window has it " + (set ? "set" : "not set") + ", the model " +
                       (expected ? "set" : "not set");
            continue;
        }
        // What is neither Text1 nor a box, such as Label11, must stay shown throughout.
        bool expected = true;
        if (name == "Text1")
            expected = model_.glossary;
        for (int s = 0; s < kBoxes; ++s)
            if (name == boxName(s))
                expected = model_.shown[s];
        // isHidden looks at the widget's own flag, so a parent that is not on screen does not make
        // the control count as hidden.
        const bool shown = !widget->isHidden();
        if (shown != expected)
            return name + ": the window has it " + shownOrHidden(shown) + ", the model " + shownOrHidden(expected);
    }
    if (!model_.gone.count("Text1") &&
        static_cast<QPlainTextEdit*>(fixture_.widget("Text1"))->toPlainText() != glossaryText_)
        return "the glossary's text changed";

    QWidget* focus = QApplication::focusWidget();
    if (focus != fixture_.widget(model_.focus))
        return "the focus is on " + nameOf(fixture_, focus) + ", the model has it on " + model_.focus;
    return std::nullopt;
}

// Actions after the end of the program are dropped and the log counts as passed. An impossible
// action is caught here, ahead of step, so that it is flagged as such and shrink can tell a log
// that no longer makes sense from a real failure.
std::optional<Mismatch> replay(const std::vector<Action>& log)
{
    Session session;
    if (session.initialMismatch())
        return Mismatch{0, *session.initialMismatch()};
    for (size_t i = 0; i < log.size(); ++i) {
        if (session.model().ended)
            break;
        if (!session.model().possible(log[i]))
            return Mismatch{i, "the action is not possible here", true};
        if (std::optional<std::string> m = session.step(log[i]))
            return Mismatch{i, *m};
    }
    return std::nullopt;
}

std::vector<Action> shrink(std::vector<Action> log, long long deadlineMs)
{
    QElapsedTimer clock;
    clock.start();
    std::optional<Mismatch> m = replay(log);
    if (!m || m->impossible)
        return log;
    // The actions up to the mismatch are enough to show it. The min covers an empty log that fails
    // at the start, where index + 1 is 1 but the size is 0.
    log.resize(std::min(log.size(), m->index + 1));
    // Cut runs of actions first, halving their length, then single ones, till nothing more goes.
    for (size_t run = std::max<size_t>(1, log.size() / 2);; run = std::max<size_t>(1, run / 2)) {
        // Starting from 8 actions that resist cutting, the runs are 4, 2 and 1. Passes with single
        // actions repeat while they still cut something, since one removal can make an earlier one
        // possible.
        bool cut = false;
        for (size_t at = 0; at + run <= log.size() && clock.elapsed() < deadlineMs;) {
            std::vector<Action> shorter = log;
            shorter.erase(shorter.begin() + std::ptrdiff_t(at), shorter.begin() + std::ptrdiff_t(at + run));
            // Any real mismatch counts as still failing, even one that differs from the first, so
            // the shrunk log may end on another message. at stays put after a cut because the next
            // actions have moved up into its place.
            if (std::optional<Mismatch> still = replay(shorter); still && !still->impossible) {
                shorter.resize(std::min(shorter.size(), still->index + 1));
                log = std::move(shorter);
                cut = true;
            } else {
                at += run;
            }
        }
        // The deadline is looked at between replays, so one under way is finished and log is
        // always a sequence that has failed.
        if ((run == 1 && !cut) || clock.elapsed() >= deadlineMs)
            break;
    }
    return log;
}

// The state moves on by a fixed step and a copy of it is scrambled. Unsigned arithmetic wraps
// modulo 2^64, so a seed gives the same numbers everywhere.
std::uint64_t Random::next()
{
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

struct Weighted {
    int weight;
    Key key;
};

// Keys as a user hits them: mostly moving and pressing, now and then one that should do nothing.
constexpr Weighted kKeys[] = {
    {12, Key::Tab}, {8, Key::Backtab}, {10, Key::Space}, {5, Key::Return}, {2, Key::Enter},
    {2, Key::Escape}, {3, Key::Left}, {3, Key::Right}, {3, Key::Up}, {3, Key::Down},
    {1, Key::A}, {1, Key::Backspace}, {1, Key::Delete}, {1, Key::PageDown}, {1, Key::Home},
};

// Walks the table, taking each weight off pick until it falls inside one. The weights add up to
// 56; a pick of 21 loses 12 for Tab and 8 for Backtab, and the 1 left is under 10, so Space is
// drawn.
Key randomKey(Random& r)
{
    int total = 0;
    for (const Weighted& w : kKeys)
        total += w.weight;
    int pick = r.below(total);
    for (const Weighted& w : kKeys) {
        if (pick < w.weight)
            return w.key;
        pick -= w.weight;
    }
    return Key::Tab;
}

// Each case has a chance of one in three. The last draws from 0x80000000 to 0xFFFFFFFE, so the top
// bit is always set.
forms::Status randomFailure(Random& r)
{
    switch (r.below(3)) {
    case 0: return forms::kControlGone;
    case 1: return static_cast<forms::Status>(0x80004005u);
    default: return static_cast<forms::Status>(0x80000000u | std::uint32_t(r.below(0x7FFFFFFF)));
    }
}

Action randomClick(Random& r, const Session& s, const std::string& target, bool wholeBox)
{
    Action a;
    a.kind = Action::Click;
    a.target = target;
    const QSize size = s.sizeOf(target);
    // A push button takes the click inside its bevel only; an option anywhere in its box.
    const int w = std::max(2, size.width()), h = std::max(2, size.height());
    // Sizes are at least 2 by now, even for a missing widget, so below is not asked for a number
    // out of none. The whole box leaves out row and column 0; otherwise the point falls in the
    // middle half, for a width of 100 from 25 to 74.
    if (wholeBox) {
        a.x = 1 + r.below(w - 1);
        a.y = 1 + r.below(h - 1);
    } else {
        a.x = w / 4 + r.below(std::max(1, w / 2));
        a.y = h / 4 + r.below(std::max(1, h / 2));
    }
    return a;
}

}  // namespace

// Draws until an action fits the model's state; each continue starts over with new random numbers.
// The order and number of draws decide what a seed plays, so adding or moving one changes the
// sequence of every seed.
Action randomAction(Random& r, const Session& s, bool faultRound)
{
    const WindowModel& m = s.model();
    for (;;) {
        Action a;
        const int pick = r.below(100);
        if (faultRound && r.oneIn(100)) {
            std::vector<std::string> alive;
            for (int step = 0; step < kBoxes; ++step)
                if (!m.gone.count(boxName(step)))
                    alive.push_back(boxName(step));
            // With all boxes gone there is nothing to destroy, and below(0) would divide by zero.
            if (alive.empty())
                continue;
            a.kind = Action::Destroy;
            a.target = alive[size_t(r.below(int(alive.size())))];
            return a;
        }
        // Shares of a hundred before redraws: 22 options, 19 push buttons, 2 the text box, 3 inert
        // targets, 2 right clicks and 52 keys.
        if (pick < 22) {
            a = randomClick(r, s, "Option" + std::to_string(1 + r.below(12)), true);
        } else if (pick < 41) {
            // Repeated names are weights: Command1 has 5 chances in 11, Command3 just one.
            static const char* const buttons[] = {"Command1", "Command1", "Command1", "Command1", "Command1",
                                                  "Command2", "Command2", "Command2", "Cmdтермины", "Cmdтермины",
                                                  "Command3"};
            a = randomClick(r, s, buttons[r.below(11)], false);
        } else if (pick < 43) {
            if (!m.clickable("Text1"))
                continue;
            a = randomClick(r, s, "Text1", true);
        } else if (pick < 46) {
            std::vector<std::string> inert = {"Label11", "Frame1", "Frame2", "Form1"};
            for (int step = 0; step < kBoxes; ++step)
                if (m.clickable(boxName(step)))
                    inert.push_back(boxName(step));
            a = randomClick(r, s, inert[size_t(r.below(int(inert.size())))], true);
        } else if (pick < 48) {
            static const char* const targets[] = {"Option", "Command1", "Command2", "Cmdтермины", "Command3", "Text1", "Frame2"};
            std::string target = targets[r.below(7)];
            if (target == "Option")
                target += std::to_string(1 + r.below(12));
            if (!m.clickable(target))
                continue;
            a = randomClick(r, s, target, true);
            a.kind = Action::RightClick;
        } else {
            a.kind = Action::Press;
            a.key = randomKey(r);
        }
        const Command command = m.commandOf(a);
        // Exit ends a sequence, so it is let through rarely.
        if (command == Command::Exit && !r.oneIn(10))
            continue;
        // The failing access is drawn from those the model expects of the command, so with 3 of
        // them failAt is 1 to 3. A command with none must not get here, as below needs a number
        // above 0.
        if (faultRound && m.accessesOf(command) > 0 && r.oneIn(8)) {
            a.failAt = 1 + r.below(m.accessesOf(command));
            a.failStatus = randomFailure(r);
        }
        return a;
    }
}

}  // namespace model
