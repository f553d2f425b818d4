import kit

// The emblem editor: the emblem as chosen, then the frames or the pictures to choose from.
VBox {
    Layout.fillWidth: true

    Item {
        objectName: "frameParent"
        implicitHeight: 180
        implicitWidth: 180
        Layout.alignment: Qt.AlignHCenter
    }
    ToggleGroup {
        Tab { objectName: "frameToggle"; key: "GUILD.EMBLEM_FRAME" }
        Tab { objectName: "thumbnailToggle"; key: "GUILD.EMBLEM_PICTURE" }
    }
    List {
        objectName: "scroll"
        columns: 4
        implicitHeight: 300
        Layout.fillWidth: true
        slot: SlotGuildEmblemList {}
    }
}
