/*
 * Installs an Xlib I/O error handler that never returns, since Xlib would call exit() if it did.
 */
#include "engine/render/x11_connection.h"

#include <cstdlib>

#include <X11/Xlib.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace {

int EndAtOnce(Display*) {
    engine::Log::Error("The connection to the display is lost");
    _exit(EXIT_FAILURE);
}

}  // namespace

namespace engine {

void EndOnLostX11Connection() { XSetIOErrorHandler(EndAtOnce); }

}  // namespace engine
