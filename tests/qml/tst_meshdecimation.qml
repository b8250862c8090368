import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Velk 1.0

// The mesh decimation panel without an application item: the count lines
// with the counts before the first run where they differ, the parameter
// controls each decimator shows, the run button following readiness, the
// factor slider taken from the tool when the panel opens, and the close
// button asking to end the tool.
TestCase {
    id: test_case
    name: "MeshDecimationPanel"
    when: windowShown

    // the panels' parent: the test case itself is not shown
    Item {
        id: holder
        parent: test_case.parent
        width: 240
        height: 480
    }

    SignalSpy {
        id: close_spy
        signalName: "closeRequested"
    }

    function findChild(theItem, theName) {
        if (theItem.objectName === theName)
            return theItem;
        for (var anIndex = 0; anIndex < theItem.children.length; ++anIndex) {
            var aFound = findChild(theItem.children[anIndex], theName);
            if (aFound !== null)
                return aFound;
        }
        return null;
    }

    function makePanel() {
        var aComponent = Qt.createComponent("qrc:///ActionMeshDecimation.qml");
        compare(aComponent.status, Component.Ready, aComponent.errorString());
        var aPanel = createTemporaryObject(aComponent, holder, {"width": 240, "height": 480});
        verify(aPanel !== null);
        return aPanel;
    }

    function test_countLines() {
        var aPanel = makePanel();
        var aNodes = findChild(aPanel, "decimationNodes");
        compare(aNodes.text, "Nb.Nodes: 0");
        aPanel.nbNodesOld = 4104;
        aPanel.nbNodes = 722;
        compare(aNodes.text, "Nb.Nodes: 722 [orig.: 4104]");
        aPanel.nbNodesOld = 722;
        compare(aNodes.text, "Nb.Nodes: 722");
        compare(findChild(aPanel, "decimationParts").text, "Nb.Parts: 0");
    }

    function test_controlsOfEachDecimator_data() {
        return [
            { tag: "no decimation, merging", decimator: 0, angle: 2, factor: false, clusters: false, ready: true },
            { tag: "nothing to run", decimator: 0, angle: 0, factor: false, clusters: false, ready: false },
            { tag: "simple", decimator: 1, angle: 0, factor: true, clusters: false, ready: true },
            { tag: "quadric", decimator: 2, angle: 4, factor: true, clusters: false, ready: true },
            { tag: "clustering", decimator: 3, angle: 0, factor: false, clusters: true, ready: true }
        ];
    }
    function test_controlsOfEachDecimator(data) {
        var aPanel = makePanel();
        aPanel.setSmoothAngle(data.angle);
        aPanel.decimator = data.decimator;
        compare(findChild(aPanel, "decimationDecimator").currentIndex, data.decimator);
        compare(findChild(aPanel, "decimationFactor").visible, data.factor);
        compare(findChild(aPanel, "decimationClusters").visible, data.clusters);
        compare(findChild(aPanel, "decimationPerform").enabled, data.ready);
        compare(findChild(aPanel, "decimationSmoothAngle").count, 5);
    }

    function test_openingTakesTheFactorAndCloseAsksToEnd() {
        var aPanel = makePanel();
        aPanel.setDecimationFactor(6);
        aPanel.status = ActionInfo.Activated;
        compare(findChild(aPanel, "decimationFactor").value, 6);
        close_spy.target = aPanel;
        close_spy.clear();
        mouseClick(findChild(aPanel, "decimationClose"));
        compare(close_spy.count, 1);
    }
}
