# A button with an icon before its label: by default the amber one that plays a video.
param label ""
param textName Text
param fontSize 54
param icon icons/video
param sprite ui/button_amber
param outline amber-dark

node Button from=parts/button label=$label textName=$textName fontSize=$fontSize sprite=$sprite outline=$outline \
        size=460,136
    edit $textName stretch=112,12,32,28
    node Icon anchor=left pos=76,7 size=76,76
        Image sprite=$icon preserveAspect=true
