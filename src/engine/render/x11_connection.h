#pragma once

// Internal to engine/render. Xlib's headers stay in the one file that implements this: their macros (None, Status,
// Bool) and their Display clash with ordinary names and ours.

namespace engine {

/// From now on, a lost connection to the X server ends the process at once, with status 1 and one log line, and
/// without running exit handlers. Call it after SDL has opened its connection, as opening one sets the handler too.
///
/// Xlib's default handler calls exit(), whose handlers would destroy the window over the dead connection, where Xlib
/// waits for an answer forever at full speed. The process's own files and children need no exit handler: its writes
/// are whole or not at all, the kernel lets go of its locks, and its companions end with it.
void EndOnLostX11Connection();

}  // namespace engine
