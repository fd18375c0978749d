# Dims what lies behind a pop-up, and keeps taps from it.
param color shade/0.72

node Backdrop stretch=0
    Image color=$color raycastTarget=true
