import com.sdk.brevix.BrevixQuillon;
import com.sdk.brevix.BrevixRewardedAdmob;
import java.lang.ref.WeakReference;

/** Loads the game's library as a host would, and checks both bridges from the Java side. */
public class BridgeTest {
    /** Performs the operation of that name in bridge_driver.cpp and returns its result as text. */
    static native String perform(String operation);

    static final String HIDE_ICON = "showIconAd:0,1536,0,0";

    /** The operation, what Java answers, the result, and the calls that Java sees. The frame is 2048 by 1536. */
    static final String[][] CASES = {
        {"isIconADLoaded", "YES", "1", "isIconLoaded"},
        {"isIconADLoaded", "yes", "0", "isIconLoaded"},
        {"isIconADLoaded", "YES ", "0", "isIconLoaded"},
        {"isIconADLoaded", null, "0", "isIconLoaded"},
        {"isOverlayADLoaded", "YES", "1", "isAlertLoaded"},
        {"getBannerHeight", " 90px", "90", "bannerHeight"},
        {"getBannerHeight", "-5", "-5", "bannerHeight"},
        {"getBannerHeight", "tall", "0", "bannerHeight"},
        {"getBannerHeight", "", "0", "bannerHeight"},
        {"getBannerHeight", "99999999999", "2147483647", "bannerHeight"},
        {"scaleMyView", "20", "1", "bannerHeight"},
        {"scaleMyView", "96", "0.875", "bannerHeight bannerHeight"},
        {"Show_Icon_Ad", "", "", "showIconAd:1800,592,200,200"},
        {"Hide_Icon_Ad", "", "", HIDE_ICON},
        {"Show_Admob_FullAd", "", "", "interstitialAd"},
        {"Show_Reward_Ad", "", "", "RewardVideoAD"},
        {"Show_Overlay_Ad", "", "", "ShowAlertAD"},
        {"MoreGame", "", "", "moreApps"},
        {"Hide_Banner_Ad", "", "", "hideBanner"},
        {"Show_Bottom_Banner_Ad", "", "", "rectangleBannerHide bannerAdBottom"},
        {"Show_Top_Banner_Ad", "", "", "rectangleBannerHide bannerAdTop"},
        {"LO_Show_Box_Ad", "", "", "showRectangleBanner:5 hideBanner " + HIDE_ICON},
        {"LO_Hide_Box_Ad", "", "", "rectangleBannerHide"},
        {"Hide_Banner_Box_Ad", "", "", "rectangleBannerHide hideBanner"},
        {"RateGame", "", "", "Review_Popup"},
        {"exitGame", "", "", "popup1"},
        {"Show_Level_No", "three", "three", "Show_Level_call:3"},
        {"Screen_Name", "", "", "Screen_View_Name:bath"},
        {"Vibrate", "", "", "vibrate:40"},
        {"call what is not there", "YES", "", ""},
    };

    static void expect(String what, String actual, String expected) {
        if (!actual.equals(expected)) throw new AssertionError(what + ": '" + actual + "', not '" + expected + "'");
    }

    static void expectCase(String operation, String answer, String result, String calls) {
        BrevixQuillon.calls.clear();
        BrevixQuillon.answer = answer;
        expect(operation, perform(operation), result);
        expect(operation, String.join(" ", BrevixQuillon.calls), calls);
    }

    static void rewardFromAnotherThread() throws InterruptedException {
        Thread thread = new Thread(() -> {
            BrevixRewardedAdmob.BrevixOnRewardADLoaded();
            BrevixRewardedAdmob.BrevixOnRewardAdFailedToLoad();
            BrevixRewardedAdmob.BrevixOnUserEarnedReward();
        });
        thread.start();
        thread.join();
    }

    /** Called from the native side, while a local reference that it leaked would still hold the answer. */
    static String answerIsCollectable() {
        WeakReference<String> answer = new WeakReference<>(BrevixQuillon.answer);
        BrevixQuillon.answer = null;
        System.gc();
        return answer.get() == null ? "released" : "leaked";
    }

    public static void main(String[] libraries) throws InterruptedException {
        for (String library : libraries) System.load(library);
        expect("app-init", perform("launch"), "1");
        for (String[] each : CASES) expectCase(each[0], each[1], each[2], each[3]);

        BrevixQuillon.answer = new String("90");
        expect("references", perform("ask often and collect"), "released");

        BrevixQuillon.failing = true;
        expectCase("getBannerHeight", "90", "0", "bannerHeight");
        expectCase("Hide_Banner_Box_Ad", "", "", "rectangleBannerHide hideBanner");
        BrevixQuillon.failing = false;

        rewardFromAnotherThread();
        perform("setBrevixRewardListener");
        rewardFromAnotherThread();
        perform("removeBrevixRewardListener");
        rewardFromAnotherThread();
        expect("rewards", perform("rewards heard"), "loaded failed earned");
        System.out.println("The bridges hold.");
    }
}
