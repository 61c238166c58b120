// The bridge to the advertising SDK on the Java side. Where there is no Java side, nothing is shown or loaded.
#pragma once

#include <atomic>

namespace cuddleton {

/// The codes mean something only to the SDK.
enum class rectangleBannerPostion { between_levels = 4, box = 5 };

/// Called on whatever thread the Java side chooses.
class BrevixRewardListener {
public:
    virtual void onRewardAdLoaded() = 0;
    virtual void onRewardAdFailedToLoad() = 0;
    virtual void onUserEarnedReward() = 0;

protected:
    ~BrevixRewardListener() = default;
};

/// Not owned.
extern std::atomic<BrevixRewardListener*> brevixRewardListener;

class Brevix {
public:
    Brevix() = delete;

    static bool isIconADLoaded();
    static void ShowOverlayAD();
    static bool isOverlayADLoaded();
    static void showMoreApps();
    static void showRewardAds();
    static void showBannerAdsTop();
    /// In pixels; 0 while no banner is shown.
    static int getBannerHeight();
    static void showBannerAdsBottom();
    static void hideBannerAds();
    static void showInterstitialAds();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();
    /// In window points; (x, y) is the icon's centre.
    static void showIconAd(float x, float y, float width, float height);
    static void hideIconAd();
    static void setBrevixRewardListener(BrevixRewardListener* listener);
    static void removeBrevixRewardListener();
};

} // namespace cuddleton
