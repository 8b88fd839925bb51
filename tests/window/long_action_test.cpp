#include "window/long_action.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace window_test {
namespace {

using window::LongAction;

// Two long actions of one window and their services, writing one log of what happens in order:
// "hourglass" and "default" as the pointer is set, "pump" as pending events run, and for each
// pass of action A or B "A(" when it begins, "A)" when it ends whole, "A-cut" when a pump ends
// it, "A-takes" when it takes requests and "A-over" when it starts over.
class Scene : public platform::PointerService, public platform::EventPump {
public:
    // What a pass does with the requests it takes at its pumps.
    enum class Judge { TakesNone, StartsOver, ChangesNothing };

    void setPointer(platform::Pointer pointer) override {
        note(pointer == platform::Pointer::Hourglass ? "hourglass" : "default");
    }
    // The script runs at the pump of its number, counted over the whole scene from 1.
    void processPendingEvents() override {
        note("pump");
        if (const auto step = script.find(++pumps); step != script.end()) step->second();
    }

    // A pass of three pumps.
    void pass(LongAction& action, const std::string& name, Judge judge) {
        note(name + "(");
        for (int i = 0; i < 3; ++i) {
            if (!action.pump()) return note(name + "-cut");
            if (judge == Judge::TakesNone || !action.takeRequests()) continue;
            note(name + "-takes");
            if (judge == Judge::StartsOver) {
                action.startOver();
                return note(name + "-over");
            }
        }
        note(name + ")");
    }
    void run(LongAction& action, const std::string& name, Judge judge) {
        action.run([this, &action, name, judge] { pass(action, name, judge); });
    }
    void note(const std::string& entry) { log += (log.empty() ? "" : " ") + entry; }

