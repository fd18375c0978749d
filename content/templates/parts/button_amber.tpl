# The amber button of a reward.
param label ""
param textName Text
param fontSize 54

node Button from=parts/button label=$label textName=$textName fontSize=$fontSize sprite=ui/button_amber outline=amber-dark
