/*
 * Checks that the kills, clears and losses a client reports fit the waves it was sent. on_sent
 * queues level starts and wave commands in order, and on_received takes them off the queue when
 * the client reports a new wave. Each wave is planned from its level, seed and mode, and the
 * reports that follow are held against that plan until the next wave or the hang-up closes it. A
 * broken rule goes through fail, which marks the wave and the whole run but lets checking go on.
 * Both calls must be made in the order of the traffic, since the queue is the sole link between
 * them.
 */
#include "wave_check.h"

#include <charconv>
#include <optional>

#include "game_session.h"

namespace localserver {

namespace {

constexpr int kModules = kGridCells; // a boss's wall: three lanes of five
// The clear comes 150 steps after the kill; keep-alives come every 30 steps, so about 5 lie between.
constexpr int kFewestKeepAlivesToClear = 4;
// One keep-alive either side of 5 is allowed, because the count depends on where between two
// keep-alives the kill falls.
constexpr int kMostKeepAlivesToClear = 6;
constexpr long long kOpeningLevel = 0;
constexpr std::string_view kCrashReport = "7"; // "sm_LC,7" from the crash landing's room
constexpr std::string_view kStoryParts = "ABCD";

bool is_keep_alive(std::string_view name) {
    return name == "ka";
}

// A module address as the client writes it: plain digits, 0 to 14.
std::optional<int> module_address(std::string_view text) {
    int a = -1;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), a);
    // from_chars accepts a minus sign for an int, so "-0" would pass as 0 without the test of the
    // first character. The end pointer rules out texts such as "3x".
    if (text.empty() || text.front() == '-' || r.ec != std::errc{} || r.ptr != text.data() + text.size() ||
        a >= kModules)
        return std::nullopt;
    return a;
}

} // namespace

void WaveCheck::on_sent(std::string_view text) {
    // One text may carry several commands, each closed by "#". Starts and waves are queued in the
    // order they appear, and other commands are passed over.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('#', start);
        // A last command without its "#" still counts. start then lies beyond the end, which stops
        // the loop.
        if (end == std::string_view::npos) end = text.size();
        const std::vector<std::string_view> f = message_fields(text.substr(start, end - start));
        start = end + 1;
        if (f.size() >= 2 && f[0] == "bhv_startGame")
            sent_.push_back(Sent{Sent::Kind::start_game, std::string(f[1]), {}, {}});
        if (f.size() >= 2 && f[0] == "bhv_startNewLevel")
            sent_.push_back(Sent{Sent::Kind::start_new_level, std::string(f[1]), {}, {}});
        // The client reads missing fields as empty texts.
        if (f.size() >= 2 && f[0] == "bhv_sEW")
            sent_.push_back(Sent{Sent::Kind::wave, std::string(f[1]),
                                 f.size() > 2 ? std::string(f[2]) : std::string(),
                                 f.size() > 3 ? std::string(f[3]) : std::string()});
    }
}

void WaveCheck::on_received(std::string_view message) {
    const std::vector<std::string_view> f = message_fields(message);
    if (f.empty()) return;
    // Just the first five characters are compared, so longer names with this beginning also start
    // a wave.
    if (f[0].substr(0, 5) == "sm_tH") {
        // The old wave must be closed first: finish_wave looks for a level start at the front of
        // the queue, which begin_wave would take away, and its failures must carry the old wave's
        // name.
        if (in_wave_) finish_wave(false);
        begin_wave();
        return;
    }
    const std::string_view first = f.size() > 1 ? f[1] : std::string_view{};
    if (f[0] == "b_EC" || f[0] == "bhv_BMD") {
        // A kill needs a wave to belong to, so it fails here, while the other reports are ignored
        // until one has begun.
        if (!in_wave_) return fail("a kill shared before any wave: " + std::string(message));
        if (f[0] == "b_EC") return check_kill(first, f.size() > 2 ? f[2] : std::string_view{});
        return check_module(first);
    }
    if (!in_wave_) return;
    // Counting starts when all 15 modules are shared and stops at the first clear, so the number
    // measures the time between the two.
    if (is_keep_alive(f[0]) && boss_wave() && wave_.modules_shared == kModules && wave_.clears == 0)
        ++wave_.keep_alives_since_kill;
    if (f[0] == "sm_LC") check_clear(first);
    if (f[0] == "sm_resetBoss") check_reset();
    // With fewer than three fields the part is passed on as empty, and check_story_report then
    // rejects it.
    if (f[0] == "sm_tutComplete") check_story_report(f.size() > 2 ? first : std::string_view{});
}

