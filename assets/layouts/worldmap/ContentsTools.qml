import kit

// The row under a content page: home, party and the page's own tools, with the way in on the right.
HBox {
    default property alias tools: box.data
    property alias startKey: start.key
    // A page whose party is edited from its own summary has no party button here.
    property alias showsFormation: formation.visible

    IconButton { objectName: "homeBtn"; icon: "home"; key: "TAB.HOME" }
    IconButton { id: formation; objectName: "formationBtn"; icon: "menu/party"; key: "MAIN.FORMATION" }
    HBox { id: box; Layout.fillWidth: false }
    Spacer {}
    Button { id: start; objectName: "battleBtn"; key: "WORLDMAP.CHALLENGE"; primary: true }
}
