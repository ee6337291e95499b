#pragma once

namespace engine {

/// Reads what the window system has to report and queues it with Pointers and TextInput.
void PollDevices();

}  // namespace engine
