node WechatUIPanel stretch=0
    WechatUIPanel
    node wechatView from=parts/backdrop
        node BG from=parts/frame title="绑定微信" closeName=Close size=860,820
            node Image anchor=top pos=0,-260 size=220,220
                Image sprite=icons/login
                node Text pos=0,-215 size=700,130
                    Text text="提现会转入你的微信零钱\n请先登录微信" size=42 color=ink
                node loginWechat from=parts/button label="微信登录" pos=0,-400 size=460,136
