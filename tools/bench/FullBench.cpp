#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "armature/DataReaderHelper.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/widget/ScrollView.h"
#include "model/navigation/NavigationType.h"
#include "tools/bench/Game.h"
#include "tools/bench/Screens.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Inspect.h"

// A player months in, as the local server's `full` control makes him: the screens with long lists opened the first
// time, and their lists dragged from the top to the end and back.
namespace {

using namespace navigation;

struct Screen {
    const char* name;  // after "FullScreen/" and "Scroll/"
    NavigationType type;
    const char* show;                // Lua after the navigation that shows the screen
    std::vector<const char*> lists;  // Lua that brings each of its long lists on view, in turn
};

const Screen kScreens[] = {
    {"2", kNavFormation, "", {""}},
    {"8", kNavWarrior, "", {""}},
    {"9", kNavInventory, "", {""}},
    {"11", kNavEquip, "", {""}},
    {"chat",
     kNavHome,
     R"(tap("ChatButton") waitFor("m_pSend"))",
     {"tabs.tap(1)", "tabs.tap(2)", "tabs.tap(3)", R"(tap("Ash Holt 1") waitFor("m_pSend"))"}},
    {"32", kNavFriends, "", {"", "tabs.tap(1)"}},
    {"24", kNavMail, "", {""}},
    {"30", kNavGuild, R"(tap("guild_manage"))", {"tabs.tap(1)", "tabs.tap(2)"}},
    {"4", kNavExperience, "", {"tabs.tap(2)"}},
};

drive::Session& session() { return bench::scenario().session(); }

// What the main thread did at once, where the threads could have done it ahead: glyphs painted, pictures decoded and
// armature files read. As counters, since the last call.
class AtOnce {
public:
    AtOnce() : m_start(now()) {}
    void report(benchmark::State& state) const {
        const std::array<std::uint64_t, 3> end = now();
        state.counters["glyphsAtOnce"] = double(end[0] - m_start[0]);
        state.counters["picturesAtOnce"] = double(end[1] - m_start[1]);
        state.counters["armaturesAtOnce"] = double(end[2] - m_start[2]);
    }

private:
    static std::array<std::uint64_t, 3> now() {
        return {engine::GlyphAtlas::shared()->paintedAtOnce(), engine::TextureCache::shared()->decodedAtOnce(),
                sp::DataReaderHelper::sharedDataReaderHelper()->readAtOnce()};
    }
    std::array<std::uint64_t, 3> m_start;
};

// The full player logs in, in place of the one of the other benchmarks. What the control made is checked once: a
// smaller player would measure less than the benchmark says.
bool fillPlayer(benchmark::State& state) {
    static bool filled = false;
    if (filled) return true;
    filled = bench::play(state, R"(
        tabs = require("tabs")
        local made = server.control("full", { account = "WardenFull" })
        assert(made.equips >= 300 and made.friends == 100 and made.requests >= 50 and made.mails >= 100 and
            made.members >= 50 and made.logs >= 200 and made.world >= 200, "the full player is not full")
        post("logout Succeed")
        login("WardenFull")
    )");
    return filled;
}

// Plays Lua, timing its frames: the longest, game side. The mark is "full/NAME/STEP".
double longestFrameOf(benchmark::State& state, const Screen& screen, int step, const std::string& code) {
    session().takeLongestFrameMs();
    bench::Mark mark(fmt::format("full/{}/{}", screen.name, step));
    if (!code.empty() && !bench::play(state, code)) return 0;
    return session().takeLongestFrameMs();
}

// The opening of the screen, with its lists first shown; the worst frame of it.
std::optional<double> show(benchmark::State& state, const Screen& screen) {
    double worst = bench::open(screen.type).worstFrameMs;
    worst = std::max(worst, longestFrameOf(state, screen, 0, screen.show));
    for (std::size_t list = 0; list < screen.lists.size(); ++list)
        worst = std::max(worst, longestFrameOf(state, screen, int(list) + 1, screen.lists[list]));
    if (state.error_occurred()) return std::nullopt;
    return worst;
}

void FullScreen(benchmark::State& state, const Screen& screen) {
    if (!bench::start(state) || !fillPlayer(state)) return;
    if (screen.type != kNavHome) bench::open(kNavHome);
    const bool first = !bench::wasOpened(screen.type);
    const AtOnce atOnce;
    const std::optional<double> worst = show(state, screen);
    if (!worst) return;
    atOnce.report(state);
    state.counters["firstWorstFrameMs"] = *worst;
    state.SetLabel(drive::screenName() + (first || screen.type == kNavHome ? "" : ", opened before in this process"));
    for (auto _ : state) state.SetIterationTime(*worst / 1000);
    bench::play(state, "back() navigate(NAV.Home)");
}

bool canScroll(const engine::ScrollView& list) {
    const engine::Size content = list.getContentSize(), view = list.getViewSize();
    return list.getDirection() == engine::kScrollHorizontal ? content.width > view.width + 1
                                                            : content.height > view.height + 1;
}

// The largest list on view that can scroll.
engine::ScrollView* mainList() {
    engine::ScrollView* largest = nullptr;
    float largestArea = 0;
    for (drive::Node* node : drive::nodesOnStage()) {
        auto* list = dynamic_cast<engine::ScrollView*>(node);
        const std::optional<engine::Rect> area = list ? drive::visibleArea(list) : std::nullopt;
        if (!area || !canScroll(*list)) continue;
        if (area->size.width * area->size.height > largestArea) {
            largest = list;
            largestArea = area->size.width * area->size.height;
        }
    }
    return largest;
}

constexpr int kMostDrags = 400;

// Drags the list by most of its view's length at a time, toward its end or its start, until it moves no more. Its
// area is taken again before each drag: the line-up's pages move to another place as they turn to the gundam or the
// stars.
int dragToEnd(engine::ScrollView* list, bool towardEnd) {
    const bool vertical = list->getDirection() != engine::kScrollHorizontal;
    const float from = 0.15f, to = 0.85f;
    // A vertical list's end is below: the finger moves up. A horizontal one's is to the right: the finger moves left.
    const bool fingerFromLowToHigh = vertical == towardEnd;
    int drags = 0;
    for (engine::Point last{-1e9f, -1e9f}; drags < kMostDrags; ++drags) {
        const engine::Point offset = list->getContentOffset();
        if (std::abs(offset.x - last.x) < 1 && std::abs(offset.y - last.y) < 1) break;
        last = offset;
        const engine::Rect area = *drive::visibleArea(list);
        auto point = [&](float along, float across) {
            return vertical
                       ? engine::Point(area.minX() + area.size.width * across, area.minY() + area.size.height * along)
                       : engine::Point(area.minX() + area.size.width * along, area.minY() + area.size.height * across);
        };
        // Across the list, where no button would take the touch at either end.
        float across = 0.5f;
        for (float share : {0.5f, 0.05f, 0.95f, 0.3f, 0.7f}) {
            if (!drive::buttonFor(list, point(from, share)) && !drive::buttonFor(list, point(to, share))) {
                across = share;
                break;
            }
        }
        if (fingerFromLowToHigh) {
            drive::Finger(session()).drag(point(from, across), point(to, across));
        } else {
            drive::Finger(session()).drag(point(to, across), point(from, across));
        }
    }
    return drags;
}

double percentile(std::vector<double> frames, double share) {
    std::ranges::sort(frames);
    return frames[std::min(frames.size() - 1, std::size_t(frames.size() * share))];
}

void Scroll(benchmark::State& state, const Screen& screen) {
    if (!bench::start(state) || !fillPlayer(state)) return;
    if (screen.type != kNavHome) bench::open(kNavHome);
    if (!show(state, screen)) return;
    std::vector<double> frames;
    int drags = 0;
    std::string label = drive::screenName();
    const AtOnce atOnce;
    for (auto _ : state) {
        for (std::size_t step = 0; step < screen.lists.size(); ++step) {
            // A second of rest, so that the list has its replies and its entrance behind it.
            if (!bench::play(state, screen.lists[step]) || !bench::play(state, "wait(1)")) return;
            engine::ScrollView* list = mainList();
            if (!list) return state.SkipWithError(fmt::format("step {} shows no list that scrolls", step + 1).c_str());
            label += ", " + drive::className(list);
            bench::Mark mark(fmt::format("scroll/{}/{}", screen.name, step + 1));
            session().keepFrameTimes();
            drags += dragToEnd(list, true);
            drags += dragToEnd(list, false);
            std::vector<double> times = session().takeFrameTimes();
            frames.insert(frames.end(), times.begin(), times.end());
        }
        state.SetIterationTime(percentile(frames, 0.99) / 1000);
    }
    state.counters["p99Ms"] = percentile(frames, 0.99);
    state.counters["worstMs"] = percentile(frames, 1);
    state.counters["drags"] = drags;
    atOnce.report(state);
    state.SetLabel(label);
    bench::play(state, "back() navigate(NAV.Home)");
}

}  // namespace

namespace bench {

void registerFullPlayer() {
    using Run = void (*)(benchmark::State&, const Screen&);
    const std::pair<Run, const char*> runs[] = {{FullScreen, "FullScreen"}, {Scroll, "Scroll"}};
    for (const auto& [run, name] : runs) {
        for (const Screen& screen : kScreens) {
            benchmark::RegisterBenchmark(fmt::format("{}/{}", name, screen.name).c_str(), run, screen)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace bench
