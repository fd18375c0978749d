# The root of a standard pop-up: a backdrop that fades in and keeps taps from what lies behind, and a view that bounces
# in with the frame "Bg". Reopen the frame with `edit View/Bg` to fill it.
param viewName View
param title ""
param frameSize 920,1100
param framePos 0,0
param textName Text
param closeName CloseButton

node Popup stretch=0
    node Backdrop from=parts/popup_backdrop
    node $viewName from=parts/popup_view
        node Bg from=parts/frame title=$title textName=$textName closeName=$closeName size=$frameSize pos=$framePos
