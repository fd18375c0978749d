# One prize and its chance, under the lottery's board.
node DrwaProItem size=294,58
    Image sprite=ui/round color=cream-dark/0.55
    DrwaProItem
    node CashNum stretch=16,0,84,0
        Text size=30 color=ink align=left wrap=false
    node ProText stretch=210,0,16,0
        Text size=30 color=red-dark bold=true align=right wrap=false
