import kit

// The row under a content page: home, party and the page's own tools, with the way in on the right.
HBox {
    default property alias tools: box.data
    property alias startKey: start.key

    IconButton { objectName: "homeBtn"; icon: "home"; key: "TAB.HOME" }
    IconButton { objectName: "formationBtn"; icon: "menu/party"; key: "MAIN.FORMATION" }
    HBox { id: box; Layout.fillWidth: false }
    Spacer {}
    Button { id: start; objectName: "battleBtn"; key: "WORLDMAP.CHALLENGE"; primary: true }
}
