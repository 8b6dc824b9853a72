// Seeded random sequences of clicks and keys on the real window, held against the model after
// every action. A mismatch prints the seed and the shortest action log that still fails; the
// log replays as a row of replayed_data, or at once through ZELOVIR_MODEL_REPLAY.
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>

#include "driver.h"
#include "forms/widgets/form_widget.h"
#include "tests/support/window_table.h"

using namespace model;

namespace {

constexpr int kFixedSeeds = 20;
constexpr int kActionsPerSeed = 5000;

// Gives the seed for the extra row. A set, non-empty ZELOVIR_MODEL_SEED is read with base 0, so
// 255, 0xff and 0377 all name the same seed, and text that is no number gives 0.
std::uint64_t freshSeed()
{
    if (const char* fixed = std::getenv("ZELOVIR_MODEL_SEED"); fixed && *fixed)
        return std::strtoull(fixed, nullptr, 0);
    std::random_device device;
    // One draw fills the upper 32 bits and another the lower. The clock is mixed in because
    // random_device may repeat its values on some platforms.
    return (std::uint64_t(device()) << 32) ^ device() ^
           std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

struct Played {
    long actions = 0;
    int sequences = 0;
    int faultRounds = 0;
    int errorsReported = 0;
    int exits = 0;
};

// The log must reach at least to m.index, since that action is printed. The log is shrunk, then
// the shrunk log is replayed for its own message, which can differ from the first one.
QByteArray failureReport(std::uint64_t seed, int sequence, const std::vector<Action>& log, const Mismatch& m)
{
    const std::vector<Action> shrunk = shrink(log);
    const std::optional<Mismatch> again = replay(shrunk);
    std::string text = "seed " + std::to_string(seed) + ", sequence " + std::to_string(sequence) + ": after action " +
                       std::to_string(m.index + 1) + " (" + format(log[m.index]) + "): " + m.what + "\n";
    if (again) {
        std::string oneLine = formatLog(shrunk);
        // parseLog takes ';' as well as a line break between actions, so the whole log fits into
        // one quoted shell variable.
        std::replace(oneLine.begin(), oneLine.end(), '\n', ';');
        text += "shrunk from " + std::to_string(m.index + 1) + " to " + std::to_string(shrunk.size()) +
                " actions, failing with: " + again->what + "\n" + formatLog(shrunk) +
                "replay: ZELOVIR_MODEL_REPLAY='" + oneLine + "' model_random_actions replayed\n";
    }
    else
        text += "the failure did not come back on replay; the log as played:\n" +
                formatLog(std::vector<Action>(log.begin(), log.begin() + std::ptrdiff_t(m.index + 1)));
    return QByteArray::fromStdString(text);
}

}  // namespace

class RandomActions : public QObject {
    Q_OBJECT

private slots:
    void tabOrderIsRisingTabIndex()
    {
        // The model walks the order the runtime chose; it must be rising TabIndex over the
        // controls that can take the focus.
        testing::CatalogueFixture f;
        std::vector<std::pair<int, std::string>> expected;
        for (const testing::Expected& e : testing::windowTable())
            if (e.tabIndex && (e.cls == "OptionButton" || e.cls == "CommandButton" || e.cls == "TextBox"))
                expected.emplace_back(*e.tabIndex, e.name.toStdString());
        // Pairs sort by TabIndex first, which puts the names in the order the focus should walk
        // them.
        std::sort(expected.begin(), expected.end());
        const auto& order = static_cast<forms::FormWidget*>(f.form())->tabOrder();
        QCOMPARE(order.size(), expected.size());
        for (size_t i = 0; i < order.size(); ++i)
            QCOMPARE(order[i].data(), f.widget(expected[i].second));
    }

