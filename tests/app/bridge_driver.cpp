// The native half of BridgeTest.java: it calls into the game's library as the game's own code would.
#include "app/brevix.h"
#include "app/bridge_class.h"
#include "engine/java/java.h"
#include "engine/runtime.h"

#include <sstream>

using namespace engine;
using namespace cuddleton;

namespace {

// Lets the game run without a screen: textures come back null, text comes back as an empty bitmap,
// and drawing does nothing. Only the frame has a real size.
struct BlankView : View {
    Size frame_size() const override { return {2048, 1536}; }
    std::unique_ptr<Texture> load_texture(const std::string&) override { return nullptr; }
    std::unique_ptr<Texture> make_texture(const Bitmap&) override { return nullptr; }
    void update_texture(Texture&, const Bitmap&, int, int) override {}
    Bitmap render_text(const std::string&, const std::string&, int) override { return {}; }
    void begin_frame() override {}
    void draw(const Quad&) override {}
    void end_frame() override {}
};

// Writes down the callbacks in the order they arrive, so loading followed by a reward reads
// "loaded earned". The one instance lives as long as the library, because the bridge is given its
// address.
struct Rewards final : BrevixRewardListener {
    void onRewardAdLoaded() override { heard += "loaded"; }
    void onRewardAdFailedToLoad() override { heard += " failed"; }
    void onUserEarnedReward() override { heard += " earned"; }
    std::string heard;
} rewards;

bool launch() {
    // Built on the first launch and kept, since a plain local would be destroyed as soon as launch
    // returned. A later launch uses the same runtime.
    static Runtime runtime(
        {"", 1, std::make_unique<Speaker>(), [](auto&, auto&) { return std::make_unique<BlankView>(); }});
    return runtime.launch();
}

std::string ask_often_and_collect() {
    // All 200 calls happen within one native call. JNI local references last until that call
    // returns, so one left behind would still hold its object when Java is asked whether the
    // answer can be collected.
    for (int i = 0; i < 100; ++i) {
        Brevix::getBannerHeight();
        BridgeClass::Screen_Name("bath");
    }
    return java::call_for_text({"BridgeTest", "answerIsCollectable", "()Ljava/lang/String;"});
}

/// Any operation, with its result as text.
struct Operation : std::function<std::string()> {
    // Takes functions and lambdas alike. One that returns nothing yields an empty text, and a bool
    // is written as 1 or 0, so a successful launch reads "1".
    template <class Function>
    Operation(Function perform)
        : function([perform] {
              std::ostringstream result;
              if constexpr (std::is_void_v<decltype(perform())>) {
                  perform();
              } else {
                  result << perform();
              }
              return result.str();
          }) {}
};

// The name serves as both key and function: OPERATION(Brevix, getBannerHeight) becomes {
// "getBannerHeight", &Brevix::getBannerHeight }.
#define OPERATION(owner, name)                                                                                         \
    { #name, &owner::name }

const std::map<std::string, Operation> operations{
    {"launch", &launch},
    {"ask often and collect", &ask_often_and_collect},
    {"rewards heard", [] { return rewards.heard; }},
    {"call what is not there",
     [] {
         // First a class that does not exist, then a method that does not. Getting to the second
         // call shows that the first failure was survived.
         java::call({"no/such/Class", "moreApps", "()V"});
         return java::call_for_text({"BridgeTest", "noSuchMethod", "()Ljava/lang/String;"});
     }},
    {"setBrevixRewardListener", [] { Brevix::setBrevixRewardListener(&rewards); }},
    {"Show_Icon_Ad", [] { BridgeClass::Show_Icon_Ad(950, 422, 100, 100); }},
    {"Show_Level_No", [] { return BridgeClass::Show_Level_No(3); }},
    {"Screen_Name", [] { BridgeClass::Screen_Name("bath"); }},
    {"Vibrate", [] { BridgeClass::Vibrate(40); }},
    OPERATION(Brevix, isIconADLoaded),
    OPERATION(Brevix, isOverlayADLoaded),
    OPERATION(Brevix, getBannerHeight),
    OPERATION(Brevix, removeBrevixRewardListener),
    OPERATION(BridgeClass, scaleMyView),
    OPERATION(BridgeClass, Hide_Icon_Ad),
    OPERATION(BridgeClass, Show_Admob_FullAd),
    OPERATION(BridgeClass, Show_Reward_Ad),
    OPERATION(BridgeClass, Show_Overlay_Ad),
    OPERATION(BridgeClass, MoreGame),
    OPERATION(BridgeClass, Hide_Banner_Ad),
    OPERATION(BridgeClass, Show_Bottom_Banner_Ad),
    OPERATION(BridgeClass, Show_Top_Banner_Ad),
    OPERATION(BridgeClass, LO_Show_Box_Ad),
    OPERATION(BridgeClass, LO_Hide_Box_Ad),
    OPERATION(BridgeClass, Hide_Banner_Box_Ad),
    OPERATION(BridgeClass, RateGame),
    OPERATION(BridgeClass, exitGame),
};

} // namespace

// The JVM finds this function by its name, so it has to match the class BridgeTest and its method
// perform.
extern "C" JNIEXPORT jstring JNICALL Java_BridgeTest_perform(JNIEnv* env, jclass, jstring operation) {
    const char* characters = env->GetStringUTFChars(operation, nullptr);
    // Copied before the release, after which the characters may no longer be read.
    const std::string name = characters;
    env->ReleaseStringUTFChars(operation, characters);
    // Java has to use the table's keys exactly, because at throws for an unknown name.
    return env->NewStringUTF(operations.at(name)().c_str());
}
