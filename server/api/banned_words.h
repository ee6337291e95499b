#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace server {

class BannedWords {
public:
    /// One word a line; "#" starts a comment line. Throws when the file cannot be read.
    explicit BannedWords(const std::filesystem::path& file);

    /// Refuses a text that contains one of the words.
    void Check(std::string text) const;

private:
    std::vector<std::string> m_words;
};

}  // namespace server
