/*
 * Makes a uniquely named folder below the system's temporary one and owns it; copying is ruled out
 * because each copy would remove it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

/// A new empty folder, removed with all it holds.
class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X in this string itself.
        std::string name = std::filesystem::temp_directory_path() / "brix-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        m_path = name;
    }
    ~TempDir() {
        std::error_code ignored;
        // With an error code this does not throw from the destructor.
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
