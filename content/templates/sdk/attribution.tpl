# The attribution SDK sends its messages to this object, by name.
node AttributionObject
    AttributionObjectScript
