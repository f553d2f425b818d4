AttendanceBoard {}
