// The assets folder: reads files by name, shares what was made from them, and notes what could not be loaded.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

/// A file's bytes; empty if it cannot be read.
std::string read_file(const std::filesystem::path& path);

/// The folder `assets` beside the running program.
std::filesystem::path assets_beside_program();

class Assets {
public:
    explicit Assets(std::filesystem::path folder_) : folder(std::move(folder_)) {}

    const std::filesystem::path folder;

    std::string read(const std::string& name) const { return read_file(folder / name); }

    /// The asset that `make` builds (null if it cannot). It is shared for as long as anyone holds it, then let go.
    template <class T, class Make> std::shared_ptr<const T> share(const std::string& name, Make make) {
        std::weak_ptr<const void>& entry = cache[{&type_mark<T>, name}];
        if (auto held = entry.lock()) return std::static_pointer_cast<const T>(held);
        std::shared_ptr<const T> made = make();
        if (made) {
            ++load_count;
            latest_load = name;
        } else {
            report_missing(name);
        }
        entry = made;
        return made;
    }

    void report_missing(const std::string& name) { missing_names.insert(name); }
    const std::set<std::string>& missing() const { return missing_names; }

    /// How often `share` had to go to the disk, and for what it did so last.
    int loads() const { return load_count; }
    const std::string& last_loaded() const { return latest_load; }

private:
    template <class T> static inline char type_mark = 0;

    std::map<std::pair<const char*, std::string>, std::weak_ptr<const void>> cache;
    std::set<std::string> missing_names;
    int load_count = 0;
    std::string latest_load;
};

Assets& assets();

} // namespace engine
