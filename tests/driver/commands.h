#pragma once

#include <string>

class Driver;

/// Carries out one line of brix-drive's language and gives the answer, one line of JSON. Links that the game
/// asked for meanwhile are listed in it under "links".
std::string RunCommand(Driver& driver, const std::string& line);
