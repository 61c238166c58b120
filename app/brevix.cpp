/*
 * Passes each request to a static method of the SDK's Java class and carries its reward events
 * back to a single listener. Requests go out through tell(), answers come back as text through
 * ask(), and calls with numbers are made directly. Events arrive through the exported functions at
 * the end, which hand them to notify().
 */
#include "app/brevix.h"

#include "app/globals.h"
#include "engine/java/java.h"
#include "engine/scene/director.h"

#include <sstream>

namespace cuddleton {

std::atomic<BrevixRewardListener*> brevixRewardListener = nullptr;

namespace {

constexpr const char* sdk_class = "com/sdk/brevix/BrevixQuillon";

void tell(const char* method) {
    java::call({sdk_class, method, "()V"});
}

std::string ask(const char* method) {
    return java::call_for_text({sdk_class, method, "()Ljava/lang/String;"});
}

void notify(void (BrevixRewardListener::*event)()) {
    // The pointer is loaded once, so the test and the call use the same value. With no listener
    // set, the event is dropped.
    if (BrevixRewardListener* listener = brevixRewardListener.load()) (listener->*event)();
}

} // namespace

bool Brevix::isIconADLoaded() {
    // Only the exact text YES counts as loaded; an empty answer means no.
    return ask("isIconLoaded") == "YES";
}

void Brevix::ShowOverlayAD() {
    tell("ShowAlertAD");
}

bool Brevix::isOverlayADLoaded() {
    return ask("isAlertLoaded") == "YES";
}

void Brevix::showMoreApps() {
    tell("moreApps");
}

void Brevix::showRewardAds() {
    tell("RewardVideoAD");
}

void Brevix::showBannerAdsTop() {
    tell("bannerAdTop");
}

int Brevix::getBannerHeight() {
    int height = 0;
    // Text that does not begin with a number, or is empty, leaves the height at 0.
    std::istringstream(ask("bannerHeight")) >> height;
    return height;
}

void Brevix::showBannerAdsBottom() {
    tell("bannerAdBottom");
}

void Brevix::hideBannerAds() {
    tell("hideBanner");
}

void Brevix::showInterstitialAds() {
    tell("interstitialAd");
}

void Brevix::showRectangleBanner(rectangleBannerPostion position) {
    java::call({sdk_class, "showRectangleBanner", "(I)V"}, {static_cast<jint>(position)});
}

void Brevix::hideRectangleBanner() {
    tell("rectangleBannerHide");
}

// The Java side counts in pixels from the top left.
void Brevix::showIconAd(float x, float y, float width, float height) {
    const Size window = director().window_size();
    const Size frame = director().view()->frame_size();
    const Point scale{frame.width / window.width, frame.height / window.height};
    // Measured from the centre, with y turned over. In a 1024 by 768 window on a 2048 by 1536
    // frame, a 100-point icon centred at (749, 616) gets left 1024 + 187 * 2 = 1398, top 768 - 282
    // * 2 = 204 and sides of 200.
    const float left = frame.width / 2 + (x - width / 2 - window.width / 2) * scale.x;
    const float top = frame.height / 2 - (y + height / 2 - window.height / 2) * scale.y;
    java::call({sdk_class, "showIconAd", "(IIII)V"},
               {static_cast<jint>(left), static_cast<jint>(top), static_cast<jint>(width * scale.x),
                static_cast<jint>(height * scale.y)});
}

void Brevix::hideIconAd() {
    // Hiding is done by showing the icon again with no width or height.
    showIconAd(0, 0, 0, 0);
}

void Brevix::setBrevixRewardListener(BrevixRewardListener* listener) {
    brevixRewardListener = listener;
}

void Brevix::removeBrevixRewardListener() {
    brevixRewardListener = nullptr;
}

extern "C" {

// Java finds these functions by name, which spells out the package, class and method; renaming
// either side alone breaks the link.
JNIEXPORT void JNICALL Java_com_sdk_brevix_BrevixRewardedAdmob_BrevixOnRewardADLoaded(JNIEnv*, jobject) {
    notify(&BrevixRewardListener::onRewardAdLoaded);
}

JNIEXPORT void JNICALL Java_com_sdk_brevix_BrevixRewardedAdmob_BrevixOnRewardAdFailedToLoad(JNIEnv*, jobject) {
    notify(&BrevixRewardListener::onRewardAdFailedToLoad);
}

JNIEXPORT void JNICALL Java_com_sdk_brevix_BrevixRewardedAdmob_BrevixOnUserEarnedReward(JNIEnv*, jobject) {
    notify(&BrevixRewardListener::onUserEarnedReward);
}
}

} // namespace cuddleton
