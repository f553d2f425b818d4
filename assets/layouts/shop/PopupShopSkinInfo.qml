import kit

Dialog {
    Heading { objectName: "nameText" }
    Showcase {
        implicitHeight: 380
        Icon { objectName: "mainSDLoadingObj"; name: "cloud"; size: 96; color: Theme.sky; anchors.centerIn: parent }
        Figure { objectName: "mainSD"; width: 300; height: 340; anchors.centerIn: parent }
    }
    Body { objectName: "descText" }
}
