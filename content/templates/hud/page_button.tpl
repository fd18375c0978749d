# A button of the HUD that leads to another screen. Its dot shows when there is something to collect.
param label ""
param icon icons/tasks
param dotName RedDot

node PageButton from=parts/button_round label=$label icon=$icon size=144,144
    edit Icon size=108,108
    edit Text size=170,44
        Text size=32
    node $dotName from=parts/red_dot active=false
        Badge
