#pragma once

namespace engine {

/// Makes the standard streams safe for a program that a launcher may start with some of them closed, or with its
/// errors on a pipe that nobody reads: a closed one is opened on /dev/null, so that no file opened later takes its
/// number and receives what is printed, and a write to a pipe without a reader fails, which a log line then ignores,
/// instead of ending the process with SIGPIPE. The first thing a program calls, before it opens anything.
void SecureStandardStreams();

}  // namespace engine
