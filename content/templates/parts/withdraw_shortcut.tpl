# A balance against its next withdrawal, with the button that leads there. The reward screen names the children.
param icon icons/coin
param titleName Title
param numName Num
param buttonName Button
param textName Text
param dotName Dot

node Shortcut size=860,144
    Image sprite=ui/card_gold raycastTarget=true
    node Icon anchor=left pos=84,4 size=104,104
        Image sprite=$icon preserveAspect=true
    node $titleName anchor=left pivot=left pos=156,28 size=380,52
        Text font=title size=42 color=red-dark align=left wrap=false
    node $numName anchor=left pivot=left pos=156,-22 size=380,46
        Text size=34 color=ink align=left wrap=false
    node $buttonName from=parts/button_red textName=$textName fontSize=44 anchor=right pos=-160,2 size=270,110
        node $dotName from=parts/red_dot pos=-12,-14 size=44,44