void WaveCheck::on_hang_up() {
    // The hang-up excuses a wave without a clear, as well as a clear still owed.
    if (in_wave_) finish_wave(true);
    in_wave_ = false;
}

std::vector<std::string> WaveCheck::take_report() {
    std::vector<std::string> out;
    out.swap(report_);
    return out;
}

// The level starts the client ran before the next wave command.
void WaveCheck::take_level_starts() {
    // Several starts in a row leave the level of the last one. A new game also resets the enemy
    // level to -1, while a new level keeps it.
    while (!sent_.empty() && sent_.front().kind != Sent::Kind::wave) {
        level_ = seed_number(sent_.front().first);
        if (sent_.front().kind == Sent::Kind::start_game) enemy_level_ = -1;
        sent_.pop_front();
    }
}

// The client has run the next wave command sent; the level starts sent before it have run too.
void WaveCheck::begin_wave() {
    // The level has to be up to date before wave_levels works from it.
    take_level_starts();
    in_wave_ = true;
    wave_failed_ = false;
    wave_ = Wave{};
    wave_.number = ++waves_begun_;
    // The wave stays open even though nothing was sent for it, so its later reports are still
    // checked.
    if (sent_.empty()) {
        wave_.level = level_;
        fail("the client began a wave it was never sent");
        return;
    }
    // A copy is needed, since pop_front destroys the entry that is read below.
    const Sent w = sent_.front();
    sent_.pop_front();
    const WaveLevels next = wave_levels(w.first, level_, enemy_level_);
    // A wave that builds nothing leaves both levels as they were for the next one.
    if (next.builds) {
        level_ = next.level;
        enemy_level_ = next.enemy_level;
    }
    wave_.level = level_;
    wave_.seed = w.seed;
    wave_.builds = next.builds;
    // The mode is kept because check_story_report may have to plan this wave a second time.
    wave_.mode = w.mode;
    plan_wave(w.mode);
}

// The wave's formation at its level, when it builds one.
void WaveCheck::plan_wave(const std::string& mode) {
    // The builder is set even for a wave that builds nothing, so the checks have to look at
    // wave_.builds as well.
    wave_.builder = builder_of_level(level_);
    if (!wave_.builds || wave_.builder != WaveBuilder::formation) return;
    FormationInput in;
    in.seed_text = wave_.seed;
    in.mode = mode;
    in.level = level_;
    wave_.cells = plan_formation(in);
}

void WaveCheck::finish_wave(bool hung_up) {
    // A level start at the front of the queue was sent during this wave, and its room should have
    // reported the owed clear by now.
    const bool started_again = !sent_.empty() && sent_.front().kind != Sent::Kind::wave;
    if (clear_owed_ && started_again && !hung_up)
        fail("no sm_LC," + sent_.front().first + " owed after the kill came from the room of level " +
             sent_.front().first);
    // A debt ends with its wave, whether it was paid or not, and cannot excuse a clear in the next
    // one.
    clear_owed_ = false;
    const bool opening = wave_.level == kOpeningLevel;
    // A loss, a hang-up and the opening's level 0 may each end a wave without a clear.
    if (wave_.clears == 0 && !wave_.lost && !hung_up && !opening) fail("ended without a level clear");
    // A failed wave gets no summary line and does not count as held.
    if (wave_failed_) return;
    int kills = 0;
    // Formation cells, turrets and modules all use the same flags, so one loop counts whichever
    // kind the wave has.
    for (const bool s : wave_.shared)
        kills += s ? 1 : 0;
    const char* how = wave_.clears > 0 ? "cleared"
                      : wave_.lost     ? "lost"
                      : hung_up        ? "still running at the hang-up"
                                       : "the story moved on";
    report_.push_back(
        name() + ": " + std::to_string(kills) + (boss_wave() ? " modules" : " kills") + " shared, " + how +
        (wave_.owed_clear.empty() ? "" : "; " + wave_.owed_clear + " owed after the kill came next"));
    ++waves_held_;
}

