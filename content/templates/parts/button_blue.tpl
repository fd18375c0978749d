# The blue button of a second choice.
param label ""
param textName Text
param fontSize 54

node Button from=parts/button label=$label textName=$textName fontSize=$fontSize sprite=ui/button_blue outline=blue-dark
