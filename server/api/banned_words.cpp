#include "server/api/banned_words.h"

#include <fstream>
#include <stdexcept>

#include "server/api/status.h"

namespace server {
namespace {

std::string LowerCase(std::string text) {
    for (char& byte : text)
        if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
    return text;
}

}  // namespace

BannedWords::BannedWords(const std::filesystem::path& file) {
    std::ifstream lines(file);
    if (!lines) throw std::runtime_error("cannot read " + file.string());
    for (std::string line; std::getline(lines >> std::ws, line);) {
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (!line.starts_with('#')) m_words.push_back(LowerCase(line));
    }
}

void BannedWords::Check(std::string text) const {
    text = LowerCase(std::move(text));
    for (const std::string& word : m_words) Require(text.find(word) == std::string::npos, Status::BannedWord);
}

}  // namespace server
