/*
 * Plays the one scenario named on the command line and prints its Summary as a line of JSON, with
 * exit code 0 when it went well and 1 when it failed. Run catches the exceptions that Play lets
 * out and marks the summary as failed, so a failed playtest still prints its figures. The reason
 * goes to stderr, apart from the JSON.
 */
#include <CLI/CLI.hpp>
#include <chrono>

#include "playtest/Driver.h"
#include "playtest/Scenarios.h"

namespace {

void ReadSize(const std::string& text, PlaytestOptions& options) {
    char extra = 0;
    // The trailing %c catches leftovers: 640x360 fills two fields and passes, 640x360p fills three
    // and is refused. Five characters at most keep each number within an int.
    const bool isRead = std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &extra) == 2;
    if (!isRead || options.width <= 0 || options.height <= 0) throw CLI::ValidationError("--render needs WxH");
}

void Play(const Scenario& scenario, const PlaytestOptions& options, Summary& summary) {
    Driver driver(options, summary);
    try {
        scenario.play(driver);
    } catch (const Stuck&) {
        // The picture has to be taken here, since the driver is gone once the exception leaves
        // Play. Run then reports the failure.
        driver.Shot("stuck");
        throw;
    }
}

Summary Run(const Scenario& scenario, const PlaytestOptions& options) {
    Summary summary;
    const auto start = std::chrono::steady_clock::now();
    try {
        Play(scenario, options, summary);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest failed after {:.2f} game seconds: {}\n", summary.gameSeconds, error.what());
        summary.ok = false;
    }
    // Measured after Play returns or throws, so it includes setting up and tearing down the
    // driver.
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A scenario that played to its end still fails if errors were counted; warnings alone don't
    // fail it.
    summary.ok = summary.ok && summary.errors == 0;
    return summary;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names;
    std::string list = "Scenarios:";
    for (const Scenario& scenario : Scenarios) {
        names.emplace_back(scenario.name);
        list += fmt::format("\n  {:<17}{}", scenario.name, scenario.description);
    }

    CLI::App commandLine(
        "Plays the real game through input events, from a profile made ready before launch, and sums up in one line of "
        "JSON.",
        "playtest");
    std::string name;
    PlaytestOptions options;
    commandLine.footer(list);
    commandLine.add_option("scenario", name, "What to play")->required()->check(CLI::IsMember(names));
    commandLine.add_option("--seed", options.seed, "The same seed gives the same run")->capture_default_str();
    commandLine.add_option("--seconds", options.seconds, "Game time to play for; an aimed ride counts it once aimed")
        ->capture_default_str();
    commandLine.add_option("--profile", options.profile, "Use and keep this saved game")->type_name("DIR");
    commandLine.add_flag("--idle", options.isIdle, "ride: never touch the controls");
    commandLine
        .add_option("--bike", options.bike,
                    "ride: with a full wallet, buy this bike (its place in the showroom, or id) and ride it")
        ->type_name("BIKE");
    commandLine
        .add_option("--card", options.card,
                    "ride: with a full wallet, win this card from bags and equip it in the garage")
        ->type_name("NAME");
    commandLine.add_option("--area", options.area, "ride: have the encounter director begin each ride in this area")
        ->type_name("NAME");
    commandLine.add_option("--wave", options.wave, "ride: have the director open each ride with this enemy wave")
        ->type_name("NAME");
    commandLine.add_option("--screen", options.screen, "tour: stop once this screen is up")->type_name("CLASS");
    const auto readSize = [&](const std::string& text) { ReadSize(text, options); };
    CLI::Option* render =
        commandLine.add_option_function<std::string>("--render", readSize, "Draw offscreen")->type_name("WxH");
    commandLine.add_option("--shots", options.shots, "Save pictures here")->type_name("DIR")->needs(render);
    commandLine.add_flag("--shots-only", options.drawsShotsOnly, "Draw only the pictures that are saved")
        ->needs(render);
    // Returns from main on a bad argument or on --help, before a scenario starts. The
    // ValidationError of ReadSize ends up here too.
    CLI11_PARSE(commandLine, argc, argv);

    // The search can't miss, as IsMember let through only names taken from Scenarios.
    const Summary summary = Run(*std::ranges::find(Scenarios, name, &Scenario::name), options);
    fmt::print("{}\n", summary.ToJson());
    return summary.ok ? 0 : 1;
}
