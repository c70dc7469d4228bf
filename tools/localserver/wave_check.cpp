#include "wave_check.h"

#include "game_session.h"

namespace localserver {

void WaveCheck::on_sent(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('#', start);
        if (end == std::string_view::npos) end = text.size();
        const std::vector<std::string_view> f = message_fields(text.substr(start, end - start));
        start = end + 1;
        if (f.size() >= 2 && f[0] == "bhv_startGame") sent_.push_back(Sent{false, std::string(f[1]), {}, {}});
        // The client reads missing fields as empty texts.
        if (f.size() >= 2 && f[0] == "bhv_sEW")
            sent_.push_back(Sent{true, std::string(f[1]), f.size() > 2 ? std::string(f[2]) : std::string(),
                                 f.size() > 3 ? std::string(f[3]) : std::string()});
    }
}

void WaveCheck::on_received(std::string_view message) {
    const std::vector<std::string_view> f = message_fields(message);
    if (f.empty()) return;
    if (f[0].substr(0, 5) == "sm_tH") {
        if (in_wave_) finish_wave(false);
        begin_wave();
        return;
    }
    if (f[0] == "b_EC") {
        if (!in_wave_) {
            fail("a kill shared before any wave: " + std::string(message));
            return;
        }
        check_kill(f.size() > 1 ? f[1] : std::string_view{}, f.size() > 2 ? f[2] : std::string_view{});
    }
    if (f[0] == "sm_LC" && in_wave_) check_clear(f.size() > 1 ? f[1] : std::string_view{});
}

void WaveCheck::on_hang_up() {
    if (in_wave_) finish_wave(true);
    in_wave_ = false;
}

std::vector<std::string> WaveCheck::take_report() {
    std::vector<std::string> out;
    out.swap(report_);
    return out;
}

// The client has run the next wave command sent; the level starts sent before it have run too.
void WaveCheck::begin_wave() {
    while (!sent_.empty() && !sent_.front().wave) {
        level_ = seed_number(sent_.front().first);
        enemy_level_ = -1;
        sent_.pop_front();
    }
    in_wave_ = true;
    wave_failed_ = false;
    wave_ = Wave{};
    wave_.number = ++waves_begun_;
    if (sent_.empty()) {
        wave_.level = level_;
        fail("the client began a wave it was never sent");
        return;
    }
    const Sent w = sent_.front();
    sent_.pop_front();
    const WaveLevels next = wave_levels(w.first, level_, enemy_level_);
    if (next.builds) {
        level_ = next.level;
        enemy_level_ = next.enemy_level;
    }
    wave_.level = level_;
    wave_.seed = w.seed;
    wave_.formation = next.builds && builder_of_level(level_) == WaveBuilder::formation;
    if (!wave_.formation) return;
    FormationInput in;
    in.seed_text = w.seed;
    in.mode = w.mode;
    in.level = level_;
    wave_.cells = plan_formation(in);
}

void WaveCheck::finish_wave(bool hung_up) {
    if (wave_.clears == 0 && !hung_up) fail("ended without a level clear");
    if (wave_failed_) return;
    int kills = 0;
    for (const bool s : wave_.shared)
        kills += s ? 1 : 0;
    report_.push_back(name() + ": " + std::to_string(kills) + " kills shared, " +
                      (wave_.clears > 0 ? "cleared" : "still running at the hang-up"));
    ++waves_held_;
}

void WaveCheck::check_kill(std::string_view column, std::string_view row) {
    const std::string kill = "b_EC," + std::string(column) + "," + std::string(row);
    const std::optional<GridCell> cell = relayed_cell(column, row);
    if (!cell) return fail(kill + " names no cell");
    if (!wave_.formation) return fail(kill + " in a wave that builds no formation");
    const auto i = static_cast<std::size_t>(cell_index(cell->column, cell->row));
    const FormationCell& planned = wave_.cells[i];
    if (!planned.enemy) return fail(kill + " names an empty cell of the pattern");
    if (planned.powerup) return fail(kill + " names a powerup enemy, whose kill is never shared");
    if (wave_.shared[i]) return fail(kill + " shared twice");
    wave_.shared[i] = true;
}

void WaveCheck::check_clear(std::string_view what) {
    ++wave_.clears;
    if (wave_.clears > 1) return fail("a second level clear, sm_LC," + std::string(what));
    if (what != "TIMEOUT" && what != std::to_string(wave_.level))
        fail("sm_LC," + std::string(what) + " names another level");
}

void WaveCheck::fail(const std::string& what) {
    failed_ = true;
    wave_failed_ = true;
    report_.push_back("FAILED " + (in_wave_ ? name() + ": " : std::string()) + what);
}

std::string WaveCheck::name() const {
    return "wave " + std::to_string(wave_.number) + ", level " + std::to_string(wave_.level) + ", seed " +
           wave_.seed;
}

} // namespace localserver
