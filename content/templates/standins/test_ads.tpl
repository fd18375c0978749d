# What the desktop shows in place of advertisements, in cool greys so that nobody takes it for the game. It lies above
# the hints, since a dialog has a native ad too. Only the full-screen ad takes taps.
node TestAds stretch=0
    Canvas sortingOrder=30000

    # The code places these two; the card of each is what must not cover a button.
    node Banner anchor=bottom-left pivot=bottom-left size=1080,168 active=false
        CanvasGroup
        node Card stretch=0
            Image color=iron-dark
            node Icon anchor=left pos=110,0 size=104,104
                Image sprite=icons/star
            node Text stretch=190,10,270,10
                Text text="这里是横幅广告的位置" size=40 color=steel-light align=left
            node Mark from=standins/mark anchor=right pos=-140,0

    node Native anchor=bottom-left pivot=bottom-left size=1080,620 active=false
        CanvasGroup
        node Card stretch=40,170,40,0
            Image sprite=ui/round color=iron-dark
            node Picture anchor=left pos=190,0 size=300,300
                Image sprite=ui/round color=iron
                node Icon size=190,190
                    Image sprite=icons/star
            node Mark from=standins/mark anchor=left pos=485,110
            node Title anchor=left pivot=left pos=390,10 size=490,70
                Text text="这里是原生广告的位置" size=44 bold=true color=steel-light align=left
            node Note anchor=left pivot=left pos=390,-80 size=530,100
                Text text="不是真实的广告，会随窗口一起关闭" size=32 color=steel align=top-left

    node FullScreen stretch=0 active=false
        Image color=iron-dark raycastTarget=true
        node Mark from=standins/mark pos=0,520 scale=1.4
        node Picture pos=0,170 size=840,500
            Image sprite=ui/round color=iron
            node Icon size=260,260
                Image sprite=icons/video
        node Title pos=0,-180 size=900,90
            Text text="激励视频" font=title size=72 color=steel-light
        node Note pos=0,-280 size=900,60
            Text text="不是真实的广告，马上会自动关闭" size=38 color=steel
        node Progress from=parts/progress pos=0,-400 size=840,52 fill=ui/bar_fill_blue
