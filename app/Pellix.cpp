/*
 * Carries one run of the game from the command line to the exit code. Input is checked first
 * (arguments, settings, font, script, output paths), so bad input mostly ends the run before the
 * data folder is locked. Then come the clock and seed, the folder lock, the progress store, the
 * host, the engine and the scenes, and one of the two loops plays the game. Shutdown follows in a
 * set order, and the loop's own exit code outranks a failed save or a stop signal.
 */
#include "app/Pellix.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/Bot.h"
#include "app/CommandLine.h"
#include "app/FileCheck.h"
#include "app/HeadlessLoop.h"
#include "app/HostSetup.h"
#include "app/JavaHostSetup.h"
#include "app/SceneLoadLog.h"
#include "app/SoundOutput.h"
#include "app/StopSignals.h"
#include "app/Script.h"
#include "app/WindowLoop.h"
#include "engine/backend/sdl/SdlPaths.h"
#include "engine/audio/Audio.h"
#include "engine/backend/sdl/SdlFont.h"
#include "engine/core/Assets.h"
#include "engine/text/Fonts.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/NativeHost.h"
#include "engine/platform/Prefs.h"
#include "game/foundation/AppSettings.h"
#include "game/foundation/DebugWrapper.h"
#include "game/scenes/GameContent.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "pellix: %s\n", message.c_str());
    return 2;
}

