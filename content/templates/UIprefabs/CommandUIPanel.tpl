node CommandUIPanel stretch=0
    CommandUIPanel
    node Backdrop from=parts/backdrop
    node Bg from=parts/panel size=1000,1400
        node Title from=parts/title title="控制台"
    node "Scroll View" from=parts/scroll pos=0,70 size=860,1020
        edit Viewport/Content
            LineLayout vertical=true fill=true padding=24
            ContentSizeFitter height=true
            node Response
                Text text="@help" size=34 color=ink align=top-left grow=true richText=false
    node CommandLine from=parts/input hint="@help" pos=-125,-546 size=610,104
    node Send from=parts/button label="发送" pos=315,-550 size=230,124
    node Close from=parts/close anchor=center pos=465,665
