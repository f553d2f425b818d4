import kit

Item {
    id: menu

    // The tab that is open.
    property int look: 0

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
