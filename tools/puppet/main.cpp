// build/puppet: one command a line on standard input, one line of JSON in answer. README.md lists the commands.
#include "tools/puppet/puppet.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace cuddleton;
using Json = nlohmann::ordered_json;

namespace {

/// Reads exactly these values from what is left of a line.
template <class... Values> bool read_all(std::istream&& words, Values&... values) {
    std::string surplus;
    (void)(words >> ... >> values);
    // Reading a surplus word must fail, so "3 4 5" is refused for two numbers, and so is "12abc"
    // for one.
    return !words.fail() && !(words >> surplus);
}

// A failed call may already have changed some of the values, so callers use them only after
// success.
template <class... Values> bool parse(const std::string& text, Values&... values) {
    return read_all(std::istringstream(text), values...);
}

// Gives nothing for an unknown option, a missing value or one that doesn't parse, and main then
// prints the usage.
std::optional<PuppetOptions> read_options(const std::vector<std::string>& arguments) {
    PuppetOptions options;
    for (auto word = arguments.begin(); word != arguments.end(); ++word) {
        if (*word == "--icon-ad") {
            options.icon_ad = true;
            continue;
        }
        const std::string& option = *word;
        if (++word == arguments.end()) return {};
        // If the value doesn't parse, control falls through to the test for --frame, which refuses
        // every other option.
        if (option == "--seed" && parse(*word, options.seed)) continue;
        if (option == "--banner" && parse(*word, options.banner)) continue;
        int width = 0, height = 0;
        char by = 0;
        // For "640x960" the first number stops at the x, which goes into by, and 960 follows.
        if (option != "--frame" || !parse(*word, width, by, height) || by != 'x') return {};
        if (std::min(width, height) < 1 || std::max(width, height) > 8192) return {};
        options.frame = {static_cast<float>(width), static_cast<float>(height)};
    }
    return options;
}

// Keeps three decimals, so the first frame's time of 1/60 reads 0.017.
double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

Json to_json(const Event& event) {
    if (event.kind == Event::Kind::sound) {
        return {{"time", rounded(event.time)}, {"sound", event.name}, {"loop", event.loop}};
    }
    Json arguments = Json::array();
    for (const auto& argument : event.arguments) {
        // Visiting keeps each argument's own type, so a number stays a number in the JSON and a
        // text becomes a string.
        std::visit([&arguments](const auto& value) { arguments.push_back(value); }, argument);
    }
    return {{"time", rounded(event.time)}, {"java", event.name}, {"args", arguments}};
}

Json look(Puppet& puppet) {
    Json nodes = Json::array();
    for (const Seen& node : puppet.nodes()) {
        const Json box{rounded(node.box.left), rounded(node.box.bottom), rounded(node.box.right),
                       rounded(node.box.top)};
        nodes.push_back({{"kind", node.kind}, {"name", node.name}, {"box", box}, {"opacity", node.opacity}});
    }
    return {{"nodes", nodes}, {"loops", puppet.loops()}, {"missing", puppet.missing()}};
}

// The touch is only queued by the input, so a frame is run at once to let the game react before
// the answer is written. Nothing is sent if the words don't parse.
bool touch(Puppet& puppet, const std::string& command, const std::string& rest) {
    Point at;
    Finger finger = 0;
    // "10 20" is read by the first attempt and means finger 0; "10 20 1" fails there on its
    // surplus word and is read by the second.
    if (!parse(rest, at.x, at.y) && !parse(rest, at.x, at.y, finger)) return false;
    if (command == "down") puppet.input().finger_down(finger, at);
    if (command == "move") puppet.input().finger_moved(finger, at);
    if (command == "up") puppet.input().finger_up(finger, at);
    puppet.run_frame();
    return true;
}

bool wait(Puppet& puppet, const std::string& rest) {
    // Keeps the frame count at 6e8 or below, which fits even a 32-bit long.
    constexpr double longest = 1e7;
    double seconds = 0;
    if (!parse(rest, seconds) || seconds < 0 || seconds > longest) return false;
    // Rounds to whole frames: 0.5 seconds runs 30, 0.01 runs one and 0.005 runs none.
    for (long frames = std::lround(60 * seconds); frames > 0; --frames) puppet.run_frame();
    return true;
}

Json obey(Puppet& puppet, const std::string& line) {
    std::istringstream words(line);
    std::string command, rest;
    // The rest of the line is taken whole, so a file name for shot may contain spaces, while a
    // lone command leaves rest empty.
    std::getline(words >> command >> std::ws, rest);

    bool understood = false;
    if (command == "down" || command == "move" || command == "up") {
        understood = touch(puppet, command, rest);
    } else if (command == "wait") {
        understood = wait(puppet, rest);
    } else if (command == "key" && rest.empty()) {
        puppet.input().key_released();
        puppet.run_frame();
        understood = true;
    } else if (command == "shot" && !rest.empty()) {
        if (!puppet.shot(rest)) return {{"error", "cannot write " + rest}};
        understood = true;
    } else {
        understood = command == "look" && rest.empty();
    }
    // Both error answers return before the events are cleared, so events already gathered are
    // reported with the next command that succeeds.
    if (!understood) return {{"error", "cannot understand: " + line}};

    Json answer{{"time", rounded(puppet.time())}, {"scene", nullptr}, {"events", Json::array()}};
    if (!puppet.scene().empty()) answer["scene"] = puppet.scene();
    for (const Event& event : puppet.events) answer["events"].push_back(to_json(event));
    // Each event is told once. Those from the launch come with the first successful answer.
    puppet.events.clear();
    if (command == "look") answer.update(look(puppet));
    return answer;
}

} // namespace

// Exits with 2 for bad arguments, 1 for a missing assets folder and 0 at the end of input.
int main(int argc, char** argv) {
    const std::optional<PuppetOptions> options = read_options({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "usage: puppet [--seed N] [--frame WxH] [--banner PIXELS] [--icon-ad]\n";
        return 2;
    }
    if (!std::filesystem::is_directory(options->assets_folder)) {
        std::cerr << "The puppet cannot find its assets folder, " << options->assets_folder << '\n';
        return 1;
    }
    Puppet puppet(*options);
    for (std::string line; std::getline(std::cin, line);) {
        // Bytes that aren't valid UTF-8 are replaced, where dump would otherwise throw. std::endl
        // flushes, so a program on the other end of a pipe gets each answer before it sends the
        // next command.
        std::cout << obey(puppet, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}
