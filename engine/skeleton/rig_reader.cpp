/*
 * Reads the atlas and skeleton texts into a rig whose parts, bones and slots refer to each other
 * by index. The atlas comes first, because the skeleton names its parts; then bones, slots and
 * animations follow in that order, each looking up names the earlier ones registered. Within the
 * reader any fault throws, and parse_rig() turns that into an empty result. load_rig() joins the
 * steps and ties the atlas's page to the finished rig.
 */
#include "engine/assets.h"
#include "engine/skeleton/rig.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

namespace {

using Json = nlohmann::json;
using Names = std::map<std::string, int>;

constexpr float largest_number = 100'000;
constexpr std::size_t most_of_a_kind = 500;

void require(bool condition) {
    if (!condition) throw std::invalid_argument("malformed skeleton");
}

float number(const Json& value) {
    const double read = value.get<double>();
    require(std::abs(read) <= largest_number);
    return static_cast<float>(read);
}

const Json& member(const Json& object, const char* key) {
    // Static, because the function returns a reference to it. An absent member thus reads as an
    // empty object, and loops over it do nothing.
    static const Json none = Json::object();
    return object.contains(key) ? object.at(key) : none;
}

/// Builds a rig, and throws at the first thing that is wrong with the file.
class RigReader {
public:
    // `animations` refers into the file, so the parsed JSON must live as long as the reader is
    // working.
    RigReader(const Json& file, const Atlas& atlas) : animations(file.at("animations")) {
        require(std::max({file.at("bones").size(), file.at("slots").size(), animations.size()}) <= most_of_a_kind);
        for (const auto& [name, part] : atlas.parts) {
            part_numbers[name] = static_cast<int>(rig.parts.size());
            rig.parts.push_back(part);
        }
        for (const Json& bone : file.at("bones")) {
            // Looked up before this bone's own name is registered, so a parent must be listed
            // earlier; an unknown name throws. This gives Rig::pose() the order it needs.
            const int parent = bone.contains("parent") ? bone_numbers.at(bone.at("parent")) : -1;
            bone_numbers[bone.at("name")] = static_cast<int>(rig.bones.size());
            rig.bones.push_back({parent, placement(bone)});
        }
        for (const Json& slot : file.at("slots")) {
            slot_numbers[slot.at("name")] = static_cast<int>(rig.slots.size());
            // A slot with no picture, or with null, starts out empty as part -1.
            const int shown = slot.contains("picture") ? part(slot.at("picture")) : -1;
            rig.slots.push_back({bone_numbers.at(slot.at("bone")), shown, placement(slot)});
        }
        // Comes last, since each animation is sized by the bones and slots. One already read as
        // another's model is simply found again.
        for (const auto& entry : animations.items()) animation(entry.key(), 0);
    }

    Rig rig;

private:
    static Rig::Placement placement(const Json& object) {
        const auto read = [&](const char* key, float otherwise) {
            return object.contains(key) ? number(object.at(key)) : otherwise;
        };
        return {read("x", 0), read("y", 0), read("angle", 0), read("scale_x", 1), read("scale_y", 1)};
    }

    int part(const Json& name) const { return name.is_null() ? -1 : part_numbers.at(name); }

    Rig::Track track(const Json& keys, bool of_pictures) const {
        static const std::map<std::string, Ease> eases{{"smooth", Ease::smooth},
                                                       {"linear", Ease::linear},
                                                       {"in", Ease::in},
                                                       {"out", Ease::out},
                                                       {"step", Ease::step}};
        const auto value = [&](const Json& written) {
            return of_pictures ? static_cast<float>(part(written)) : number(written);
        };
        // A bare value in place of a key list holds for the whole animation: a single key also
        // answers for times before and after it.
        if (!keys.is_array()) return {{{0, value(keys), Ease::step}}};

        Rig::Track read;
        for (const Json& key : keys) {
            // Part numbers cannot be blended, so pictures always step. Other keys may name an
            // easing as their third element and are smooth without one.
            const Ease ease = of_pictures ? Ease::step : key.size() > 2 ? eases.at(key.at(2)) : Ease::smooth;
            read.keys.push_back({number(key.at(0)), value(key.at(1)), ease});
        }
        // Track::at() searches by halves and needs this order. Equal times are allowed and make
        // the value jump.
        require(std::ranges::is_sorted(read.keys, {}, &Rig::Track::Key::time));
        return read;
    }

    // Copies the model's tracks that have keys over the heir's and leaves the rest. With several
    // models the later one wins, track by track: if both move a bone's x but only the first turns
    // it, x comes from the second and the angle from the first.
    static void inherit(Rig::Animation& heir, const Rig::Animation& model) {
        const auto take = [](auto& to, const auto& from, const auto& tracks) {
            for (std::size_t i = 0; i < to.size(); ++i) {
                for (const auto& [name, which] : tracks) {
                    if (!(from[i].*which).keys.empty()) to[i].*which = from[i].*which;
                }
            }
        };
        if (model.length > 0) heir.length = model.length;
        take(heir.bones, model.bones, bone_tracks);
        take(heir.slots, model.slots, slot_tracks);
    }

