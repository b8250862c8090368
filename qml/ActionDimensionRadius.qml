import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQml.StateMachine 1.0 as DSM
import Velk 1.0

// The radius panel: a circular edge picked in the view, its radius shown
// and, on "Accept", kept as a radius or diameter dimension of the
// document. The panel host drives the tool; the close button asks to end it.
ActionDimensionRadiusPrivate {
    id: radius_tool
    objectName: "radiusTool"

    signal closeRequested()

    implicitWidth: 300
    implicitHeight: radius_column.implicitHeight

    ColumnLayout {
        id: radius_column
        anchors.fill: parent
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            BarTitle {
                text: qsTr("Measure Radius")
                Layout.fillWidth: true
            }
            ToolButton {
                objectName: "radiusClose"
                text: "\u2715"
                onClicked: radius_tool.closeRequested()
            }
        }
        Loader {
            id: picking_loader
            objectName: "radiusPicking"
            Layout.fillWidth: true
            active: radius_tool.status === ActionInfo.Activated && radius_tool.currentMode === 0
            sourceComponent: picking_component
        }
        Label {
            objectName: "radiusOutput"
            Layout.fillWidth: true
            visible: radius_tool.ready
            text: qsTr("Radius:") + (radius_tool.zelvora !== null ? radius_tool.zelvora.FormatLength(radius_tool.output)
                                                                  : radius_tool.output)
        }
        Label {
            objectName: "radiusError"
            Layout.fillWidth: true
            visible: radius_tool.lastError.length !== 0
            text: radius_tool.lastError
            color: "red"
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            Button {
                id: accept_button
                objectName: "radiusAccept"
                text: qsTr("Accept")
                visible: radius_tool.ready && radius_tool.output > 0
            }
            Button {
                id: undo_button
                objectName: "radiusUndo"
                text: qsTr("Undo")
                visible: radius_tool.currentMode >= 0 && radius_tool.selections > 0
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }

    Component {
        id: picking_component
        ColumnLayout {
            id: picking
            spacing: 4
            // "Accept" did not store the dimension: back to the measurement, its error shown
            signal createFailed()
            property bool isLeaving: false

            ComboBox {
                objectName: "radiusModes"
                Layout.fillWidth: true
                model: radius_tool.itemNames
                enabled: count > 1
                currentIndex: radius_tool.currentMode
                onActivated: {
                    radius_tool.currentMode = index;
                    radius_tool.resetData();
                }
            }
            RowLayout {
                Label {
                    objectName: "radiusMark"
                    text: radius_tool.selections > 0 ? "\u2713" : "1:"
                }
                Label {
                    text: qsTr("Pick the circular edge")
                }
            }
            RowLayout {
                Label {
                    text: qsTr("Create diameter")
                    Layout.fillWidth: true
                }
                Switch {
                    objectName: "radiusDiameter"
                    checked: radius_tool.toCreateDiameter !== 0
                    onToggled: radius_tool.toCreateDiameter = radius_tool.toCreateDiameter !== 0 ? 0 : 1
                }
            }

            Connections {
                target: radius_tool
                function onAvailableChanged() {
                    radius_machine.stop();
                }
            }
            Component.onCompleted: radius_machine.start()
            Component.onDestruction: {
                picking.isLeaving = true;
                radius_tool.clearSelection();
                radius_machine.stop();
            }

            DSM.StateMachine {
                id: radius_machine
                objectName: "radiusMachine"
                initialState: pick_state
                running: false
                onStopped: {
                    if (picking.isLeaving)
                        return;
                    radius_tool.clearSelection();
                    radius_machine.start();
                }

                DSM.State {
                    id: pick_state
                    DSM.SignalTransition {
                        targetState: measuring_state
                        signal: radius_tool.picked
                    }
                    onExited: radius_tool.pick()
                }
                DSM.State {
                    id: measuring_state
                    initialState: measured_state
                    DSM.SignalTransition {
                        targetState: accept_state
                        signal: accept_button.clicked
                    }
                    DSM.SignalTransition {
                        targetState: undo_state
                        signal: undo_button.clicked
                    }
                    DSM.State {
                        id: measured_state
                        onEntered: radius_tool.computeMeasure()
                    }
                    // the measurement kept after a failed "Accept"
                    DSM.State {
                        id: kept_state
                    }
                }
                DSM.State {
                    id: accept_state
                    DSM.SignalTransition {
                        targetState: pick_state
                        signal: radius_tool.finalized
                    }
                    DSM.SignalTransition {
                        targetState: kept_state
                        signal: picking.createFailed
                    }
                    onEntered: {
                        radius_tool.createPMI();
                        if (radius_tool.lastError.length !== 0)
                            picking.createFailed();
                        else
                            radius_tool.clearSelection();
                    }
                }
                DSM.State {
                    id: undo_state
                    onEntered: radius_tool.clearSelection()
                    DSM.TimeoutTransition {
                        targetState: pick_state
                        timeout: 1
                    }
                }
            }
        }
    }
}
