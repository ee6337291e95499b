/*
 * Reads a whole file for the web server, but only from inside a given folder. Both paths are
 * resolved before they are compared, and a path that does not exist ends in the catch below.
 */
#include "server/web/files.h"

#include <fstream>

namespace server {
namespace {

namespace fs = std::filesystem;

const char* ContentType(const fs::path& extension) {
    if (extension == ".html") return "text/html; charset=utf-8";
    if (extension == ".css") return "text/css; charset=utf-8";
    if (extension == ".svg") return "image/svg+xml";
    if (extension == ".png") return "image/png";
    return "application/octet-stream";
}

}  // namespace

std::optional<File> ReadFileInside(const fs::path& folder, const std::string& relativePath) try {
    const fs::path path = fs::canonical(folder.string() + '/' + relativePath);
    // The slash keeps out neighbours that share the beginning of the name: /srv/content must not
    // admit /srv/content-old/a.png.
    if (!path.string().starts_with(fs::canonical(folder).string() + '/')) return std::nullopt;

    File file{std::string(fs::file_size(path), '\0'), ContentType(path.extension())};
    if (!std::ifstream(path, std::ios::binary).read(file.bytes.data(), std::ssize(file.bytes))) return std::nullopt;
    return file;
} catch (const fs::filesystem_error&) {
    return std::nullopt;
}

}  // namespace server
