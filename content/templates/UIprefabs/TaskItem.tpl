# A row of TaskUIPanel. The code shows one of its four buttons.
node TaskItem size=840,176
    Image sprite=ui/card
    TaskItem
    node Titlereward pos=44,4 size=262,112
        LineLayout spacing=38 align=0.5,0.5
        node explain pivot=left pos=-434,32 size=292,56
            IgnoreLayout
            Text size=36 color=ink bold=true align=left wrap=false
        node Reward_11 from=parts/task_reward
        node Reward_21 from=parts/task_reward iconName=Icon_2 textName=amount_2 isSecond=true
    node Progress from=parts/progress pos=-250,-28 size=284,52
    node progressText pos=-250,-28 size=260,52
        Text font=title size=38 wrap=false outline=4 outlineColor=outline
    node btn_reward pos=294,2 size=204,112
        node state_doing from=parts/button_blue label="前往" fontSize=44 stretch=0
        node state_getreward from=parts/button label="领取" fontSize=44 stretch=0 active=false
        node state_doingadv from=parts/button_amber label="观看" fontSize=44 stretch=0 active=false
            edit Text stretch=82,12,22,28
            node Image anchor=left pos=54,7 size=56,56
                Image sprite=icons/video preserveAspect=true
        node state_complete from=parts/button_grey label="已领取" fontSize=42 stretch=0 active=false
