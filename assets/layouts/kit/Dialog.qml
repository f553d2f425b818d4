import kit

// A parchment popup as tall as its content, which it stacks. It has a "dimBtn", a "closeBtn" and a "titleText".
Modal {
    id: dialog

    default property alias items: box.data
    property alias overlay: cover.data
    property alias titleKey: ribbon.key
    property alias title: ribbon.text
    property alias closable: close.visible
    property alias spacing: box.spacing
    property int frameWidth: 640
    // 0 fits the content.
    property int frameHeight: 0
    // For a popup that only tells something: a main button under the content, which does what "closeBtn" does.
    property bool acknowledged: false
    // For a popup that a tap anywhere answers: a tap on the frame, its buttons aside, is one on "dimBtn".
    property bool tappedAnywhere: false
    // Under another popup, which alone shows its title and its close button.
    property bool covered: false
    readonly property int foot: acknowledged ? Theme.buttonHeight + 56 : 40

    Plate {
        id: frame

        readonly property string surface: "paper"

        objectName: "dialogFrame"
        readonly property int head: ribbon.text ? 62 : dialog.closable ? 52 : 40

        anchors.centerIn: parent
        width: dialog.frameWidth
        height: dialog.frameHeight || Math.min(1140, box.implicitHeight + head + dialog.foot)
        color: Theme.parchment
        relief: 4
        radius: 34
        lip: 6
        rim: Theme.brass
        rimWidth: 8
        outline: Theme.outline
        outlineWidth: 4

        Blocker {}
        Loader {
            active: dialog.tappedAnywhere
            anchors.fill: parent
            sourceComponent: Tappable { pressedScale: 1; sound: "Close"; enabled: !dialog.settling; onTapped: Host.notify(dialog.dimButton, "click") }
        }
        PopIn { from: 0.9; duration: Theme.quick; filtered: false }
        VBox {
            id: box
            anchors { fill: parent; margins: 30; topMargin: frame.head; bottomMargin: dialog.foot }
            spacing: Theme.gap + 4
        }
        Loader {
            active: dialog.acknowledged
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            sourceComponent: Button { objectName: "okBtn"; key: "COMMON.CONFIRM"; primary: true; onTapped: Host.notify(close, "click") }
        }
        Item { id: cover; anchors.fill: parent }
        Ribbon { id: ribbon; objectName: "dialogTitle"; textName: "titleText"; y: -32; anchors.horizontalCenter: parent.horizontalCenter; opacity: text && !dialog.covered ? 1 : 0 }
        RoundButton {
            id: close
            objectName: "closeBtn"
            anchors { top: parent.top; right: parent.right; margins: -16 }
            icon: "close"
            color: Theme.red
            opacity: dialog.covered ? 0 : 1
            sound: "Close"
        }
    }
}
