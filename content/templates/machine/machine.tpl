# The drilling machine. It fills the canvas, so that its button takes a tap anywhere on the play field.
# Sorting orders of the play: terrain up to 0, the shaft's end 100, items 300, the machine 400, the missile 500,
# effects 600, the energy bar 700. Screens start at 1000.
node Machine stretch=0
    Canvas sortingOrder=400
    MachineController
    node Button stretch=0
        Button sinks=false greys=false
    # Under the depth, placed from the top like the HUD around it, while the machine keeps to the centre.
    node Power anchor=top pos=0,-280 size=380,52
        Canvas sortingOrder=700
        MachinePowerController
        node Slider from=parts/progress size=380,52
            edit Text active=false
        node Icon anchor=left pos=-8,2 size=76,76
            Image sprite=icons/energy
        node Text stretch=30,2,10,2
            Text text="剩余电量100%" font=title size=32 wrap=false outline=3
    node Decorations
        node collimator active=false
            Image sprite=machine/reticle
    # Its origin is the rope's pivot: the design point 0,-800.
    node MachineSkin_1 pos=0,160
        MachineSkin
        node ShaftEnd pos=0,180 pivot=top
            Image sprite=strata/shaft_end sortingOrder=100
        node Rope pivot=top size=16,60
            Image sprite=machine/rope
            RopeController
            # Shows where the rope at rest points, under the items. The rope hides it while it is out.
            node Sight anchor=top pivot=top pos=0,-185 size=12,420
                Image sprite=machine/aim_line type=simple color=white/0.8 sortingOrder=200
            node Hook anchor=top pos=0,-60 layer=machinecollider
                HookRayController
                KinematicBody
                # As wide as the aim's cast (normal_config 19), so that it touches what the cast has priced.
                CircleCollider radius=30 offset=0,-65
                node gouzi_left pos=-16,-46 pivot=0.75,0.837
                    Image sprite=machine/claw_left
                node gouzi_right pos=16,-46 pivot=0.25,0.837
                    Image sprite=machine/claw_right
                node Hub pos=0,-26
                    Image sprite=machine/hook_hub
                node checkpoint pos=0,-82
        node Body
            SkeletonGraphic skeleton=machine skin=normal animation=idle
            MachineSkeletonController
        # Clears the shaft of items, well above anything that hangs from the hook.
        node MachineCollider layer=machinecollider
            MachineCollider
            BoxCollider size=440,260 offset=0,310
            node missle_left pos=-205,440
            node missle_right pos=205,440
        node piaozi pos=0,300
