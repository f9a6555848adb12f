#pragma once

// The platform bridge to the host: fire-and-forget requests; a missing host method does nothing.
class demoClass {
public:
    demoClass() = delete;
    static void ZemPromotion_ShowMoreButton();
    static void ZemPromotion_HideMoreButton();
    // true: "mainScreenTrue", false: "mainScreenFalse".
    static void ZemPromotion_ShowHomeScreenPopup(bool show);
    static void ShowFullScreenAd();
    // Asks for the share sheet with the file name "Image_Save.png".
    static void Open_Share_Sheet();
    // The banner squeeze of the running scene by ScalePixels.
    static void ScaleMyView_Global();
};
