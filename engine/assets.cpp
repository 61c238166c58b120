/*
 * Reads whole files into memory and works out where the assets folder lies.
 */
#include "engine/assets.h"

#include <fstream>

namespace engine {

std::string read_file(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return {};
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that yields fewer bytes than were measured counts as unreadable.
    return file.read(bytes.data(), static_cast<std::streamsize>(size)) ? bytes : std::string{};
}

std::filesystem::path assets_beside_program() {
    std::error_code error;
    // If the link cannot be read, the relative path `assets` remains.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "assets";
}

} // namespace engine
