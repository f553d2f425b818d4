import kit

Page {
    titleKey: "KNIGHT.TITLE"

    HeroStage {}
    Parchment {
        implicitHeight: panel.implicitHeight

        VBox {
            id: panel

            objectName: "levelPanel"
            anchors.fill: parent

            HBox {
                Heading { objectName: "levelText"; align: Qt.AlignLeft; size: Theme.titleSize }
                Label { key: "KNIGHT.AWAKEN_PREVIEW"; hug: true }
                Switch { objectName: "awakenToggle" }
                IconButton { objectName: "infoBtn"; icon: "icon/chart" }
            }
            MainStats {}
            HeroOutfit {}
        }
    }
}
