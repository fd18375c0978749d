# The seven-day track.
node SuperminerUIPanel from=parts/popup viewName=SuperminerView title="超级矿工" frameSize=1000,1660 framePos=0,-20
    SuperminerUIPanel
    edit SuperminerView/Bg
        node Titleimage anchor=top pivot=top pos=0,-112 size=880,550
            Image sprite=ui/banner_red
            node Caption anchor=top-left pivot=left pos=44,-76 size=380,60
                Text text="七日特训领红包" font=title size=50 color=gold-light align=left wrap=false outline=4 \
                    outlineColor=red-dark
            node Train anchor=top-right pivot=right pos=-38,-76 size=370,68
                Image sprite=ui/pill
                node Icon anchor=left pos=16,2 size=92,92
                    Image sprite=icons/training_points
                node Trainpoint stretch=66,4,20,4
                    Text font=title size=36 wrap=false
            node Left from=parts/superminer_milestone pos=-276,-48
            node Middle from=parts/superminer_milestone pos=0,-48
            node Right from=parts/superminer_milestone pos=276,-48
        node "Scroll View" from=parts/scroll contentName=Grid contentPath=Viewport/Grid stretch=60,798,60,82
            InfiniteScrollView fixedCount=6
            edit Viewport/Grid
                GridLayout cell=840,176 spacing=0,8 columns=1 padding=10
        node StageGrid anchor=top pivot=bottom pos=0,-804 size=852,112
            LineLayout spacing=2 align=0.5,0.5
            node Day1 from=parts/superminer_day label="第1天"
            node Day2 from=parts/superminer_day label="第2天"
            node Day3 from=parts/superminer_day label="第3天"
            node Day4 from=parts/superminer_day label="第4天"
            node Day5 from=parts/superminer_day label="第5天"
            node Day6 from=parts/superminer_day label="第6天"
            node Day7 from=parts/superminer_day label="第7天"
