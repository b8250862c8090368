import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQml.StateMachine 1.0 as DSM
import Velk 1.0

// The angle panel: two planar faces picked in the view, the angle between
// them shown and, on "Create", kept as a dimension of the document. The
// panel host drives the tool; the close button asks to end it.
ActionDimensionAnglePrivate {
    id: angle_tool
    objectName: "angleTool"

    signal closeRequested()

    implicitWidth: 300
    implicitHeight: angle_column.implicitHeight

    ColumnLayout {
        id: angle_column
        anchors.fill: parent
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            BarTitle {
                text: qsTr("Measure Angle")
                Layout.fillWidth: true
            }
            ToolButton {
                objectName: "angleClose"
                text: "\u2715"
                onClicked: angle_tool.closeRequested()
            }
        }
        Loader {
            id: picking_loader
            objectName: "anglePicking"
            Layout.fillWidth: true
            active: angle_tool.status === ActionInfo.Activated && angle_tool.currentMode === 0
            sourceComponent: picking_component
        }
        Label {
            objectName: "angleOutput"
            Layout.fillWidth: true
            visible: angle_tool.ready
            text: qsTr("Angle:") + " " + angle_tool.output + " \u00BA"
        }
        Label {
            objectName: "angleError"
            Layout.fillWidth: true
            visible: angle_tool.lastError.length !== 0
            text: angle_tool.lastError
            color: "red"
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            Button {
                id: create_button
                objectName: "angleCreate"
                text: qsTr("Create")
                visible: angle_tool.ready && angle_tool.output > 0
            }
            Button {
                id: undo_button
                objectName: "angleUndo"
                text: qsTr("Undo")
                visible: angle_tool.currentMode >= 0 && angle_tool.selections > 0
                enabled: angle_tool.selections > 0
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
            // "Create" did not store the dimension: back to the measurement, its error shown
            signal createFailed()
            property bool isLeaving: false

            ComboBox {
                objectName: "angleModes"
                Layout.fillWidth: true
                model: angle_tool.itemNames
                enabled: count > 1
                currentIndex: angle_tool.currentMode
                onActivated: {
                    angle_tool.currentMode = index;
                    angle_tool.resetData();
                }
            }
            RowLayout {
                Label {
                    objectName: "angleFirstMark"
                    text: angle_tool.selections > 0 ? "\u2713" : "1:"
                }
                Label {
                    text: qsTr("Pick the first face")
                }
            }
            RowLayout {
                Label {
                    objectName: "angleSecondMark"
                    text: angle_tool.selections > 1 ? "\u2713" : "2:"
                }
                Label {
                    text: qsTr("Pick the second face")
                }
            }

            Connections {
                target: angle_tool
                function onAvailableChanged() {
                    angle_machine.stop();
                }
            }
            Component.onCompleted: angle_machine.start()
            Component.onDestruction: {
                picking.isLeaving = true;
                angle_tool.clearSelection();
                angle_machine.stop();
            }

            DSM.StateMachine {
                id: angle_machine
                objectName: "angleMachine"
                initialState: first_state
                running: false
                onStopped: {
                    if (picking.isLeaving)
                        return;
                    angle_tool.clearSelection();
                    angle_machine.start();
                }

                DSM.State {
                    id: first_state
                    DSM.SignalTransition {
                        targetState: second_state
                        signal: angle_tool.picked
                        guard: angle_tool.selections === 0
                    }
                    onExited: angle_tool.pickFrom()
                }
                DSM.State {
                    id: second_state
                    DSM.SignalTransition {
                        targetState: measuring_state
                        signal: angle_tool.picked
                        guard: angle_tool.selections === 1
                    }
                    DSM.SignalTransition {
                        targetState: undo_first_state
                        signal: undo_button.clicked
                        guard: angle_tool.selections === 1
                    }
                    onExited: angle_tool.pickTo()
                }
                DSM.State {
                    id: measuring_state
                    initialState: measured_state
                    DSM.SignalTransition {
                        targetState: accept_state
                        signal: create_button.clicked
                        guard: angle_tool.selections === 2
                    }
                    DSM.SignalTransition {
                        targetState: undo_first_state
                        signal: undo_button.clicked
                        guard: angle_tool.selections === 1
                    }
                    DSM.SignalTransition {
                        targetState: undo_second_state
                        signal: undo_button.clicked
                        guard: angle_tool.selections === 2
                    }
                    DSM.State {
                        id: measured_state
                        onEntered: angle_tool.computeMeasure()
                    }
                    // the measurement kept after a failed "Create"
                    DSM.State {
                        id: kept_state
                    }
                }
                DSM.State {
                    id: accept_state
                    DSM.SignalTransition {
                        targetState: first_state
                        signal: angle_tool.finalized
                    }
                    DSM.SignalTransition {
                        targetState: kept_state
                        signal: picking.createFailed
                    }
                    onEntered: {
                        angle_tool.createPMI();
                        if (angle_tool.lastError.length !== 0)
                            picking.createFailed();
                        else
                            angle_tool.clearSelection();
                    }
                }
                DSM.State {
                    id: undo_first_state
                    onEntered: angle_tool.clearSelectionFrom()
                    DSM.TimeoutTransition {
                        targetState: first_state
                        timeout: 1
                    }
                }
                DSM.State {
                    id: undo_second_state
                    onEntered: angle_tool.clearSelectionTo()
                    DSM.TimeoutTransition {
                        targetState: second_state
                        timeout: 1
                    }
                }
            }
        }
    }
}
