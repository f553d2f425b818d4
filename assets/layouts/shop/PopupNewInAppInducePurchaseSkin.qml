import kit

Dialog {
    titleKey: "INAPP.INDUCE_TITLE"

    Heading { objectName: "nameText" }
    Showcase {
        implicitHeight: 520
        Figure { objectName: "illustParent"; fit: false; zoom: 3; anchors.fill: parent }
        Figure { objectName: "mainSD"; width: 200; height: 220; anchors { right: parent.right; bottom: parent.bottom } }
    }
    Button { objectName: "shopBtn"; key: "INAPP.TO_SHOP"; primary: true }
}
