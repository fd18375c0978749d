# A backdrop that fades in and out with its screen.
param color shade/0.72

node Backdrop from=parts/backdrop color=$color
    UIAnimFadeAction