// False with `problem` ("is a folder, not a file", "does not exist", "cannot be read").
bool ReadFile(const std::string& path, std::string& text, std::string& problem) {
    // The check runs before the open so that the message can tell a folder from a missing file.
    problem = FileCheck::ForReading(path);
    if (!problem.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return problem = "cannot be read", false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// The scene to open first: --scene by name or build index, else the first one registered.
bool FirstScene(const std::string& wanted, int& index, std::string& error) {
    // Build indices can start above 0, so the first one is asked for; a negative index means that
    // none is registered.
    if (wanted.empty()) {
        index = engine::SceneManager::FirstBuildIndex();
        if (index < 0) return error = "no scene is registered", false;
        return true;
    }
    index = engine::SceneManager::BuildIndexOf(wanted);
    // A name wins over a number. Fewer than 4 characters, all digits, keeps std::stoi within
    // range: "12" becomes index 12 if that is registered, while "1000" can only match as a name.
    if (index < 0 && wanted.size() < 4 && wanted.find_first_not_of("0123456789") == std::string::npos &&
        engine::SceneManager::IsRegistered(std::stoi(wanted)))
        index = std::stoi(wanted);
    if (index < 0) return error = "--scene: no scene named or numbered " + wanted, false;
    return true;
}

}  // namespace

int RunPellix(int argc, const char* const* argv) {
    // One game per process: a second run (a Java host calling Pellix.run again) waits its turn.
    static std::atomic<bool> running{false};
    // exchange() sets the flag and returns its old value in one atomic step, so of two threads
    // starting together just one gets past.
    if (running.exchange(true)) return Fail("a game already runs in this process");
    // Clears the flag on every return below. It is declared after the test, so a refused second
    // run does not clear the flag of the run in progress.
    const struct Done {
        ~Done() { running = false; }
    } done;
    CommandLine cl;
    std::string error;
    if (!CommandLine::Parse(argc, argv, cl, error)) return Fail(error);
    if (cl.help) {
        std::fputs(CommandLine::HelpText(), stdout);
        return 0;
    }
    // A JVM takes a while to start: it does so while the settings, the font and the store load.
    PrepareJavaHost(cl.host);
    engine::SetVerboseLog(cl.verbose);
    DebugWrapper::SetEnabled(cl.verbose);

    // Settings.
    AppSettings& settings = AppSettings::Current();
    // Without a settings file on the command line, the one among the game's assets is read.
    const std::string settingsFile = cl.settingsFile.empty() ? engine::Assets::Path("settings.json") : cl.settingsFile;
    std::string text;
    if (!ReadFile(settingsFile, text, error)) return Fail(settingsFile + ": the settings file " + error);
    if (!settings.Load(text, error)) return Fail(settingsFile + ": " + error);
    // Keeps just the kind of host in the shared settings: "script:a.json" is stored as "script",
    // and "sim", having no colon, stays whole. SetUpHost() below still gets the full argument.
    if (!cl.host.empty()) settings.hostMode = cl.host.substr(0, cl.host.find(':'));
    engine::Fonts::SetDefaultPath(settings.fontPath);
    if (const std::string fontError = engine::SdlFont::InstallDefault(); !fontError.empty()) return Fail(fontError);

    // Script.
    std::vector<ScriptStep> steps;
    if (!cl.scriptFile.empty()) {
        if (!ReadFile(cl.scriptFile, text, error)) return Fail(cl.scriptFile + ": the script " + error);
        if (!Script::Parse(text, steps, error)) return Fail(cl.scriptFile + ": " + error);
    }

    // What the run writes at its end must have somewhere to go.
    for (const auto& [file, what] : {std::pair{cl.dumpFile, "--dump"}, std::pair{cl.screenshotFile, "--screenshot"}})
        if (!file.empty())
            if (const std::string problem = FileCheck::ForWriting(file); !problem.empty())
                return Fail(std::string(what) + " " + file + " " + problem);

    // Clock and random draws.
    if (!cl.now.empty()) {
        engine::DateTime start;
        if (!engine::LocalClock::ParseIso(cl.now, start)) return Fail("--now needs a time like 2024-03-05T09:07:30");
        engine::LocalClock::Fix(start);
    }
    // An explicit seed wins. Otherwise a headless run uses 0 and so repeats its draws, and a
    // windowed run takes the clock.
    const uint64_t seed = cl.seedGiven ? cl.seed : (cl.headless ? 0 : static_cast<uint64_t>(engine::LocalClock::UnixNow()));
    engine::Random::InitState(seed);

    // Store and host, for this game alone.
    const std::string dataDir = cl.dataDir.empty() ? engine::SdlPrefPath() : cl.dataDir;
    std::string problem;
    // The lock is taken before the store is opened, so two running games do not write the same
    // progress. A folder in use ends the run; one that cannot be locked only logs a warning, and
    // the game plays on.
    switch (engine::DataFolderLock::Acquire(dataDir, problem)) {
        case engine::DataFolderLock::Outcome::Held: break;
        case engine::DataFolderLock::Outcome::Taken:
            std::fprintf(stderr, "pellix: the data folder %s is in use by another game that is running; close it first\n",
                         dataDir.c_str());
            return kFolderInUseExitCode;
        case engine::DataFolderLock::Outcome::Unlockable:
            engine::LogWarning("the data folder ", dataDir, " cannot be locked (", problem, "); nothing can be saved there either");
    }
    if (!engine::Prefs::Open(dataDir)) engine::LogWarning("the progress store in ", dataDir, " could not be opened; progress stays in memory");
    std::function<void()> hostTick;
    // Set only for an explicit seed: the default 0 of a headless run is not passed to the host.
    const std::optional<uint64_t> hostSeed = cl.seedGiven ? std::optional<uint64_t>(cl.seed) : std::nullopt;
    if (!SetUpHost(cl.host.empty() ? settings.hostMode : cl.host, dataDir, hostSeed, hostTick, error)) return Fail(error);

    engine::Audio::UseDevice(OpenSoundOutput(cl.headless));
    engine::Engine::Init();
    RegisterGameContent();
    SceneLoadLog::Start();
    int firstScene = 0;
    // Looked up after the content is registered, because the lookup consults the scene manager's
    // registrations.
    if (!FirstScene(cl.scene, firstScene, error)) return Fail(error);

    // Filled by position, so the values must follow the field order of RunOptions. The empty
    // braces are botTick, which stays empty unless the bot plays.
    RunOptions run{cl.fps, cl.runSeconds, std::move(steps), cl.screenshotFile, cl.dumpFile, firstScene, hostTick, {}, dataDir};
    std::shared_ptr<Bot> bot;
    if (cl.bot) {
        // The bot's own draws follow --seed too: same seed, same game.
        bot = std::make_shared<Bot>(*Bot::ParsePolicy(cl.botPolicy), seed);
        run.botTick = [bot] { bot->Tick(); };
    }
    const int code = cl.headless ? RunHeadless(run) : RunWindowed(run, settings);
    // The loop has returned, so the engine goes first, then the sound device and the host. The JVM
    // must end after the host class is let go.
    engine::Engine::Shutdown();
    engine::Audio::UseDevice(nullptr);
    engine::NativeHost::UnregisterAll();
    EndJavaHost();
    // The store closes while the folder is still locked, so another game cannot open it before the
    // last progress is written.
    const bool saved = engine::Prefs::Close();
    engine::DataFolderLock::Release();
    if (!saved) {
        std::fprintf(stderr, "pellix: the last progress could not be saved in %s\n", dataDir.c_str());
        // A failed save sets the exit code only if the run itself ended with 0; a script failure's
        // 3 is kept, though the message is still printed.
        if (code == 0) return kNotSavedExitCode;
    }
    // A stop signal counts last: it replaces only a 0, and a failed save has already returned
    // above.
    if (const int signal = StopSignals::Received(); signal && code == 0) return StopSignals::ExitCode(signal);
    return code;
}
