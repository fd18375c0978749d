# A panel with its title and its close button.
param title ""
param textName Text
param closeName CloseButton

node Bg from=parts/panel
    node Title from=parts/title title=$title textName=$textName
    node $closeName from=parts/close
