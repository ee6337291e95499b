#include "engine/io/standard_streams.h"

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

void SecureStandardStreams() {
    // A new descriptor takes the lowest free number, and those below each closed one are open by then.
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (fcntl(stream, F_GETFD) < 0) (void)open("/dev/null", O_RDWR);
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace engine
