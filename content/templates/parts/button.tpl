# The green button of the main action; the other colours build on it. Keep it 110 to 160 high.
param label ""
param textName Text
param fontSize 54
param sprite ui/button_green
param outline green-dark

node Button size=380,136
    Image sprite=$sprite
    Button
    UIPlayAudio
    node $textName stretch=28,12,28,28
        Text text=$label font=title size=$fontSize wrap=false outline=4 outlineColor=$outline shadow=2
