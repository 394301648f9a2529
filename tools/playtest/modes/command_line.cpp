/*
 * Turns the program's arguments into one run of one mode, and its outcome into an exit code. The
 * constructor registers the subcommands and binds their options to the fields at the end of the
 * class; parsing fills those fields and then calls the chosen mode's callback, so the whole run
 * happens inside the parse call. The modes can share the fields because exactly one mode may be
 * named. What a mode throws comes out of parsing and becomes a message and a code in one place.
 */
#include "tools/playtest/modes/command_line.h"

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "tools/playtest/driver/script.h"
#include "tools/playtest/modes/campaign/campaign.h"
#include "tools/playtest/modes/faults/game_monkey.h"
#include "tools/playtest/modes/faults/kills.h"
#include "tools/playtest/modes/faults/victim.h"
#include "tools/playtest/modes/playthrough.h"
#include "tools/playtest/modes/prepared_save.h"
#include "tools/playtest/modes/shots.h"

namespace Playtest {
namespace {

/// Every mode is a subcommand with its own options and a callback that plays it.
class CommandLine {
public:
    CommandLine(std::istream& in, std::ostream& out) : in(in), out(out) {
        app.require_subcommand(1);
        AddScript();
        AddCampaign();
        AddMonkey();
        AddKills();
        AddShots();
    }

    CLI::App app{"Plays Emberveil by taps, without a window.", "playtest"};

private:
    CLI::App& AddMode(const std::string& name, const std::string& description) {
        CLI::App& mode = *app.add_subcommand(name, description);
        mode.add_option("--seed", settings.seed, "The same seed gives the same run");
        mode.add_option("--data-dir", settings.dataFolder, "Default: a new temporary folder");
        mode.add_option("--fps", settings.fps, "Frames a second")->check(CLI::Range(5, 1000));
        const auto setSize = [this](const std::vector<int>& size) {
            settings.size = Vec2(size[0], size[1]);
        };
        // 540x960 is split at the x, and each part is checked against the range. Exactly two
        // values are demanded, so setSize can index both. Refusing extra arguments keeps a
        // following word, such as the script's FILE, out of the size.
        mode.add_option_function<std::vector<int>>("--size", setSize, "In pixels, as in 540x960")
            ->delimiter('x')
            ->expected(2)
            ->allow_extra_args(false)
            ->check(CLI::Range(16, 4096));
        return mode;
    }

    void AddScript() {
        CLI::App& mode = AddMode("script", "Plays one command a line");
        mode.add_option("FILE", scriptFile, "- for standard input")->required();
        mode.callback([this] {
            // For - this tries a file of that name and ignores the result. Any other file is
            // checked before the game is launched.
            std::ifstream file(scriptFile);
            if (scriptFile != "-" && !file) throw Error("Cannot read {}.", scriptFile);
            Playthrough game(settings);
            PlayScript(game.finger, scriptFile == "-" ? in : file, out);
        });
    }

    void AddCampaign() {
        CLI::App& mode = AddMode("campaign", "Plays level after level, from the save's highest");
        const std::map<std::string, PlayStyle> styles{
            {"good", PlayStyle::Good}, {"rush", PlayStyle::Rush}, {"idle", PlayStyle::Idle}};
        // The map is captured by value because the option outlives this method. IsMember lets only
        // its keys through, so at() finds the name.
        const auto setStyle = [this, styles](const std::string& name) {
            campaign.style = styles.at(name);
        };
        mode.add_option_function<std::string>("--style", setStyle, "Default: good")
            ->check(CLI::IsMember(styles));
        mode.add_option("--to", campaign.lastLevel, "The last level to win")
            ->check(CLI::Range(1, GameConstant::MaxLevel));
        mode.add_option("--pace", campaign.secondsPerPress, "Seconds between presses in battle")
            ->check(CLI::Range(0.5, 30.0));
        mode.add_flag("--trace", campaign.traces, "Prints the course of each battle");
        mode.callback([this] {
            Playthrough game(settings);
            const CampaignResult result = PlayCampaign(game.finger, campaign, out);
            // Giving up is a result and not an error: the line may read "gave up at level 7 after
            // 23 battles", and that alone does not change the exit code from 0.
            out << (result.isComplete ? "finished" : "gave up") << " at level " << result.level
                << " after " << result.battles << " battles\n";
        });
    }

    void AddMonkey() {
        CLI::App& mode = AddMode("monkey", "Presses at random");
        mode.add_option("--minutes", minutes, "Of game time")
            ->required()
            ->check(CLI::PositiveNumber);
        mode.add_option("--level", startingLevel, "Begin from a made-up save at this level")
            ->check(CLI::Range(1, GameConstant::MaxLevel))
            ->excludes("--data-dir");
        mode.add_option("--draw", framesPerDraw, "Draw one frame in so many")
            ->check(CLI::PositiveNumber);
        mode.callback([this] {
            Playthrough game(settings, [this] { SaveSeasonedPlayer(startingLevel); });
            const auto draw = [&] {
                // 0 means no drawing and must be tested first, as the remainder would divide by
                // it. With 30, frames 30, 60 and 90 are drawn.
                if (framesPerDraw > 0 && Clock::Frame() % framesPerDraw == 0) game.host.Draw();
            };
            Print(PlayGameAtRandom(game.finger, {minutes * 60, settings.seed, draw}));
        });
    }

    void AddKills() {
        CLI::App& mode = AddMode("kills", "Kills the game at random moments and audits its save");
        mode.add_option("--count", kills, "Of kills")->required()->check(CLI::PositiveNumber);
        mode.callback([this] { Print(KillAndAudit(settings, kills)); });

        // An empty group keeps it out of the help.
        AddMode("victim", "One life of `kills`").group("")->callback([this] {
            PlayUntilKilled(settings);
        });
    }

    void Print(const Tally& tally) {
        // A count takes seven columns, so 42 is led by five spaces; a longer one pushes the name
        // along and is not cut.
        for (const auto& [name, count] : tally) out << fmt::format("{:7} {}\n", count, name);
    }

    void AddShots() {
        CLI::App& mode =
            AddMode("shots", "Writes a PNG of every screen and of a battle in each age");
        mode.add_option("--tour", tour, "Only the tour of this name");
        mode.add_option("--out", shotsFolder, "The folder to write to")->required();
        mode.callback([this] { TakeShots(settings, shotsFolder, tour, out); });
    }

    std::istream& in;
    std::ostream& out;
    HeadlessSettings settings;
    CampaignSettings campaign;
    std::string scriptFile;
    std::string shotsFolder;
    std::string tour;
    double minutes = 0;
    int startingLevel = 1;
    int framesPerDraw = 0;
    int kills = 0;
};

}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& errors) {
    CommandLine commandLine(in, out);
    // The count may not start at zero, so only its growth tells of this run.
    const int failuresBefore = Log::FailureCount();
    try {
        // The mode's Playthrough is local to its callback and is gone when this returns, so
        // failures logged while quitting are in the count by then.
        commandLine.app.parse(argc, argv);
        // The finger sees only the failures of the frames it steps, not those of quitting.
        if (Log::FailureCount() != failuresBefore) throw Error("The game reported a failure.");
        return 0;
    } catch (const CLI::ParseError& mistake) {
        // This must stand before the general handler, since a ParseError is a std::exception too.
        // A request for help also arrives here, and exit() prints it and gives 0.
        return commandLine.app.exit(mistake, out, errors);
    } catch (const std::exception& failure) {
        errors << "playtest: " << failure.what() << '\n';
        return 1;
    }
}

}  // namespace Playtest
