/*
 * Turns the text of a property list into a particle style, or into nothing. Parsing fills a
 * default style through a reader that notes wrong forms as it goes, so a single check at the end
 * rejects the whole file. Limits on the result as a whole are tested there too. Loading adds the
 * pictures afterwards and shares the finished style under its name, so parsing alone touches no
 * picture files.
 */
#include "engine/particles/particle_style.h"

#include "engine/assets.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <plist/plist.h>

namespace engine {

namespace {

// Bounds the particles that can be alive at once, and with them the work of drawing one system.
constexpr float most_particles = 2000;
constexpr double largest_number = 100'000;
constexpr std::size_t longest_file = 16'384; // also bounds how deep the list's parser can be made to nest

/// Reads a dictionary's values into their places, and remembers whether any had the wrong form.
class Reader {
public:
    explicit Reader(plist_t dictionary_) : dictionary(dictionary_) {}

    // Once false it stays false. The reading methods carry on regardless, so the caller must look
    // at this after the last read.
    bool sound = true;

    void read(const std::string& key, float& value) {
        const plist_t node = plist_dict_get_item(dictionary, key.c_str());
        // A missing key is no error: the value keeps the default that the style gave it.
        if (!node) return;
        // A node that is neither real nor integer leaves this as it is, and NaN fails the
        // comparison below, so a wrong type is refused along with a number that is too large.
        double number = NAN;
        if (plist_get_node_type(node) == PLIST_REAL) plist_get_real_val(node, &number);
        if (plist_get_node_type(node) == PLIST_UINT) {
            std::uint64_t bits = 0;
            plist_get_uint_val(node, &bits);
            // Reading the bits as signed lets a negative whole number such as -90 through, which
            // would otherwise look enormous.
            number = static_cast<double>(static_cast<std::int64_t>(bits));
        }
        if (std::abs(number) <= largest_number) {
            value = static_cast<float>(number);
        } else {
            sound = false;
        }
    }

    void read(const std::string& key, ParticleStyle::Varied& varied) {
        read(key, varied.value);
        read(key + "_spread", varied.spread);
        // The sign of a spread means nothing to a symmetrical draw, but `longest_life` adds the
        // spread and needs it positive.
        varied.spread = std::abs(varied.spread);
    }

    bool flag(const char* key) const {
        std::uint8_t value = 0;
        const plist_t node = plist_dict_get_item(dictionary, key);
        if (plist_get_node_type(node) == PLIST_BOOLEAN) plist_get_bool_val(node, &value);
        return value != 0;
    }

    std::vector<std::string> texts(const char* key) {
        std::vector<std::string> all;
        const plist_t array = plist_dict_get_item(dictionary, key);
        for (std::uint32_t i = 0; array && i < plist_array_get_size(array); ++i) {
            const char* text = plist_get_string_ptr(plist_array_get_item(array, i), nullptr);
            if (text) all.emplace_back(text);
            sound = sound && text;
        }
        return all;
    }

    std::vector<Colour> colours(const char* key) {
        std::vector<Colour> all;
        for (const std::string& text : texts(key)) {
            unsigned rgb = 0;
            const char* end = text.data() + text.size();
            // Accepts just "#rrggbb". Parsing must reach the end, so a stray letter is caught.
            // "#ff8000" gives 0xff8000, which splits into 255, 128 and 0.
            sound = sound && text.size() == 7 && text[0] == '#' &&
                    std::from_chars(text.data() + 1, end, rgb, 16).ptr == end;
            all.push_back({std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)});
        }
        // Drawing picks a colour by a remainder of the list's size, so the list must never be
        // empty.
        if (all.empty()) all.emplace_back();
        return all;
    }

private:
    plist_t dictionary;
};

} // namespace

std::optional<ParticleStyle> parse_particle_style(std::string_view text) {
    if (text.empty() || text.size() > longest_file) return {};
    // A view need not end in a zero byte, so the parser is given a copy that does.
    const std::string terminated(text);
    plist_t root = nullptr;
    plist_from_xml(terminated.c_str(), static_cast<std::uint32_t>(terminated.size()), &root);
    // Frees the tree on each way out below. The style keeps copies of its texts, so nothing points
    // into the tree afterwards.
    const std::unique_ptr<void, decltype(&plist_free)> owner(root, plist_free);
    if (plist_get_node_type(root) != PLIST_DICT) return {};

    ParticleStyle style;
    Reader reader(root);
    style.picture_names = reader.texts("pictures");
    style.colours = reader.colours("colours");
    style.aligned = reader.flag("aligned");
    reader.read("burst", style.burst);
    reader.read("rate", style.rate);
    reader.read("duration", style.duration);
    reader.read("life", style.life);
    reader.read("x", style.x);
    reader.read("y", style.y);
    reader.read("angle", style.angle);
    reader.read("speed", style.speed);
    reader.read("size", style.size);
    reader.read("spin", style.spin);
    reader.read("gravity_x", style.gravity.x);
    reader.read("gravity_y", style.gravity.y);
    reader.read("drag", style.drag);
    reader.read("growth", style.growth);
    reader.read("opacity", style.opacity);
    reader.read("fade", style.fade);

    // A picture is needed because drawing picks one by remainder. The last test counts the burst
    // and all that is let out within the longest life: a burst of 100 at a rate of 50 with a life
    // of 2 and a spread of 1 makes 100 + 50 * 3 = 250.
    const bool sensible = !style.picture_names.empty() && style.life.value > 0 &&
                          std::min({style.burst, style.rate, style.drag, style.fade}) >= 0 &&
                          style.burst + style.rate * style.longest_life() <= most_particles;
    if (!reader.sound || !sensible) return {};
    return style;
}

std::shared_ptr<const ParticleStyle> load_particle_style(const std::string& name) {
    return assets().share<ParticleStyle>(name, [&]() -> std::shared_ptr<ParticleStyle> {
        std::optional<ParticleStyle> style = parse_particle_style(assets().read(name));
        if (!style) return nullptr;
        // Adds one entry for each name, even if it is null, so the list is as long as the names
        // and drawing has to test the entry it picks.
        for (const std::string& picture : style->picture_names) style->pictures.push_back(load_picture(picture));
        return std::make_shared<ParticleStyle>(std::move(*style));
    });
}

} // namespace engine
