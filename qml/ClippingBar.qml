import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The clipping bar: the planes (none, one along an axis, two, three or a
// box), their direction, the position of the first plane, hiding the model
// behind the caps, capping and the plane's own picture. It only reports
// what was chosen; the window applies it.
Pane {
    id: clipping_bar
    // the mode in force: "OFF", "DX", "DY", "DZ", "DXDY", "DXDYDZ" or "BOX"
    property string mode: "OFF"
    // 1 flips the normals (and chains the planes), 0 keeps them
    property int direction: 0
    // the first plane's position, -100 to 100
    property alias position: position_slider.value
    property bool isCappingOn: true
    property bool isPlaneVisible: true
    property bool isModelHidden: false

    signal modeChosen(string theMode, int theDirection)
    signal positionMoved(real thePosition)
    signal hideModelToggled(bool theToHide)
    signal optionToggled(string theOptionId, bool theValue)

    readonly property var modes: [
        { "mode": "OFF", "name": qsTr("Off") },
        { "mode": "DX", "name": qsTr("X") },
        { "mode": "DY", "name": qsTr("Y") },
        { "mode": "DZ", "name": qsTr("Z") },
        { "mode": "DXDY", "name": qsTr("XY") },
        { "mode": "DXDYDZ", "name": qsTr("XYZ") },
        { "mode": "BOX", "name": qsTr("Box") }
    ]

    padding: 4

    ColumnLayout {
        anchors.fill: parent
        spacing: 2

        BarTitle {
            text: qsTr("Clipping")
            Layout.fillWidth: true
        }
        ButtonGroup {
            id: mode_group
        }
        GridLayout {
            columns: 2
            columnSpacing: 2
            rowSpacing: 0
            Layout.fillWidth: true
            Repeater {
                model: clipping_bar.modes
                delegate: BarButton {
                    objectName: "clipMode_" + modelData.mode
                    text: modelData.name
                    checkable: true
                    checked: clipping_bar.mode === modelData.mode
                    ButtonGroup.group: mode_group
                    Layout.fillWidth: true
                    Layout.preferredWidth: 10
                    onClicked: clipping_bar.modeChosen(modelData.mode, clipping_bar.direction)
                }
            }
        }
        BarButton {
            objectName: "clipFlip"
            text: qsTr("Flip")
            checkable: true
            checked: clipping_bar.direction === 1
            enabled: clipping_bar.mode !== "OFF"
            Layout.fillWidth: true
            onClicked: clipping_bar.modeChosen(clipping_bar.mode, checked ? 1 : 0)
        }
        Slider {
            id: position_slider
            objectName: "clipPosition"
            orientation: Qt.Vertical
            from: -100
            to: 100
            stepSize: 1
            enabled: clipping_bar.mode !== "OFF"
            Layout.fillHeight: true
            Layout.minimumHeight: 80
            Layout.alignment: Qt.AlignHCenter
            onMoved: clipping_bar.positionMoved(value)
        }
        Label {
            text: Math.round(position_slider.value)
            Layout.alignment: Qt.AlignHCenter
        }
        BarCheckBox {
            objectName: "clipHideModel"
            text: qsTr("Hide model")
            checked: clipping_bar.isModelHidden
            Layout.fillWidth: true
            onToggled: clipping_bar.hideModelToggled(checked)
        }
        BarCheckBox {
            objectName: "clipCapping"
            text: qsTr("Capping")
            checked: clipping_bar.isCappingOn
            Layout.fillWidth: true
            onToggled: clipping_bar.optionToggled("isCappingOn", checked)
        }
        BarCheckBox {
            objectName: "clipPlaneVisible"
            text: qsTr("Show plane")
            checked: clipping_bar.isPlaneVisible
            Layout.fillWidth: true
            onToggled: clipping_bar.optionToggled("isClipPlaneVisible", checked)
        }
    }
}
