# A recessed list that scrolls up and down. Give its content a layout and a `ContentSizeFitter height=true`.
# A content of another name needs both of these.
param contentName Content
param contentPath Viewport/Content

node "Scroll View" size=800,700
    Image sprite=ui/inset
    ScrollRect content=$contentPath
    node Viewport stretch=10
        Mask
        node $contentName anchor=0,1,1,1 pivot=top-left
