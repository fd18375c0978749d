node gold_small from=parts/buried sprite=buried/gold_small radius=36
