# The achievements. "Row" is the template of the list's rows.
node AchievementUIPanel from=parts/popup viewName=View title="成就" frameSize=1000,1430
    AchievementUIPanel scrollView=View/Bg/List layoutGroup=View/Bg/List/Viewport/Content \
        template=View/Bg/List/Viewport/Content/Row closeButton=View/Bg/CloseButton
    edit View/Bg
        node List from=parts/scroll stretch=60,120,60,90
            InfiniteScrollView fixedCount=8
            edit Viewport/Content
                GridLayout cell=840,190 spacing=0,8 columns=1 padding=10
                node Row size=840,190 active=false
                    Image sprite=ui/card
                    AchieveItemView
                    node Badge from=parts/slot pos=-324,3 size=140,140
                    node Name pivot=left pos=-232,38 size=400,56
                        Text size=40 color=ink bold=true align=left wrap=false
                    node Progress from=parts/progress fill=ui/bar_fill_gold pos=-34,-28 size=400,52
                    node State pos=294,2 size=204,112
                        node Doing stretch=0
                            Text text="进行中" font=title size=42 color=ink-soft wrap=false
                        node Claim from=parts/button label="点亮" fontSize=44 stretch=0 active=false
                        node Claimed size=150,150 active=false
                            Image sprite=ui/stamp
                            node Text stretch=14 angle=14
                                Text text="已达成" font=title size=36 color=red wrap=false
