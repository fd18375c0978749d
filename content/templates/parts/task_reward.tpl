# One of a task's rewards, hidden until it is filled. Of two, only one is paid: the second says so in the gap before it.
param iconName Icon_1
param textName amount_1
param isSecond false
param orColor ink-soft

node Reward from=parts/slot iconName=$iconName textName=$textName size=112,112 active=false
    edit $iconName stretch=16,12,16,20
    edit $textName pos=0,34 size=-12,46
        Text size=38
    node Or anchor=left pos=-19,0 size=38,44 active=$isSecond
        Text text="或" size=34 color=$orColor bold=true wrap=false
