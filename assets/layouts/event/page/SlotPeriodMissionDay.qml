import kit

// The toggle of one day of the week.
Tab {
    implicitWidth: 92

    Icon { objectName: "lockObj"; name: "lock"; size: 24; anchors { left: parent.left; top: parent.top; margins: -8 } }
    RedDot { objectName: "reddotObj" }
}
