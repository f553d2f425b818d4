import kit

Dialog {
    HBox {
        Icon {
            objectName: "attributeTypeSetting"
            property int look: 0
            name: "base_point/icon_attribute_" + look
            size: 48
        }
        VBox {
            spacing: 0
            Heading { objectName: "nameText"; align: Qt.AlignLeft }
            Label { objectName: "jobText"; align: Qt.AlignLeft; size: Theme.smallSize }
        }
    }
    Showcase {
        implicitHeight: 640
        Icon { objectName: "loadingObj"; name: "cloud"; size: 96; color: Theme.sky; anchors.centerIn: parent }
        Figure { objectName: "illustParent"; fit: false; zoom: 3.6; anchors.fill: parent }
        Figure { objectName: "mainSD"; width: 200; height: 220; anchors { right: parent.right; bottom: parent.bottom } }
    }
}
