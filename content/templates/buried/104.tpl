node gold_bar from=parts/buried sprite=buried/gold_bar radius=58 glints=true
