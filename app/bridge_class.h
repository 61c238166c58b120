// One-line access to the advertisements and to the Android activity, for hosts that want it. No scene uses it.
#pragma once

#include <string>

namespace cuddleton {

class BridgeClass {
public:
    BridgeClass() = delete;

    static void Show_Admob_FullAd();
    static void Show_Reward_Ad();
    static void Hide_Banner_Ad();
    static void Show_Bottom_Banner_Ad();
    static void Show_Top_Banner_Ad();
    static void Show_Box_Ad();
    static void LO_Show_Box_Ad();
    static void Hide_Icon_Ad();
    static void Hide_Box_Ad();
    static void LO_Hide_Box_Ad();
    static void Hide_Banner_Box_Ad();
    static void Show_Overlay_Ad();
    static void Show_Icon_Ad(float x, float y, float width, float height);
    static void MoreGame();
    /// The share of the window's height that the banner leaves free.
    static float scaleMyView();

    static void RateGame();
    static void exitGame();
    static std::string Show_Level_No(int level);
    static void Screen_Name(const std::string& name);
    static void Vibrate(int value);
};

} // namespace cuddleton
