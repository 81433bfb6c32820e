#include "app/HeadlessLoop.h"

#include <limits>

#include "app/GameFrame.h"
#include "app/Screenshot.h"
#include "app/StateDump.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

int RunHeadless(const RunOptions& options) {
    engine::NullBackend backend;
    engine::SceneManager::LoadSceneNow(options.firstScene);
    GameFrame frame(options);
    // The bot plays on until --run ends; otherwise the run ends with the script.
    const double end = options.runSeconds ? *options.runSeconds
                       : options.botTick  ? std::numeric_limits<double>::infinity()
                                          : frame.script().LastStepTime();
    const double dt = 1.0 / options.fps;
    // Always at least one frame, so the first scene starts.
    while (frame.Step(dt) && engine::Time::unscaledTimeAsDouble() < end - 1e-9) {
    }
    frame.script().ApplyDue(engine::Time::unscaledTimeAsDouble());
    int code = frame.ExitCode();
    if (!options.screenshotFile.empty() && !SaveScreenshot(options.screenshotFile) && !code) code = 1;
    if (!options.dumpFile.empty() && !WriteStateDump(options.dumpFile) && !code) code = 1;
    return code;
}
