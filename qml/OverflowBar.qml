import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The overflow bar: the view settings that have no place on the tool bar,
// the projection and the navigation mode. It only reports what was chosen;
// the window stores it among the options.
Pane {
    id: overflow_bar
    property bool isPerspective: false
    // 0 orbit, 1 first-person flight, 2 first-person walk
    property int navigateMode: 0

    signal perspectiveToggled(bool theIsPerspective)
    signal navigateModeChosen(int theMode)

    readonly property var navigateModes: [qsTr("Orbit"), qsTr("Flight"), qsTr("Walk")]

    padding: 4

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        BarTitle {
            text: qsTr("View")
            Layout.fillWidth: true
        }
        BarCheckBox {
            objectName: "overflowPerspective"
            text: qsTr("Perspective")
            checked: overflow_bar.isPerspective
            Layout.fillWidth: true
            onToggled: {
                overflow_bar.perspectiveToggled(checked);
                checked = Qt.binding(function () { return overflow_bar.isPerspective; });
            }
        }
        ButtonGroup {
            id: navigate_group
        }
        Repeater {
            model: overflow_bar.navigateModes
            delegate: BarButton {
                objectName: "overflowNavigate" + index
                text: modelData
                checkable: true
                checked: overflow_bar.navigateMode === index
                ButtonGroup.group: navigate_group
                Layout.fillWidth: true
                onClicked: overflow_bar.navigateModeChosen(index)
            }
        }
    }
}
