node emerald from=parts/buried sprite=buried/emerald radius=42 glints=true
