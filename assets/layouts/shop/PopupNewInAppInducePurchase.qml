import kit

// Look 0 is the layout of an offer with a downloaded banner; look 1 the other, with a banner or an icon and titles.
Dialog {
    titleKey: "INAPP.INDUCE_TITLE"

    Looks {
        objectName: "layouts"
        Layout.fillWidth: true

        VBox {
            Layout.fillWidth: true
            Group {
                implicitHeight: 300
                Layout.fillWidth: true

                Icon { objectName: "mainImgLoadingObj1"; name: "cloud"; size: 96; color: Theme.sky; anchors.centerIn: parent }
                Icon { objectName: "bannerImage1"; anchors.fill: parent; fit: Picture.Cover; radius: 20 }
                IconButton { objectName: "illustBtn1"; icon: "search"; size: 64; anchors { right: parent.right; top: parent.top; margins: Theme.tight } }
                HBox {
                    objectName: "periodObj1"
                    anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
                    width: parent.width - 2 * Theme.gap
                    Icon { name: "clock"; size: 30 }
                    Outlined { objectName: "periodText1"; size: Theme.smallSize; align: Qt.AlignLeft }
                }
            }
            HBox {
                objectName: "infoObj1"
                Layout.fillWidth: false
                Icon { name: "gift"; size: 34 }
                Label { objectName: "countText1"; hug: true }
            }
            HBox {
                Button { objectName: "shopBtn1"; key: "INAPP.TO_SHOP" }
                CostButton {
                    objectName: "buyBtn1"
                    key: "COMMON.PURCHASE"
                    Icon { objectName: "imgRedDia1"; size: 30; x: 20; y: parent.height - 48 }
                }
            }
        }
        VBox {
            Layout.fillWidth: true
            Group {
                implicitHeight: 300
                Layout.fillWidth: true

                Item {
                    objectName: "banner1Obj2"
                    anchors.fill: parent
                    Icon { objectName: "mainImgLoadingObj2"; name: "cloud"; size: 96; color: Theme.sky; anchors.centerIn: parent }
                    Icon { objectName: "bannerImage2"; anchors.fill: parent; fit: Picture.Cover; radius: 20 }
                }
                Looks {
                    objectName: "banner2Obj2"
                    anchors.fill: parent
                    Item {
                        objectName: "backgroundImageSetting2"
                        property int look: 0
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        SimpleGradient { anchors.fill: parent; color1: [Theme.violet, Theme.sky, Theme.amber][parent.look]; color2: Theme.night; angle: 90 }
                        Icon { objectName: "iconImage2"; size: 150; anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.gap } }
                        Column {
                            anchors { left: parent.left; top: parent.top; margins: Theme.gap }
                            width: parent.width / 2
                            Outlined { objectName: "title1Text2"; align: Qt.AlignLeft; width: parent.width }
                            Outlined { objectName: "title2Text2"; visible: false }
                            Outlined { objectName: "title3Text2"; visible: false }
                            Caption { objectName: "descText2"; width: parent.width; color: Theme.cream }
                        }
                    }
                }
                HBox {
                    objectName: "periodObj2"
                    anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
                    width: parent.width - 2 * Theme.gap
                    Icon { name: "clock"; size: 30 }
                    Outlined { objectName: "periodText2"; size: Theme.smallSize; align: Qt.AlignLeft }
                }
            }
            HBox {
                objectName: "infoObj2"
                Layout.fillWidth: false
                Icon { name: "gift"; size: 34 }
                Label { objectName: "countText2"; hug: true }
            }
            HBox {
                Button { objectName: "shopBtn2"; key: "INAPP.TO_SHOP" }
                CostButton {
                    objectName: "buyBtn2"
                    key: "COMMON.PURCHASE"
                    Icon { objectName: "imgRedDia2"; size: 30; x: 20; y: parent.height - 48 }
                }
            }
        }
    }
    HBox {
        objectName: "bubbleObj"
        Figure { objectName: "bubbleFigure"; implicitWidth: 120; implicitHeight: 140 }
        Card { Layout.fillWidth: true; Body { objectName: "bubbleText" } }
    }
}
