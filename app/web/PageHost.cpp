/*
 * Registers a WebHost under the class name for native calls; setup reports no failure.
 */
#include "app/PageHost.h"

#include <memory>

#include "engine/backend/web/WebHost.h"
#include "engine/platform/NativeHost.h"

bool SetUpPageHost(std::string&) {
    engine::NativeHost::RegisterClass("com.korvanta.pellix.api.VessaRequest", std::make_shared<engine::WebHost>());
    return true;
}