    std::string log;
    int pumps = 0;
    std::map<int, std::function<void()>> script;
    bool windowShown = false;
    // Moves only when a test moves it.
    struct ManualClock : platform::Clock {
        std::chrono::steady_clock::time_point now() const override { return time; }
        std::chrono::steady_clock::time_point time;
    } clock;
    LongAction::Hourglass hourglass{*this};
    LongAction a{hourglass, *this, clock, [this] { return windowShown; }};
    LongAction b{hourglass, *this, clock, [this] { return windowShown; }};
};

TEST(LongAction, KeepsTheRulesOfNesting) {
    using Judge = Scene::Judge;
    struct Row {
        const char* name;
        bool windowShown;  // when A starts
        Judge judge;       // of A's passes
        std::function<void(Scene&)> script;
        const char* log;
    };
    const Row rows[] = {
        {"a run shows the hourglass from its start to its end", false, Judge::TakesNone,
         [](Scene&) {}, "hourglass A( pump pump pump A) default"},
        {"a request no pass takes runs one more pass after this one ends whole", false,
         Judge::TakesNone,
         [](Scene& s) { s.script[2] = [&] { s.run(s.a, "A", Judge::TakesNone); }; },
         "hourglass A( pump pump pump A) A( pump pump pump A) default"},
        {"requests during one pass run one more pass, not one each", false, Judge::TakesNone,
         [](Scene& s) { s.script[1] = s.script[3] = [&] { s.run(s.a, "A", Judge::TakesNone); }; },
         "hourglass A( pump pump pump A) A( pump pump pump A) default"},
        {"a request during the extra pass runs one more again", false, Judge::TakesNone,
         [](Scene& s) { s.script[1] = s.script[5] = [&] { s.run(s.a, "A", Judge::TakesNone); }; },
         "hourglass A( pump pump pump A) A( pump pump pump A) A( pump pump pump A) default"},
        {"a request taken and judged to change something starts the pass over at that pump", false,
         Judge::StartsOver,
         [](Scene& s) { s.script[2] = [&] { s.run(s.a, "A", Judge::StartsOver); }; },
         "hourglass A( pump pump A-takes A-over A( pump pump pump A) default"},
        {"a request taken and judged to change nothing runs no pass more", false,
         Judge::ChangesNothing,
         [](Scene& s) { s.script[2] = [&] { s.run(s.a, "A", Judge::ChangesNothing); }; },
         "hourglass A( pump pump A-takes pump A) default"},
        {"a pass that starts over at every pump ends once nothing more is asked for", false,
         Judge::StartsOver,
         [](Scene& s) {
             for (int pump = 1; pump <= 3; ++pump)
                 s.script[pump] = [&] { s.run(s.a, "A", Judge::StartsOver); };
         },
         "hourglass A( pump A-takes A-over A( pump A-takes A-over A( pump A-takes A-over "
         "A( pump pump pump A) default"},
        {"stopping ends the run at that pump, also when a request came first", false,
         Judge::TakesNone,
         [](Scene& s) {
             s.script[2] = [&] {
                 s.run(s.a, "A", Judge::TakesNone);
                 s.a.stop();
             };
         },
         "hourglass A( pump pump A-cut default"},
        {"stopping with no run in progress leaves the next run whole", false, Judge::TakesNone,
         [](Scene& s) { s.a.stop(); }, "hourglass A( pump pump pump A) default"},
        {"closing the window ends the run at that pump", true, Judge::TakesNone,
         [](Scene& s) {
             s.script[2] = [&] {
                 s.run(s.a, "A", Judge::TakesNone);
                 s.windowShown = false;
             };
         },
         "hourglass A( pump pump A-cut default"},
        {"a window that was not shown when the run began is not taken for closed", false,
         Judge::TakesNone, [](Scene& s) { s.script[2] = [&] { s.windowShown = false; }; },
         "hourglass A( pump pump pump A) default"},
        {"another action inside a pump keeps the one hourglass until the outer one ends", false,
         Judge::TakesNone,
         [](Scene& s) { s.script[1] = [&] { s.run(s.b, "B", Judge::StartsOver); }; },
         "hourglass A( pump B( pump pump pump B) pump pump A) default"},
        {"stopping the inner action leaves the outer one going", false, Judge::TakesNone,
         [](Scene& s) {
             s.script[1] = [&] { s.run(s.b, "B", Judge::StartsOver); };
             s.script[2] = [&] { s.b.stop(); };
         },
         "hourglass A( pump B( pump B-cut pump pump A) default"},
        {"a request for the outer action inside the inner one runs after the outer pass", false,
         Judge::TakesNone,
         [](Scene& s) {
             s.script[1] = [&] { s.run(s.b, "B", Judge::StartsOver); };
             s.script[3] = [&] { s.run(s.a, "A", Judge::TakesNone); };
         },
         "hourglass A( pump B( pump pump pump B) pump pump A) A( pump pump pump A) default"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Scene scene;
        row.script(scene);
        scene.windowShown = row.windowShown;
        scene.run(scene.a, "A", row.judge);
        EXPECT_EQ(scene.log, row.log);
        EXPECT_FALSE(scene.a.running());
        EXPECT_FALSE(scene.b.running());
    }
}

// A pass over characters that each take their time asks at every character whether events are
// due, and once more after the last: events run at the first, then as soon as 16 ms have passed
// since the last pump, however long one character takes, and never sooner.
TEST(LongAction, LetsEventsThroughByTime) {
    using std::chrono::milliseconds;
    struct Row {
        const char* name;
        std::vector<int> millisecondsPerCharacter;
        std::string pumpedAt;  // the characters before which events ran; "end" after the last
    };
    const auto Repeated = [](int count, int ms) { return std::vector<int>(count, ms); };
    const Row rows[] = {
        {"at the first character, then every 16 ms", Repeated(40, 1), "1 17 33"},
        {"not before 16 ms have passed", Repeated(10, 5), "1 5 9"},
        {"at every character that takes 16 ms", Repeated(4, 16), "1 2 3 4 end"},
        {"a short pass only at its start", Repeated(3, 2), "1"},
        {"a huge character still lets events through once it is done", {1, 8400, 1}, "1 3"},
        {"a huge last character lets events through before the run ends", {1, 1, 300}, "1 end"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Scene scene;
        std::string pumpedAt;
        const auto pumpWhenDue = [&](const std::string& where) {
            if (!scene.a.due()) return;
            scene.a.pump();
            pumpedAt += (pumpedAt.empty() ? "" : " ") + where;
        };
        scene.a.run([&] {
            for (std::size_t i = 0; i < row.millisecondsPerCharacter.size(); ++i) {
                pumpWhenDue(std::to_string(i + 1));
                scene.clock.time += milliseconds(row.millisecondsPerCharacter[i]);
            }
            pumpWhenDue("end");
        });
        EXPECT_EQ(pumpedAt, row.pumpedAt);
    }
}

// Every run lets events through at its start, also one that follows another at once.
TEST(LongAction, EveryRunLetsEventsThroughAtItsStart) {
    Scene scene;
    int pumps = 0;
    for (int run = 0; run < 2; ++run)
        scene.a.run([&] {
            if (scene.a.due()) pumps += scene.a.pump();
        });
    EXPECT_EQ(pumps, 2);
}

}  // namespace
}  // namespace window_test