    void randomActions_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("actions");
        for (int seed = 1; seed <= kFixedSeeds; ++seed)
            QTest::addRow("seed %d", seed) << quint64(seed) << kActionsPerSeed;
        const std::uint64_t fresh = freshSeed();
        qInfo("fresh seed %llu (ZELOVIR_MODEL_SEED=%llu plays it again)", (unsigned long long)fresh,
              (unsigned long long)fresh);
        // The fixed seeds run even when ZELOVIR_MODEL_SEED is set; the variable changes this last
        // row alone.
        QTest::addRow("fresh seed %llu", (unsigned long long)fresh) << quint64(fresh) << kActionsPerSeed;
    }

    void randomActions()
    {
        QFETCH(quint64, seed);
        QFETCH(int, actions);
        Random random(seed);
        Played played;
        QElapsedTimer clock;
        clock.start();
        // The action budget is spread over several windows. When a sequence ends early by exit or
        // error, the next one takes up what is left.
        while (played.actions < actions) {
            const int sequence = ++played.sequences;
            // This draw, the length and the actions all come from one generator, so adding,
            // dropping or reordering a draw changes what a given seed plays.
            const bool faultRound = random.oneIn(3);
            played.faultRounds += faultRound;
            // The length is 20 to 519, cut to the remaining budget: with 4990 of 5000 actions
            // played it is at most 10. The loop condition keeps it at 1 or more.
            const int length = std::min<long>(20 + random.below(500), actions - played.actions);
            Session session;
            if (session.initialMismatch())
                QFAIL(("seed " + std::to_string(seed) + ": at start: " + *session.initialMismatch()).c_str());
            std::vector<Action> log;
            while (int(log.size()) < length && !session.model().ended) {
                // Drawn from the model's state before the step, and logged before it is played, so
                // that a failing action is the last in the log.
                log.push_back(randomAction(random, session, faultRound));
                ++played.actions;
                // With three actions logged the index is 2, which the report prints as action 3.
                // QFAIL leaves the function, so a failed row adds nothing to the totals below.
                if (std::optional<std::string> m = session.step(log.back()))
                    QFAIL(failureReport(seed, sequence, log, Mismatch{log.size() - 1, *m}).constData());
            }
            if (session.model().ended)
                ++(session.endedByError() ? played.errorsReported : played.exits);
        }
        qInfo("seed %llu: %ld actions in %d sequences (%d fault rounds, %d ended by an untrapped error, %d by exit) "
              "in %lld ms",
              (unsigned long long)seed, played.actions, played.sequences, played.faultRounds, played.errorsReported,
              played.exits, (long long)clock.elapsed());
        total_.actions += played.actions;
        totalMs_ += clock.elapsed();
    }

