import kit

// Founding a guild in two steps: what it is, then how its emblem looks.
Page {
    titleKey: "GUILD.CREATE"
    header: HBox {
        Layout.fillWidth: false

        Currency { objectName: "playerCashText"; implicitWidth: 190 }
    }

    Group {
        Layout.fillWidth: true
        Layout.fillHeight: true

        VBox {
            objectName: "infoObj"
            anchors.fill: parent

            Body { key: "GUILD.CREATE_DESC" }
            SlotGuildInfo { objectName: "slotGuildInfo" }
            Spacer {}
        }
        VBox {
            objectName: "emblemObj"
            anchors.fill: parent

            Body { key: "GUILD.EMBLEM_DESC" }
            SlotGuildEmblem { objectName: "slotGuildEmblem" }
            Spacer {}
        }
    }
    HBox {
        Button { objectName: "exitBtn"; key: "COMMON.CANCEL"; color: Theme.dusk }
        Button { objectName: "nextBtn"; key: "GUILD.NEXT"; primary: true }
        Button { objectName: "prevBtn"; key: "GUILD.PREV"; color: Theme.dusk }
        CostButton { objectName: "createBtn"; key: "GUILD.CREATE"; primary: true }
    }
}
