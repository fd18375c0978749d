# The grey button that declines, or that shows that there is nothing to do.
param label ""
param textName Text
param fontSize 54

node Button from=parts/button label=$label textName=$textName fontSize=$fontSize sprite=ui/button_grey outline=steel-dark
