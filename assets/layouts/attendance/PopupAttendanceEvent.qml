import kit

AttendanceBoard {
    Icon { name: "icon/banner"; size: 80; color: Theme.violet; anchors { right: parent.right; top: parent.top } }
}
