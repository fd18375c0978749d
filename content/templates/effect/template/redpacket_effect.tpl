# A red packet is pulled in.
node redpacket_effect from=effect/parts/collect tint=red-light prizes=buried/red_packet;fx/coin count=14
    EffectObject
