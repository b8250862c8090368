import QtQuick 2.15
import QtQuick.Controls 2.15

// Shows the panel of the active tool: the panel registered for the action
// in force, nothing when none is registered or no tool is active. Tools
// register their panel (a QML file or a component) by their action.
Pane {
    id: panel_host
    // the active tool (Zelvora.ActiveAction_*)
    property int activeAction: -1
    // the panels by action: a url or a Component
    property var panels: ({})

    // the panel shown asked to close
    signal closeRequested()

    function registerPanel(theAction, thePanel) {
        var aPanels = Object.assign({}, panels);
        aPanels[theAction] = thePanel;
        panels = aPanels;
    }
    function hasPanel(theAction) {
        return panels[theAction] !== undefined;
    }

    visible: panel_loader.status === Loader.Ready
    padding: 4
    implicitWidth: panel_loader.item !== null ? panel_loader.item.implicitWidth + leftPadding + rightPadding : 0

    Loader {
        id: panel_loader
        objectName: "panelLoader"
        anchors.fill: parent
        readonly property var panel: panel_host.panels[panel_host.activeAction]
        active: panel !== undefined
        sourceComponent: typeof panel === "object" ? panel : undefined
        source: typeof panel === "string" ? panel : ""
    }
    Connections {
        target: panel_loader.item
        ignoreUnknownSignals: true
        function onCloseRequested() { panel_host.closeRequested(); }
    }
}
