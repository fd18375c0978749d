# A closed red packet in one of its three faces. It stands above the native ad.
node SpecialRedpacketUIPanel stretch=0
    SpecialRedpacketUIPanel
    node Backdrop from=parts/popup_backdrop color=shade/0.8
    node SpecialRedpacketView from=parts/popup_view
        node Rays from=parts/rays pos=0,250 size=1750,1750
        node PassingRedpacketView from=parts/red_packet pos=0,250 title="通关红包" line="恭喜过关，好运连连" icon=icons/trophy
        node BuryRedpacketView from=parts/red_packet pos=0,250 title="挖到红包" line="地下藏着一份惊喜" icon=icons/chest_open
        node TimeAppearRedpacketView from=parts/red_packet pos=0,250 title="天降红包" line="歇一歇，好运自己来" icon=icons/gift
        node Trimmings pos=0,250
            node Glints from=parts/glints area=1000,1200 rate=16
            node Coins pos=-340,-440 size=230,230
                Image sprite=icons/coin_pile
            node Packets pos=340,-440 size=230,230
                Image sprite=icons/red_packet_pile
        node Buttons pos=0,250 size=760,1000
            node open from=parts/red_packet_seal pos=0,-140 label="看视频领红包"
            node open_noadv from=parts/red_packet_seal pos=0,-140 label="新人免费领取"
                edit Caption/Mark
                    Image sprite=icons/gift
            node close from=parts/close pos=-20,-20
