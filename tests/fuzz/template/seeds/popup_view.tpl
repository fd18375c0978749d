# Bounces in and out with its screen, and with it whatever it holds.
node View stretch=0
    CanvasGroup
    UIAnimShakeAction
