node gold_large from=parts/buried sprite=buried/gold_large radius=104 glints=true
