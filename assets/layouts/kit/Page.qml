import kit

// A whole screen under the night sky, which stacks its content. Its bar, the "pageTitle", holds a "closeBtn", a
// "titleText" and whatever is put into `header`; free items go in `overlay`, above the content, or in `underlay`, between it and the backdrop.
Rectangle {
    id: page

    default property alias items: box.data
    property alias header: extras.data
    property alias overlay: cover.data
    property alias underlay: under.data
    property alias titleKey: title.key
    property alias title: title.text
    property alias backdrop: backdrop.name
    property alias spacing: box.spacing
    // Lets the world show through, and take taps.
    property bool transparent: false

    anchors.fill: parent
    color: transparent ? "transparent" : Theme.night

    Blocker { visible: !page.transparent }
    WorldCover { visible: !page.transparent }
    Icon { id: backdrop; name: "sky"; anchors.fill: parent; fit: Picture.Cover; visible: !page.transparent }
    Item { id: under; anchors.fill: parent }
    VBox {
        id: box
        anchors { fill: parent; margins: Theme.margin - 4; topMargin: bar.y + bar.height + Theme.gap + 4 }
    }
    Trim {
        id: bar
        objectName: "pageTitle"
        y: -40
        height: 136

        HBox {
            anchors { fill: parent; leftMargin: 28; rightMargin: 28; topMargin: 40; bottomMargin: 10 }

            RoundButton { objectName: "closeBtn"; icon: "arrow"; mirror: true; color: Theme.sky; size: 68; sound: "Close" }
            Title { id: title; objectName: "titleText"; align: Qt.AlignLeft }
            HBox { id: extras; Layout.fillWidth: false }
        }
    }
    Item { id: cover; anchors.fill: parent }
}
