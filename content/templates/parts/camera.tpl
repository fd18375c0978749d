node UICamera tag=GuiCamera
    Camera
