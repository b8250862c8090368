import QtQuick 2.15
import QtQuick.Controls 2.15

// Shows the panel of the active tool: the panel registered for the action
// in force, nothing when none is registered or no tool is active. Tools
// register their panel (a QML file or a component) by their action.
//
// A panel is made the first time its tool becomes active and kept: it is
// hidden while another tool, or none, is active. A panel whose root is a
// tool (an ActionBase) is driven here for every panel alike: its status is
// written on each change of the active tool, Activated (1) while its tool
// is active and Closed (5) otherwise; on Activated it gets the application
// item and initData(), on Closed resetData(). A panel asking to close has
// its tool's cancel() called before the host asks to end the tool, so the
// tool resets twice, as it must bear.
Pane {
    id: panel_host
    // the active tool (Zelvora.ActiveAction_*)
    property int activeAction: -1
    // the panels by action: a url or a Component
    property var panels: ({})
    // the application item handed to the panels' tools
    property var zelvora: null
    // a model part is selected
    property bool isModelPartSelected: false
    // the actions whose panel works on the selected model part
    property var partPanels: ({})
    // the option pages, handed to the panels that declare them
    property var generalOptions: null
    property var visOptions: null

    // the panel shown asked to close
    signal closeRequested()
    // the panel shown asked to keep a choice as a visualization option
    signal optionRequested(string theOptionId, var theValue)

    function registerPanel(theAction, thePanel) {
        var aPanels = Object.assign({}, panels);
        aPanels[theAction] = thePanel;
        panels = aPanels;
    }
    // a panel working on the selected model part
    function registerPartPanel(theAction, thePanel) {
        var aPartPanels = Object.assign({}, partPanels);
        aPartPanels[theAction] = true;
        partPanels = aPartPanels;
        registerPanel(theAction, thePanel);
    }
    function hasPanel(theAction) {
        return panels[theAction] !== undefined;
    }

    // the actions whose panel was needed once, in that order
    ListModel {
        id: opened_actions
    }
    function keepActivePanel() {
        if (!hasPanel(activeAction))
            return;
        for (var anIndex = 0; anIndex < opened_actions.count; ++anIndex) {
            if (opened_actions.get(anIndex).action === activeAction)
                return;
        }
        opened_actions.append({"action": activeAction});
    }
    onActiveActionChanged: keepActivePanel()
    onPanelsChanged: keepActivePanel()

    // the loader of the panel shown, or null
    property Item shownLoader: null
    function findShownLoader() {
        for (var anIndex = 0; anIndex < panel_repeater.count; ++anIndex) {
            var aLoader = panel_repeater.itemAt(anIndex);
            if (aLoader !== null && aLoader.isShown)
                return aLoader;
        }
        return null;
    }

    visible: shownLoader !== null
    padding: 4
    implicitWidth: shownLoader !== null ? shownLoader.item.implicitWidth + leftPadding + rightPadding : 0

    Repeater {
        id: panel_repeater
        objectName: "panelLoaders"
        model: opened_actions
        delegate: Loader {
            id: panel_loader
            objectName: "panelLoader"
            readonly property int action: model.action
            readonly property var panel: panel_host.panels[action]
            readonly property bool isActive: action === panel_host.activeAction
                                             && (panel_host.partPanels[action] !== true
                                                 || panel_host.isModelPartSelected)
            readonly property bool isShown: isActive && status === Loader.Ready && panel !== undefined
            // a panel whose root is a tool
            readonly property bool isTool: item !== null && item.setZelvora !== undefined && item.resetData !== undefined
            width: parent !== null ? parent.width : 0
            height: parent !== null ? parent.height : 0
            visible: isShown
            active: panel !== undefined
            sourceComponent: typeof panel === "object" ? panel : undefined
            source: typeof panel === "string" ? panel : ""

            function writeStatus() {
                if (isTool)
                    item.status = isActive ? 1 : 5;
            }
            onIsShownChanged: panel_host.shownLoader = panel_host.findShownLoader()
            function bindOptionPages() {
                if (item.generalOptions !== undefined)
                    item.generalOptions = Qt.binding(function() { return panel_host.generalOptions; });
                if (item.visOptions !== undefined)
                    item.visOptions = Qt.binding(function() { return panel_host.visOptions; });
            }
            // once the tool's signals are connected below
            onLoaded: {
                bindOptionPages();
                Qt.callLater(writeStatus);
            }

            onIsActiveChanged: writeStatus()
            Connections {
                target: panel_loader.isTool ? panel_loader.item : null
                function onStatusChanged(theStatus) {
                    if (theStatus === 1) {
                        panel_loader.item.setZelvora(panel_host.zelvora);
                        panel_loader.item.initData();
                    } else if (theStatus === 5) {
                        panel_loader.item.resetData();
                    }
                }
            }
            Connections {
                target: panel_loader.item
                ignoreUnknownSignals: true
                function onCloseRequested() {
                    if (!panel_loader.isShown)
                        return;
                    if (panel_loader.isTool)
                        panel_loader.item.cancel();
                    panel_host.closeRequested();
                }
                function onOptionRequested(theOptionId, theValue) {
                    panel_host.optionRequested(theOptionId, theValue);
                }
            }
        }
    }
}
