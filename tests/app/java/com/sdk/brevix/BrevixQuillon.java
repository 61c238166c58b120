package com.sdk.brevix;

import java.util.ArrayList;
import java.util.List;

/** Stands in for the advertising SDK: it writes down its calls and answers as it is told. */
public class BrevixQuillon {
    public static final List<String> calls = new ArrayList<>();
    public static String answer;
    public static boolean failing;

    public static String record(String call) {
        calls.add(call);
        if (failing) throw new IllegalStateException(call);
        return answer;
    }

    public static String isIconLoaded() { return record("isIconLoaded"); }
    public static String isAlertLoaded() { return record("isAlertLoaded"); }
    public static String bannerHeight() { return record("bannerHeight"); }
    public static void ShowAlertAD() { record("ShowAlertAD"); }
    public static void moreApps() { record("moreApps"); }
    public static void RewardVideoAD() { record("RewardVideoAD"); }
    public static void bannerAdTop() { record("bannerAdTop"); }
    public static void bannerAdBottom() { record("bannerAdBottom"); }
    public static void hideBanner() { record("hideBanner"); }
    public static void interstitialAd() { record("interstitialAd"); }
    public static void showRectangleBanner(int position) { record("showRectangleBanner:" + position); }
    public static void rectangleBannerHide() { record("rectangleBannerHide"); }

    public static void showIconAd(int left, int top, int width, int height) {
        record("showIconAd:" + left + "," + top + "," + width + "," + height);
    }
}
