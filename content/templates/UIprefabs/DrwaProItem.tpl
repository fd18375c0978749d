# One prize and its chance, under the lottery's board.
node DrwaProItem size=294,58
    Image sprite=ui/round color=cream-dark/0.55
    DrwaProItem
    node CashNum stretch=14,0,74,0
        Text size=34 color=ink align=left wrap=false
    node ProText stretch=206,0,12,0
        Text size=34 color=red-dark bold=true align=right wrap=false
