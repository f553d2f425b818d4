import kit

// The notices, and the one tapped in full.
Dialog {
    titleKey: "EVENT.NOTICE_TITLE"
    frameHeight: 1080

    List {
        objectName: "scroll"
        mixed: true
        Layout.fillHeight: true
        visible: !body.visible
        emptyKey: "EVENT.NOTICE_EMPTY"
    }

    overlay: Card {
        id: body
        objectName: "bodyObj"
        anchors { fill: parent; margins: 40 }

        SlotBannerSmall { objectName: "mainSmallBanner" }
        SlotBannerBig { objectName: "mainBigBanner" }
        Scroll {
            Layout.fillHeight: true
            Body { objectName: "contentText"; align: Qt.AlignLeft }
        }
        HBox {
            Button { objectName: "closeContentBtn"; key: "EVENT.NOTICE_BACK" }
            Button { objectName: "communityBtn"; key: "EVENT.NOTICE_LINK"; primary: true }
        }
    }
}