    void replayed_data()
    {
        QTest::addColumn<QString>("log");
        // Logs of past failures and of edge cases, one action a line as the driver prints them.
        QTest::newRow("tab from exit reaches the glossary button, then the glossary once shown")
            << "press Tab\npress Tab\npress Tab\npress Tab\npress Tab\npress Tab\npress Tab\npress Tab\npress Tab\n"
               "press Tab\npress Tab\npress Tab\npress Tab\npress Tab # Command3\npress Tab # Cmdтермины\n"
               "press Tab # Option1, the glossary being hidden\npress Backtab # Cmdтермины\n"
               "press Space # shows the glossary\npress Tab # Text1\npress A\npress Backspace\npress Delete\n"
               "press Return\npress Space\npress Left\npress Backtab # Cmdтермины\npress Tab # Text1\npress Tab # Option1";
        QTest::newRow("arrows wrap within each group and set what they reach")
            << "press Up # Option10, set\npress Down # Option1, set\npress Left # Option10\nclick Option11 at 20,20\n"
               "press Down # Option12, set\npress Down # Option11\npress Escape\npress Return\npress Enter";
        // Moving by arrow from a command button to an option gives it the focus without setting
        // it; the next arrow moves inside the option's group and does set.
        QTest::newRow("arrows on a command button walk the tab order")
            << "click Command2 at 40,20\npress Left # Command1\npress Right # Command2\npress Down # Command3\n"
               "press Right # Cmdтермины\npress Down # Option1, the glossary being hidden\nclick Command1 at 40,20\n"
               "press Up # Option12, set by nothing\npress Up # Option11, set";
        // The topic and view stay set between commands: Option4 with Option12 shows Label4, then
        // Option11 with the same topic shows Image4.
        QTest::newRow("show with only a view does nothing, then the topic shows it")
            << "click Option12 at 10,10\nclick Command1 at 60,20\nclick Option4 at 100,30\npress Space\n"
               "click Command1 at 60,20 # Label4\nclick Option11 at 10,10\npress Space\n"
               "press Tab\npress Tab\npress Return # Image4 as well";
        // Three Tabs from Command2 pass Command3 and the glossary button and reach Text1, which
        // they could not if the clear had hidden it.
        QTest::newRow("glossary is no toggle, and clear leaves it")
            << "click Cmdтермины at 50,20\nclick Cmdтермины at 50,20\nclick Option2 at 30,30\nclick Option12 at 30,30\n"
               "click Command1 at 50,20\nclick Command2 at 50,20\npress Tab\npress Tab\npress Tab # Text1";
        // Clear writes Label1, Image1, Label2, Image2, Label3, Image3, then Label4 as its seventh.
        // Label1 and Image1 are hidden by then, while Label4 and Image4, the eighth, remain.
        QTest::newRow("clear failing at its seventh write keeps the rest shown")
            << "click Option1 at 5,5\nclick Option12 at 5,5\nclick Command1 at 60,20\nclick Option11 at 5,5\n"
               "click Command1 at 60,20\nclick Option4 at 5,5\nclick Command1 at 60,20\nclick Option12 at 5,5\n"
               "click Command1 at 60,20\nclick Command2 at 60,20 fail 7 0x80004005 # Label4 and Image4 stay";
        // Image5 is the tenth write: Image3, the sixth, is already hidden, and Image9, the
        // eighteenth, is not reached.
        QTest::newRow("a destroyed picture box fails the clear at its step")
            << "click Option3 at 5,5\nclick Option11 at 5,5\nclick Command1 at 60,20\nclick Option9 at 5,5\n"
               "click Command1 at 60,20\ndestroy Image5\nclick Command2 at 60,20 # Image3 hidden, Image9 stays";
        // The focus starts on Option1, so Backtab wraps to the end of the order and passes over
        // the hidden Text1.
        QTest::newRow("exit by the keyboard")
            << "press Backtab # Cmdтермины\npress Backtab # Command3\npress Return";
        if (const char* log = std::getenv("ZELOVIR_MODEL_REPLAY"); log && *log)
            QTest::newRow("ZELOVIR_MODEL_REPLAY") << QString::fromUtf8(log);
    }

    void replayed()
    {
        QFETCH(QString, log);
        const std::optional<std::vector<Action>> actions = parseLog(log.toStdString());
        QVERIFY2(actions, "the log does not parse");
        // An impossible action fails the row too, so a row's clicks must hit controls that are on
        // screen at that point. The index is checked before use because a difference at the start
        // of an empty log has no action to print.
        if (std::optional<Mismatch> m = replay(*actions))
            QFAIL(("after action " + std::to_string(m->index + 1) + " (" +
                   (m->index < actions->size() ? format((*actions)[m->index]) : std::string("start")) + "): " + m->what)
                      .c_str());
    }

    void cleanupTestCase()
    {
        // Stays silent when just the replayed rows or the tab order test were run, as they add
        // nothing to the total.
        if (total_.actions > 0)
            qInfo("model: %ld actions played in %lld ms", total_.actions, (long long)totalMs_);
    }

private:
    // Qt Test runs all rows on one object, so this adds up across seeds. Of its fields, actions is
    // the one filled in.
    Played total_;
    qint64 totalMs_ = 0;
};

QTEST_MAIN(RandomActions)
#include "random_actions.moc"
