# The label that every test ad carries.
node Mark size=190,60
    Image sprite=ui/round color=gold
    node Text stretch=8,0,8,0
        Text text="测试广告" size=34 bold=true color=iron-dark wrap=false
