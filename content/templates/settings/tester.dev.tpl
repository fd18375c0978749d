# What a development build adds to the settings screen.
node SettingsView
    node GM from=parts/button_grey label=GM fontSize=44 pos=-400,790 size=170,110
    node GMview from=parts/backdrop active=false
        node bg from=parts/panel pos=0,230 size=920,1080
            node Title from=parts/title title="测试工具"
            node gmForword from=parts/button label="下一关" fontSize=46 pos=-200,340
            node gmDelUser from=parts/button_red label="删除用户" fontSize=46 pos=200,340
            node gmAddGold1W from=parts/button_amber label="金币 +1万" fontSize=46 pos=-200,180
            node gmAddGold10W from=parts/button_amber label="金币 +10万" fontSize=46 pos=200,180
            node gmGoto16 from=parts/button_blue label="跳到 +16" fontSize=46 pos=-200,20
            node gmGoto31 from=parts/button_blue label="跳到 +31" fontSize=46 pos=200,20
            node gmGoto51 from=parts/button_blue label="跳到 +51" fontSize=46 pos=-200,-140
            node gmGoto76 from=parts/button_blue label="跳到 +76" fontSize=46 pos=200,-140
            node "Text (1)" pos=0,-340
                node gmInputLevel from=parts/input hint="从第一关起的关数" pos=-150,4 size=470,104
                node gmGoTo from=parts/button label="跳转" fontSize=46 pos=250,0 size=280,130
        node gmclose from=parts/close anchor=center pos=425,735
