import QtQuick 2.15

// A colour shown as a small framed box; a click tells where it fell, so that
// a colour dialog can open there.
Rectangle {
    id: color_swatch
    signal clickedAt(var theSwatch, real theX, real theY)
    implicitWidth: 40
    implicitHeight: 20
    border.color: "#404040"
    MouseArea {
        anchors.fill: parent
        onClicked: color_swatch.clickedAt(color_swatch, mouse.x, mouse.y)
    }
}
