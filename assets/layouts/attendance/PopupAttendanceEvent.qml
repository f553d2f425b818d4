import kit

// The decorations of the event boards; the code shows those of the board.
AttendanceBoard {
    Item {
        objectName: "decorations"
        anchors.fill: parent

        Icon { objectName: "gvgObj"; name: "icon/banner"; size: 80; color: Theme.violet; anchors { right: parent.right; top: parent.top } }
        Icon { objectName: "valentainObj"; name: "icon/heart"; size: 80; color: Theme.red; anchors { right: parent.right; top: parent.top } }
        Icon { objectName: "springObj"; name: "icon/leaf"; size: 80; color: Theme.green; anchors { right: parent.right; top: parent.top } }
        Icon { objectName: "full2001Obj"; name: "menu/hot_time"; size: 44; anchors { right: parent.right; bottom: parent.bottom } }
        Icon { objectName: "full2002Obj"; name: "icon/drop"; size: 44; color: Theme.sky; anchors { right: parent.right; rightMargin: 48; bottom: parent.bottom } }
        Icon { objectName: "full2003Obj"; name: "icon/leaf"; size: 44; color: Theme.green; anchors { right: parent.right; bottom: parent.bottom } }
        Icon { objectName: "full2004Obj"; name: "icon/wind"; size: 44; color: Theme.cream; anchors { right: parent.right; rightMargin: 48; bottom: parent.bottom } }
    }
}