void WaveCheck::check_kill(std::string_view column, std::string_view row) {
    const std::string kill = "b_EC," + std::string(column) + "," + std::string(row);
    const std::optional<GridCell> cell = relayed_cell(column, row);
    if (!cell) return fail(kill + " names no cell");
    // The mini boss must be sorted out first, because the next test refuses every wave that is not
    // a formation.
    if (wave_.builds && wave_.builder == WaveBuilder::mini_boss) return check_turret(*cell, kill);
    if (!wave_.builds || wave_.builder != WaveBuilder::formation)
        return fail(kill + " in a wave that builds no formation");
    const auto i = static_cast<std::size_t>(cell_index(cell->column, cell->row));
    const FormationCell& planned = wave_.cells[i];
    if (!planned.enemy) return fail(kill + " names an empty cell of the pattern");
    if (planned.powerup) return fail(kill + " names a powerup enemy, whose kill is never shared");
    if (wave_.shared[i]) return fail(kill + " shared twice");
    // The flag is set after all checks have passed, so the summary counts accepted kills and a
    // repeat can be told from a first report.
    wave_.shared[i] = true;
}

// The mini boss's turrets, one a lane, share their deaths as kills of the top row's cells.
void WaveCheck::check_turret(const GridCell& cell, const std::string& kill) {
    if (cell.row != 0) return fail(kill + " names no turret of the mini boss");
    const auto i = static_cast<std::size_t>(cell_index(cell.column, 0));
    if (wave_.shared[i]) return fail(kill + " shared twice");
    wave_.shared[i] = true;
}

void WaveCheck::check_module(std::string_view address) {
    const std::string kill = "bhv_BMD," + std::string(address);
    if (!boss_wave()) return fail(kill + " in a wave that builds no boss");
    const std::optional<int> a = module_address(address);
    if (!a) return fail(kill + " names no module");
    const auto i = static_cast<std::size_t>(*a);
    if (wave_.shared[i]) return fail(kill + " shared twice");
    // Since repeats are refused above, modules_shared reaches 15 only when 15 different modules
    // have been reported.
    wave_.shared[i] = true;
    ++wave_.modules_shared;
}

void WaveCheck::check_clear(std::string_view what) {
    // This has to come first. An owed clear names the level of the next room and would otherwise
    // fail as a second clear.
    if (takes_owed_clear(what)) return;
    // The crash report has the form of a clear but must not be counted as one. It is accepted once
    // in a wave of level 0.
    if (wave_.level == kOpeningLevel && what == kCrashReport) {
        if (wave_.crash_reported) return fail("a second crash report, sm_LC,7");
        wave_.crash_reported = true;
        return;
    }
    // Counting comes before the checks, so a clear that fails one of them does not also bring
    // "ended without a level clear" from finish_wave.
    ++wave_.clears;
    if (wave_.clears > 1) return fail("a second level clear, sm_LC," + std::string(what));
    if (wave_.lost) return fail("a level clear after sm_resetBoss, sm_LC," + std::string(what));
    // A timeout is accepted on any level, and it neither owes a further clear nor has to keep the
    // boss's timing.
    if (what == "TIMEOUT") return;
    // The texts are compared, so "05" does not pass for level 5.
    if (what != std::to_string(wave_.level))
        return fail("sm_LC," + std::string(what) + " names another level");
    if (!wave_.builds || wave_.builder == WaveBuilder::formation) return;
    // After a wave not built as a formation, the room of the next level start reports one more
    // clear, which takes_owed_clear accepts.
    clear_owed_ = true;
    if (wave_.builder == WaveBuilder::boss) check_boss_clear(what);
}

