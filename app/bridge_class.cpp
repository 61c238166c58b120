/*
 * Forwards static calls to two Java sides: advertisements go through Brevix, the rest straight to
 * the Android activity by method name and signature. It holds no state; what it adds is mainly
 * which advertisements must go when another comes.
 */
#include "app/bridge_class.h"

#include "app/advertising.h"
#include "engine/java/java.h"
#include "engine/scene/director.h"

namespace cuddleton {

void BridgeClass::Show_Admob_FullAd() {
    Brevix::showInterstitialAds();
}

void BridgeClass::Show_Reward_Ad() {
    Brevix::showRewardAds();
}

void BridgeClass::Hide_Banner_Ad() {
    Brevix::hideBannerAds();
}

// The box goes first, so that it does not stay up beside the banner; the top banner does the same.
void BridgeClass::Show_Bottom_Banner_Ad() {
    Brevix::hideRectangleBanner();
    Brevix::showBannerAdsBottom();
}

void BridgeClass::Show_Top_Banner_Ad() {
    Brevix::hideRectangleBanner();
    Brevix::showBannerAdsTop();
}

// The box replaces both the banner and the icon. Hiding it does not bring them back.
void BridgeClass::Show_Box_Ad() {
    Brevix::showRectangleBanner(rectangleBannerPostion::box);
    Brevix::hideBannerAds();
    Brevix::hideIconAd();
}

void BridgeClass::LO_Show_Box_Ad() {
    Show_Box_Ad();
}

void BridgeClass::Hide_Icon_Ad() {
    Brevix::hideIconAd();
}

void BridgeClass::Hide_Box_Ad() {
    Brevix::hideRectangleBanner();
}

void BridgeClass::LO_Hide_Box_Ad() {
    Hide_Box_Ad();
}

void BridgeClass::Hide_Banner_Box_Ad() {
    Brevix::hideRectangleBanner();
    Brevix::hideBannerAds();
}

void BridgeClass::Show_Overlay_Ad() {
    Brevix::ShowOverlayAD();
}

void BridgeClass::Show_Icon_Ad(float x, float y, float width, float height) {
    Brevix::showIconAd(x, y, width, height);
}

void BridgeClass::MoreGame() {
    Brevix::showMoreApps();
}

float BridgeClass::scaleMyView() {
    // A banner under 21 counts as none, so 20 gives 1, while 96 in a window 768 high gives 1 - 96
    // / 768 = 0.875.
    if (Brevix::getBannerHeight() < lowest_banner) return 1;
    return 1 - static_cast<float>(Brevix::getBannerHeight()) / director().window_size().height;
}

void BridgeClass::RateGame() {
    // The name and signature must match a static method of the activity, as the compiler cannot
    // check them.
    java::call({AppActivityClassName, "Review_Popup", "()V"});
}

void BridgeClass::exitGame() {
    java::call({AppActivityClassName, "popup1", "()V"});
}

std::string BridgeClass::Show_Level_No(int level) {
    return java::call_for_text({AppActivityClassName, "Show_Level_call", "(I)Ljava/lang/String;"}, {level});
}

void BridgeClass::Screen_Name(const std::string& name) {
    java::call({AppActivityClassName, "Screen_View_Name", "(Ljava/lang/String;)V"}, {name});
}

void BridgeClass::Vibrate(int value) {
    java::call({AppActivityClassName, "vibrate", "(I)V"}, {value});
}

} // namespace cuddleton