    // Reads an animation once, after the models it names, and keeps it under its name. The
    // returned reference survives later insertions because a map does not move its elements.
    const Rig::Animation& animation(const std::string& name, int depth) {
        constexpr int deepest_likeness = 16; // a circle of `like` ends here
        if (rig.animations.contains(name)) return rig.animations[name];
        // A name is stored only when its reading is finished, so animations that are like each
        // other would recurse without end but for this depth.
        require(depth < deepest_likeness);

        const Json& written = animations.at(name);
        Rig::Animation read;
        read.bones.resize(rig.bones.size());
        read.slots.resize(rig.slots.size());
        // Models go first, so that what is written below overrides them. A single name works as
        // well as a list, for looping over a lone JSON string yields it once.
        for (const Json& model : member(written, "like")) inherit(read, animation(model, depth + 1));
        if (written.contains("length")) read.length = number(written.at("length"));
        for (const auto& bone : member(written, "bones").items()) {
            for (const auto& keys : bone.value().items()) {
                // Unknown bone or track names throw here. An empty key list replaces an inherited
                // track and so returns the bone to its setup in that respect.
                read.bones[bone_numbers.at(bone.key())].*bone_tracks.at(keys.key()) = track(keys.value(), false);
            }
        }
        for (const auto& slot : member(written, "slots").items()) {
            for (const auto& keys : slot.value().items()) {
                read.slots[slot_numbers.at(slot.key())].*slot_tracks.at(keys.key()) =
                    track(keys.value(), keys.key() == "picture");
            }
        }
        return rig.animations[name] = std::move(read);
    }

    static inline const std::map<std::string, Rig::Track Rig::BoneTracks::*> bone_tracks{
        {"x", &Rig::BoneTracks::x},
        {"y", &Rig::BoneTracks::y},
        {"angle", &Rig::BoneTracks::angle},
        {"scale_x", &Rig::BoneTracks::scale_x},
        {"scale_y", &Rig::BoneTracks::scale_y}};
    static inline const std::map<std::string, Rig::Track Rig::SlotTracks::*> slot_tracks{
        {"picture", &Rig::SlotTracks::part}, {"opacity", &Rig::SlotTracks::opacity}};

    const Json& animations;
    Names bone_numbers;
    Names slot_numbers;
    Names part_numbers;
};

} // namespace

std::optional<Atlas> parse_atlas(const std::string& text) {
    Atlas atlas;
    std::istringstream lines(text);
    // The first line names the page. Text without a final newline is refused, which catches a file
    // cut off in the middle of a line.
    if (!text.ends_with('\n') || !std::getline(lines, atlas.page)) return {};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name;
        std::array<float, 6> numbers{};
        // Blank lines are skipped, but a line with a name must go on to give six numbers.
        if (!(words >> name)) continue;
        for (float& each : numbers) {
            if (!(words >> each) || std::abs(each) > largest_number) return {};
        }
        const auto [x, y, width, height, origin_x, origin_y] = numbers;
        if (x < 0 || y < 0 || width <= 0 || height <= 0) return {};
        // The origin is measured from the part's upper-left corner, with y downwards, and becomes
        // the zero point on the bone. For 10 20 30 40 5 35 the page box is (10, 20, 40, 60) and
        // the bone box (-5, -5, 25, 35).
        atlas.parts[name] = {{x, y, x + width, y + height}, {-origin_x, origin_y - height, width - origin_x, origin_y}};
    }
    if (atlas.parts.empty()) return {};
    return atlas;
}

std::optional<Rig> parse_rig(const std::string& text, const Atlas& atlas) {
    try {
        return RigReader(Json::parse(text), atlas).rig;
    } catch (const std::exception&) {
        return {};
    }
}

std::shared_ptr<const Rig> load_rig(const std::string& skeleton_file, const std::string& atlas_file) {
    return assets().share<Rig>(skeleton_file, [&]() -> std::shared_ptr<Rig> {
        const std::optional<Atlas> atlas = parse_atlas(assets().read(atlas_file));
        const auto page = atlas ? load_picture(atlas->page) : nullptr;
        const auto on_the_page = [&page](const auto& entry) {
            // One corner is enough: parse_atlas() has refused negative x and y, and `right` and
            // `top` are the far edges on a page whose y counts down.
            return Rect::of(page->size).contains({entry.second.on_page.right, entry.second.on_page.top});
        };
        // The page is tested first because on_the_page dereferences it; it is null too when the
        // atlas did not parse.
        if (!page || !std::ranges::all_of(atlas->parts, on_the_page)) {
            assets().report_missing(atlas_file);
            return nullptr;
        }
        std::optional<Rig> rig = parse_rig(assets().read(skeleton_file), *atlas);
        if (!rig) return nullptr;
        // The rig shares ownership of the page, so the picture lasts as long as the rig whose
        // parts lie on it.
        rig->page = page;
        return std::make_shared<Rig>(std::move(*rig));
    });
}

} // namespace engine
