# The common dialog. It sits above the middle, clear of its native ad.
node Dialog from=parts/popup_backdrop
    node CongratulationView from=parts/popup_view
        node Bg from=parts/notice title="提示" pos=0,130
            node CloseButton from=parts/close
            node Buttons anchor=bottom pos=0,136 size=760,136
                node CancelButton from=parts/button_grey label="取消" pos=-196,0 size=350,136
                node OkButton1 from=parts/button label="确定" pos=196,0 size=350,136
                node OkButton2 from=parts/button label="确定" size=420,136 active=false
