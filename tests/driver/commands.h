#pragma once

#include <string>

class Driver;

/// Carries out one line of brix-drive's language and gives the answer, one line of JSON.
std::string RunCommand(Driver& driver, const std::string& line);
