# One icon of a flying reward. It swells to one and a half times this size before it flies.
node reward size=108,108
    Image sprite=icons/coin preserveAspect=true
