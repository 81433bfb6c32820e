/*
 * Turns the program's arguments into a CommandLine and holds the help text. Parse goes through the
 * arguments once from left to right, storing each option as it is met, and stops at the first bad
 * one with a message in `error` and a false result. By then `out` may already hold the earlier
 * options, so its contents count only after a true result. An option given twice keeps its last
 * value. Paths, the date and the scene name are stored as typed, without being checked here.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {
// Accepts the text only if strtod used all of it: "12x" stops at the x and fails, and empty text
// fails because `end` never moves from `text`. The finite test turns away "inf", "nan" and
// overflowing input such as "1e999". Leading spaces and exponents pass, as strtod allows them.
bool ReadNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && end != text && std::isfinite(out);
}
}  // namespace

// A raw string literal, so line breaks and indentation are printed just as they stand here. The
// option names, ranges and choices are written out by hand and must be kept in step with the
// checks in Parse.
const char* CommandLine::HelpText() {
    return R"(pellix — drop and merge numbered balls

Usage: pellix [options]

  --headless             run without a window, as fast as possible, in frames of 1/60 s of game time
  --fps N                frames per second of game time in a headless run (default 60)
  --run SECONDS          stop after this much game time (default: when the script ends; windowed: never)
  --seed N               seed of every random draw (same seed, same game)
  --now YYYY-MM-DDTHH:MM:SS
                         fix the device clock at this local time; it then advances with game time
  --data-dir DIR         where the progress store and the simulated host's data live
  --settings FILE        read this settings file instead of assets/settings.json
  --host sim|none|script:FILE|jvm:CLASSPATH|jvm|js
                         the native host: the simulated desktop host (default), none, scripted
                         answers from a JSON file, the Java class com.korvanta.pellix.api.VessaRequest
                         found on CLASSPATH (a JVM started in this process; JAVA_HOME names the
                         JDK), the JVM of the Java program that loaded libpellix (its default:
                         java -cp build/pellix.jar:HOST -Djava.library.path=build
                         com.korvanta.pellix.Desktop ARGS), or (in the browser) the page's
                         JavaScript bridge
  --script FILE          a JSON array of timed steps: press, drag, release, tap, click, key, host,
                         screenshot, dump, kill, waitNetwork (hold game time until the network
                         transfers under way have finished); a click taps the named widget's visible middle as a
                         finger would, and one that a player could not make (the widget covered,
                         hidden or missing) ends the run with exit code 3
  --screenshot FILE      save the last frame as a PNG: headless a 1080 × 2160 picture (no display
                         needed); in the window, the window's own pixels
  --dump FILE            write the game state as JSON at the end
  --scene NAME|INDEX     start in this scene (AppStart, MainMenu, Game or 0, 1, 2) instead of the
                         logo; the game's scripts use --scene Game
  --bot                  the bot plays: it drops every ball as soon as input opens and answers the
                         result panels (attract mode); headless it plays until --run ends; it
                         starts in the game unless --scene says otherwise
  --bot-policy random|greedy
                         where the bot drops: anywhere it can reach, or above a ball of the same
                         number, else on the lowest pile (default greedy)
  --verbose              print the game's development log
  --help                 this text
)";
}

// `error` must be empty on entry, because the checks of --fps and --run keep any text they find in
// it. --help does not end the walk, so a bad option after it still makes the call fail. The
// default scene for --bot is chosen after the loop, so --bot and --scene may come in either order.
bool CommandLine::Parse(int argc, const char* const* argv, CommandLine& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument as the option's value and moves `i` onto it, so the loop's own
        // step then passes over it. The value is not examined: in "--dump --bot" the dump file is
        // named "--bot" and the bot stays off.
        auto value = [&](const char*& v) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        const char* v = nullptr;
        double number = 0;
        if (arg == "--help" || arg == "-h") out.help = true;
        else if (arg == "--headless") out.headless = true;
        else if (arg == "--verbose") out.verbose = true;
        else if (arg == "--bot") out.bot = true;
        else if (arg == "--bot-policy") {
            if (!value(v)) return false;
            out.botPolicy = v;
            if (out.botPolicy != "random" && out.botPolicy != "greedy")
                return error = "--bot-policy needs random or greedy", false;
        }
        else if (arg == "--fps") {
            // The order of the tests matters: a missing value ends the condition before ReadNumber
            // could see a null `v`. It has also filled `error` already, which the next line keeps,
            // so a final "--fps" reports "needs a value" while "--fps 0" reports the range.
            if (!value(v) || !ReadNumber(v, number) || number < 1 || number > 1000)
                return error = error.empty() ? "--fps needs a number from 1 to 1000" : error, false;
            out.fps = number;
        } else if (arg == "--run") {
            // Zero is allowed here, unlike for --fps, and fractions such as 0.5 pass; only
            // negative or unreadable numbers are refused.
            if (!value(v) || !ReadNumber(v, number) || number < 0)
                return error = error.empty() ? "--run needs a number of seconds" : error, false;
            out.runSeconds = number;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            // Digits only, and within 64 bits: 18446744073709551616 is no seed, not the largest one.
            const char* last = v + std::strlen(v);
            // from_chars takes no sign, space or prefix for an unsigned target, and it stops at
            // the first character that is not a digit. "12x" therefore stores 12 and is refused
            // only because `end` falls short of `last`, so that test must stay beside the one on
            // `ec`.
            const auto [end, ec] = std::from_chars(v, last, out.seed);
            if (ec != std::errc() || end != last || last == v)
                return error = "--seed needs a whole number from 0 to 18446744073709551615", false;
            // Set only once the seed has passed, so that an explicit seed can be told from the
            // default even when the two are equal.
            out.seedGiven = true;
        } else if (arg == "--now") {
            if (!value(v)) return false;
            out.now = v;
        } else if (arg == "--data-dir") {
            if (!value(v)) return false;
            out.dataDir = v;
        } else if (arg == "--settings") {
            if (!value(v)) return false;
            out.settingsFile = v;
        } else if (arg == "--host") {
            if (!value(v)) return false;
            out.host = v;
            // rfind with position 0 can match only at the start, which makes it a prefix test.
            // "script:" is 7 characters long, so a size above 7 means that a file name follows:
            // "script:a" passes and "script:" alone does not.
            if (out.host != "sim" && out.host != "none" && out.host != "js" && out.host != "jvm" &&
                out.host.rfind("jvm:", 0) != 0 && !(out.host.rfind("script:", 0) == 0 && out.host.size() > 7))
                return error = "--host needs sim, none, script:FILE, jvm, jvm:CLASSPATH or js", false;
        } else if (arg == "--script") {
            if (!value(v)) return false;
            out.scriptFile = v;
        } else if (arg == "--screenshot") {
            if (!value(v)) return false;
            out.screenshotFile = v;
        } else if (arg == "--dump") {
            if (!value(v)) return false;
            out.dumpFile = v;
        } else if (arg == "--scene") {
            if (!value(v)) return false;
            out.scene = v;
        } else {
            // Plain words end up here too, since there are no positional arguments: "foo" is
            // reported as an unknown option.
            error = "unknown option " + std::string(arg) + " (see --help)";
            return false;
        }
    }
    // The bot plays the game; it does not walk through the logo and the menu.
    if (out.bot && out.scene.empty()) out.scene = "Game";
    return true;
}
