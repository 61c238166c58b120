package com.sdk.brevix;

/** The SDK's side of the three reward entries. */
public class BrevixRewardedAdmob {
    public static native void BrevixOnRewardADLoaded();
    public static native void BrevixOnRewardAdFailedToLoad();
    public static native void BrevixOnUserEarnedReward();
}
