# A sunlit well for a prize, which follows it in the tree.
node Well anchor=top size=740,400
    Image sprite=ui/inset
    node Light stretch=12
        Mask
        node Glow size=900,620
            Image sprite=ui/glow
        node Rays size=1000,1000
            Image sprite=ui/rays
            RotateZAction Speed=16 AutoRun=true
