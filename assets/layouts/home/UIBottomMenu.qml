import kit

Item {
    id: menu

    // The tab that is open.
    property int look: 0

    component MenuTab: Tappable {
        id: tab

        property alias icon: icon.name
        property alias key: label.key
        property bool selected: false
        // A tab that is not available but opens all the same is greyed without a lock.
        property bool lockable: true

        implicitWidth: 90
        sound: "Tab"
        Layout.fillWidth: true
        Layout.fillHeight: true

        Face { visible: tab.selected; color: Theme.sky; rim: Theme.gold; rimWidth: Theme.line }
        Icon { id: icon; size: tab.selected ? 66 : 58; grey: !tab.available; anchors { centerIn: parent; verticalCenterOffset: -16 } }
        Icon { name: "lock"; size: 30; x: 6; y: 4; visible: tab.lockable && !tab.available }
        Outlined {
            id: label
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 9 }
            size: Theme.smallSize
            color: tab.selected ? Theme.cream : Theme.mist
        }
    }

    anchors.fill: parent

    Trim {
        y: menu.height - Theme.menuHeight
        height: Theme.menuHeight + 40
        radius: Theme.radius
        color: Theme.abyss
        rimWidth: Theme.line
    }
    HBox {
        anchors { fill: parent; margins: Theme.tight; topMargin: menu.height - Theme.menuHeight + 10; bottomMargin: 4 }
        spacing: 2

        MenuTab { objectName: "homeBtn"; icon: "menu/home"; key: "TAB.HOME"; selected: menu.look === 0 }
        MenuTab { objectName: "enchantBtn"; icon: "menu/enchant"; key: "TAB.ENCHANT"; selected: menu.look === 1 }
        MenuTab { objectName: "engineBtn"; icon: "menu/engine"; key: "TAB.ENGINE"; selected: menu.look === 2 }
        MenuTab { objectName: "knightBtn"; icon: "menu/heroes"; key: "TAB.KNIGHTS"; selected: menu.look === 3 }
        MenuTab { objectName: "velkorBtn"; icon: "menu/vessel"; key: "TAB.VELKOR"; selected: menu.look === 4 }
        MenuTab { objectName: "recruitBtn"; icon: "menu/recruit"; key: "MAIN.RECRUIT" }
        MenuTab { objectName: "inappBtn"; icon: "menu/shop"; key: "TAB.SHOP"; lockable: false }
    }
}
