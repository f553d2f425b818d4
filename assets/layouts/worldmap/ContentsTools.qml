import kit

// The row under a content page: home, party and the page's own tools, with the way in on the right.
HBox {
    // A round button's caption stands out 20 past each side of it (IconButton), so that the captions of two
    // neighbours keep a gap between them only where the buttons keep 40 more.
    readonly property int captionsApart: Theme.gap + 40

    default property alias tools: box.data
    property alias startKey: start.key
    // A page whose party is edited from its own summary has no party button here.
    property alias showsFormation: formation.visible

    spacing: captionsApart

    IconButton { objectName: "homeBtn"; icon: "home"; key: "TAB.HOME" }
    IconButton { id: formation; objectName: "formationBtn"; icon: "menu/party"; key: "MAIN.FORMATION" }
    HBox { id: box; Layout.fillWidth: false; spacing: captionsApart }
    Spacer {}
    Button { id: start; objectName: "battleBtn"; key: "WORLDMAP.CHALLENGE"; primary: true }
}
