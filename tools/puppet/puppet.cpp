/*
 * Runs the game without devices and turns what it does into data. The speaker and the Java
 * listener both append to one list of events, stamped with a time counted in frames. Each frame
 * advances that count and then the director, whose scene and nodes are read back on request.
 * Drawing is separate: it happens only when pixels are asked for.
 */
#include "tools/puppet/puppet.h"

#include "engine/application.h"
#include "engine/platform/canvas.h"
#include "engine/platform/media.h"
#include "engine/scene/sprite.h"

#include <cxxabi.h>

namespace cuddleton {

namespace {

// Keeps a reference to the puppet, which must outlive it; the runtime that receives it is a member
// of that same puppet.
class RecordingSpeaker : public Speaker {
public:
    explicit RecordingSpeaker(Puppet& puppet_) : puppet(puppet_) {}

    void start(EffectId, const std::string& name, bool loop, float) override {
        puppet.events.push_back({puppet.time(), Event::Kind::sound, name, loop});
    }

private:
    Puppet& puppet;
};

/// Several puppets may follow one another in a process, and each must start as a new process would.
void reset_globals() {
    LEVELNO = open_check = DressupViewmanage = Dressupnext = 0;
    StoreiconadX = StoreiconadY = 0;
}

} // namespace

// Members are built in the order of their declaration: the options first, as headless_platform
// reads them, then the VM, so that it is in place before the runtime. The globals are reset before
// app_init and the launch can use them.
Puppet::Puppet(PuppetOptions options_)
    : options(std::move(options_)), vm(std::bind_front(&Puppet::answer_java, this)), runtime(headless_platform()) {
    reset_globals();
    app_init(nullptr);
    runtime.launch();
}

Platform Puppet::headless_platform() {
    Platform platform{
        options.assets_folder, options.seed, std::make_unique<RecordingSpeaker>(*this),
        [this](const std::string&, const SurfaceAttributes&) { return std::make_unique<Canvas>(options.frame); }};
    // Comes last, so that the caller can replace anything set above.
    if (options.adapt_platform) options.adapt_platform(platform);
    return platform;
}

std::string Puppet::answer_java(const std::string& method, RecordingVm::Arguments arguments) {
    events.push_back({time(), Event::Kind::java, method, false, std::move(arguments)});
    // Read at each call, so a banner height changed during the game shows in the next answer.
    if (method == "bannerHeight") return std::to_string(options.banner);
    return method == "isIconLoaded" && options.icon_ad ? "YES" : "NO";
}

void Puppet::run_frame() {
    // Counted before the frame runs, so events of the first frame carry 1/60.
    ++frames;
    if (options.frame_runner) return options.frame_runner();
    runtime.director.run_frame();
}

std::string Puppet::scene() const {
    const Scene* running = runtime.director.running_scene();
    if (!running) return {};
    const Node& layer = *running->children().front();
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // "cuddleton::Name" gives "Name". Without a colon, npos + 1 wraps to 0 and the whole name is
    // kept.
    return name.substr(name.rfind(':') + 1);
}

std::vector<Seen> Puppet::nodes() {
    std::vector<Seen> seen;
    for (const auto& [node, to_window] : runtime.director.drawing_order()) {
        Description description = node->describe();
        if (!description.kind) continue;
        const Rect content = node->content_box();
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        // A node with empty content still gets a box, of no size, which tells where it stands.
        // Mirroring is applied inside the node's own transform, so from_centre includes a sprite's
        // flips.
        seen.push_back({description.kind, std::move(description.name),
                        to_window(content.empty() ? Rect::of({}) : content), node->opacity(),
                        to_window * (sprite ? sprite->mirroring() : Transform{}) *
                            Transform::placing(Rect::of(node->size()).centre())});
    }
    return seen;
}

const Bitmap& Puppet::draw() {
    runtime.director.draw();
    // The cast holds only while the view is the Canvas from headless_platform, not a window put in
    // its place.
    return static_cast<const Canvas*>(runtime.director.view())->pixels();
}

bool Puppet::shot(const std::string& file) {
    return save_png(draw(), file);
}

} // namespace cuddleton
