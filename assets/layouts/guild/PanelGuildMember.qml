import kit

// The guild's members, and for its master and deputies the requests to join.
VBox {
    ToggleGroup {
        Tab { id: memberTab; objectName: "memberToggle"; key: "GUILD.MEMBER_TAB"; icon: "icon/people" }
        Item { objectName: "lineObj"; implicitWidth: 0; implicitHeight: 0 }
        Tab {
            objectName: "requestToggle"
            key: "GUILD.APPLICATION_TAB"
            icon: "icon/mail"
            RedDot { objectName: "newRequestObj" }
        }
    }
    Group {
        Layout.fillWidth: true
        Layout.fillHeight: true

        VBox {
            anchors.fill: parent
            visible: memberTab.isOn

            HBox {
                Label { objectName: "curMemberText"; align: Qt.AlignLeft }
                IconButton { objectName: "applicationBtn"; icon: "icon/mail"; color: Theme.dusk }
                IconButton { objectName: "sortBtn"; icon: "sort"; color: Theme.dusk }
                Label { objectName: "sortText"; hug: true }
                Caption { key: "GUILD.ASCENDING"; hug: true }
                Switch { objectName: "sortToggle" }
            }
            List { objectName: "memberScroll"; Layout.fillHeight: true; spacing: Theme.tight; slot: SlotGuildMemberList {} }
            SmallButton { objectName: "breakBtn"; key: "GUILD.BREAK"; color: Theme.red; Layout.alignment: Qt.AlignRight }
        }
        Item {
            anchors.fill: parent
            visible: !memberTab.isOn

            List { objectName: "requestScroll"; anchors.fill: parent; spacing: Theme.tight; slot: SlotGuildApplicationList {} }
            Body { objectName: "noneTextObj"; key: "GUILD.NO_APPLICATION"; anchors.centerIn: parent; width: parent.width }
        }
    }
}