// A boss level's own clear: after the kill, about 150 steps later.
void WaveCheck::check_boss_clear(std::string_view what) {
    const std::string clear = "sm_LC," + std::string(what);
    if (wave_.modules_shared < kModules)
        return fail(clear + " before the kill, with " + std::to_string(wave_.modules_shared) +
                    " of 15 modules shared");
    const int k = wave_.keep_alives_since_kill;
    // Counts of 4, 5 and 6 pass, while 3 and 7 fail.
    if (k < kFewestKeepAlivesToClear || k > kMostKeepAlivesToClear)
        fail(clear + " came " + std::to_string(k) + " keep-alives after the kill, not about 150 steps");
}

void WaveCheck::check_reset() {
    if (wave_.lost) return fail("a second sm_resetBoss");
    wave_.lost = true;
    if (wave_.clears > 0) return fail("sm_resetBoss after the level clear");
    // The demand for all 15 modules applies to a boss's wave alone, so other waves may be lost
    // with any number of kills shared.
    if (boss_wave() && wave_.modules_shared < kModules)
        fail("sm_resetBoss with " + std::to_string(wave_.modules_shared) +
             " of 15 modules shared: the loss reports every live module");
}

// A part of the story done. The opening's end moves the client on to level 1 within its last wave,
// before that wave builds: the formation is the one of level 1.
void WaveCheck::check_story_report(std::string_view part) {
    const std::string report = "sm_tutComplete," + std::string(part);
    // The length is tested first, so part[0] is not read from an empty text.
    if (part.size() != 1 || kStoryParts.find(part[0]) == std::string_view::npos)
        return fail(report + " names no part of the story");
    if (part != "A") return;
    if (wave_.level != kOpeningLevel) return fail(report + " outside the opening's waves");
    // Both levels move: level_ is the base for the waves to come, and wave_.level is what this
    // wave's clear is compared with. Planning again with the kept seed and mode replaces the cells
    // that later kills are checked against.
    level_ = 1;
    wave_.level = level_;
    plan_wave(wave_.mode);
}

// The clear a kill owes, reported by the room of a level start sent after it: "sm_LC,<its level>".
bool WaveCheck::takes_owed_clear(std::string_view what) {
    if (!clear_owed_) return false;
    for (const Sent& s : sent_) {
        // Starts queued behind the next wave command belong to a later wave. Say a boss's wave is
        // level 5 and has been cleared: with a start for level 6 at the front of the queue,
        // "sm_LC,6" pays the debt.
        if (s.kind == Sent::Kind::wave) break;
        if (s.first != what) continue;
        // The debt is paid once, so a repeat of the same message goes on to check_clear's other
        // tests and fails as a second clear.
        clear_owed_ = false;
        wave_.owed_clear = "sm_LC," + std::string(what);
        return true;
    }
    return false;
}

void WaveCheck::fail(const std::string& what) {
    // failed_ stays set for the whole run, while begin_wave resets wave_failed_, so later waves
    // can still be held.
    failed_ = true;
    wave_failed_ = true;
    report_.push_back("FAILED " + (in_wave_ ? name() + ": " : std::string()) + what);
}

std::string WaveCheck::name() const {
    // The level is read at the time of the call, so lines written after the opening's end name
    // level 1 for the same wave.
    return "wave " + std::to_string(wave_.number) + ", level " + std::to_string(wave_.level) + ", seed " +
           wave_.seed;
}

} // namespace localserver
