# The red button of danger and of red packets.
param label ""
param textName Text
param fontSize 54

node Button from=parts/button label=$label textName=$textName fontSize=$fontSize sprite=ui/button_red outline=red-dark
