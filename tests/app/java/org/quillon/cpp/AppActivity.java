package org.quillon.cpp;

import static com.sdk.brevix.BrevixQuillon.record;

/** Stands in for the Android activity. */
public class AppActivity {
    public static void Review_Popup() { record("Review_Popup"); }
    public static void popup1() { record("popup1"); }
    public static String Show_Level_call(int level) { return record("Show_Level_call:" + level); }
    public static void Screen_View_Name(String name) { record("Screen_View_Name:" + name); }
    public static void vibrate(int value) { record("vibrate:" + value); }
}
