node red_packet from=parts/buried sprite=buried/red_packet radius=56
