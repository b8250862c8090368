// The material editor and the tags panel on a generated document of many
// materials and parts, each against the bare walk it cannot do without:
//
// - initData() plus onSelectionChanged() with the whole assembly selected
//   against a walk of the material table plus ZelDocumentExplorer over the
//   same selection (target <= 2 x);
// - mergeDuplicates() of the materials (every definition twice) against
//   inserting the same materials into a std::unordered_set with the merge's
//   hash and equality (target <= 2 x);
// - the tags panel's fillItems() with the tagged parts selected in the view
//   against a bare GetNotes walk over the same parts (target <= 2 x). Only
//   the tagged parts are selected: the kernel's notes tool finds the notes of
//   a label by a linear search of every annotated label, so tagging and
//   walking 100,000 parts would take hours (1000 materials and 10,000 tagged
//   parts: 19 s to attach the notes, 25 s for the bare walk).
//
//   build/bench/tool_panels_bench [MATERIALS [PARTS [TAGGED]]]
//
// The document (a box placed PARTS times, each placement with a material; the
// first TAGGED placements with the tag "front", every other one of them also
// "left") is saved as XBF and read by
// the import road into the application item drawing offscreen, as the
// program reads a file. Times are the median of five runs (one run for the
// merge, which changes the document) in milliseconds.

#include <ActionInfo.h>
#include <ActionMaterialEditor.h>
#include <ActionObjectTags.h>
#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <DisplayModel.h>
#include <FilePropertiesModel.h>
#include <ImportTool.h>
#include <MsgModel.h>
#include <ProgressIndicator.h>
#include <StorageData.h>
#include <TaskManager.h>
#include <TreeModel.h>
#include <VelkContext.h>
#include <ZelDocument.h>
#include <ZelDocumentExplorer.h>
#include <Zelvora.h>

#include <AIS_ListOfInteractive.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TDF_Tool.hxx>
#include <TDocStd_Application.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_Note.hxx>
#include <XCAFDoc_NotesTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMetaObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSharedPointer>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace
{
  //! Milliseconds of theRun, the median of theNb runs.
  double medianMs(int theNb, const std::function<void()>& theRun)
  {
    std::vector<double> aTimes;
    for (int anIndex = 0; anIndex < theNb; ++anIndex)
    {
      QElapsedTimer aTimer;
      aTimer.start();
      theRun();
      aTimes.push_back(aTimer.nsecsElapsed() * 1e-6);
    }
    std::sort(aTimes.begin(), aTimes.end());
    return aTimes[aTimes.size() / 2];
  }

  void report(const char* theName, double theMs, double theBareMs)
  {
    const double aRatio = theMs / std::max(theBareMs, 1e-6);
    std::printf("%-34s %10.2f ms   bare %10.2f ms   ratio %6.2f   %s\n", theName, theMs, theBareMs, aRatio,
                aRatio <= 2.0 ? "met" : "not met");
  }

  //! The generated document saved at thePath.
  bool writeDocument(const QString& thePath, int theNbMaterials, int theNbParts, int theNbTagged,
                     std::set<std::string>& theTagged)
  {
    const quorvane::handle<TDocStd_Application> anApp = ZelDocument::CreateXCAFApp();
    quorvane::handle<TDocStd_Document> aDoc;
    anApp->NewDocument("BinXCAF", aDoc);
    const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aDoc->Main());
    const quorvane::handle<XCAFDoc_VisMaterialTool> aMats = XCAFDoc_DocumentTool::VisMaterialTool(aDoc->Main());
    const quorvane::handle<XCAFDoc_NotesTool> aNotes = XCAFDoc_DocumentTool::NotesTool(aDoc->Main());

    std::vector<TDF_Label> aMatLabels;
    for (int anIndex = 0; anIndex < theNbMaterials; ++anIndex)
    {
      // every definition twice: the merge halves the table
      const int aDef = anIndex / 2;
      XCAFDoc_VisMaterialPBR aPbr;
      aPbr.BaseColor = Quantity_ColorRGBA(float(aDef % 97) / 96.0f, float((aDef / 97) % 89) / 88.0f,
                                          float(aDef % 13) / 12.0f, 1.0f);
      aPbr.Metallic = float(aDef % 7) / 6.0f;
      aPbr.Roughness = float(aDef % 5) / 4.0f;
      quorvane::handle<XCAFDoc_VisMaterial> aMat = new XCAFDoc_VisMaterial();
      aMat->SetPbrMaterial(aPbr);
      aMatLabels.push_back(aMats->AddMaterial(aMat, TCollection_AsciiString("Material_") + anIndex));
    }

    const TDF_Label aProto = aShapes->AddShape(BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape(), false);
    const TDF_Label anAssembly = aShapes->NewShape();
    const TDF_Label aFront = aNotes->CreateBalloon("", "", "front")->Label();
    const TDF_Label aLeft = aNotes->CreateBalloon("", "", "left")->Label();
    const int aRow = std::max(1, int(std::sqrt(double(theNbParts))));
    for (int anIndex = 0; anIndex < theNbParts; ++anIndex)
    {
      gp_Trsf aPlace;
      aPlace.SetTranslation(gp_Vec(2.0 * (anIndex % aRow), 2.0 * (anIndex / aRow), 0.0));
      const TDF_Label aPart = aShapes->AddComponent(anAssembly, aProto, TopLoc_Location(aPlace));
      if (!aMatLabels.empty())
        aMats->SetShapeMaterial(aPart, aMatLabels[anIndex % aMatLabels.size()]);
      if (anIndex >= theNbTagged)
        continue;
      theTagged.insert(TDF_Tool::Entry(aPart).ToCString());
      aNotes->AddNote(aFront, aPart);
      if (anIndex % 2 == 0)
        aNotes->AddNote(aLeft, aPart);
    }
    aShapes->UpdateAssemblies();
    const bool isSaved = anApp->SaveAs(aDoc, TCollection_ExtendedString(thePath.toUtf8().constData(), true))
                         == PCDM_SS_OK;
    anApp->Close(aDoc);
    return isSaved;
  }
}

int main(int theArgc, char** theArgv)
{
  const int aNbMaterials = theArgc > 1 ? std::atoi(theArgv[1]) : 10000;
  const int aNbParts = theArgc > 2 ? std::atoi(theArgv[2]) : 100000;
  const int aNbTagged = theArgc > 3 ? std::atoi(theArgv[3]) : 10000;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication anApp(theArgc, theArgv);

  QTemporaryDir aDir;
  const QString aPath = aDir.filePath("generated.xbf");
  QElapsedTimer aSetup;
  aSetup.start();
  std::set<std::string> aTagged;
  if (!writeDocument(aPath, aNbMaterials, aNbParts, aNbTagged, aTagged))
  {
    std::printf("cannot write %s\n", aPath.toUtf8().constData());
    return 1;
  }
  std::printf("%d materials, %d parts, %d tagged: written in %.0f ms\n", aNbMaterials, aNbParts, aNbTagged,
              double(aSetup.elapsed()));

  // the application item as the command tests make it: models in the root context, an offscreen view
  QQmlEngine anEngine;
  TreeModel* aTree = new TreeModel(&anEngine);
  QQmlContext* aRoot = anEngine.rootContext();
  aRoot->setContextProperty(TreeModel::THE_PROPERTY_NAME, aTree);
  aRoot->setContextProperty(TreeModel::THE_ITEM_PROPERTY_NAME, aTree);
  aRoot->setContextProperty(DisplayModel::THE_PROPERTY_NAME, new DisplayModel(&anEngine));
  aRoot->setContextProperty(FilePropertiesModel::THE_PROPERTY_NAME, new FilePropertiesModel(&anEngine));
  aRoot->setContextProperty(MsgModel::THE_PROPERTY_NAME, new MsgModel(&anEngine));
  QQuickWindow aWindow;
  aWindow.resize(320, 240);
  std::unique_ptr<Zelvora> anItem(new Zelvora());
  QQmlEngine::setContextForObject(anItem.get(), aRoot);
  anItem->setParentItem(aWindow.contentItem());
  QMetaObject::invokeMethod(anItem.get(), "onWindowChanged", Qt::DirectConnection, Q_ARG(QQuickWindow*, &aWindow));
  {
    QMutexLocker aLock(&anItem->ItemMutex());
    if (!anItem->initOffscreenViewer(Graphic3d_Vec2i(320, 240)))
    {
      std::printf("no offscreen view\n");
      return 1;
    }
  }
  aSetup.restart();
  QSharedPointer<ImportTool> aTask(new ImportTool(anItem.get(), {StorageData::NormalizedPath(aPath)}, FileFormat_UNKNOWN,
                                                  new ProgressIndicator(anItem->TaskMemoryLimitMiB()), false));
  const TaskStatus aStatus = TaskManager::PerformTask(*aTask);
  QMetaObject::invokeMethod(anItem.get(), "onFileImportFinished", Qt::DirectConnection,
                            Q_ARG(BackgroundTaskPtr, aTask), Q_ARG(TaskStatus, aStatus));
  if (aStatus != TaskStatus_Completed)
  {
    std::printf("the import failed\n");
    return 1;
  }
  std::printf("read and shown in %.0f ms\n\n", double(aSetup.elapsed()));
  const quorvane::handle<TDocStd_Document> aDoc = anItem->Document()->Document();

  // ---- the material editor, the whole assembly selected in the tree
  const QModelIndex aTop = aTree->index(0, 0, QModelIndex());
  aTree->setSelectedTreeItems(QModelIndexList{aTop}, true);
  TDF_Label aTopLabel;
  TDF_Tool::Label(aDoc->GetData(), TCollection_AsciiString(aTop.data(TreeModel::Role_Entry).toString().toUtf8().constData()),
                  aTopLabel, false);
  NCollection_Sequence<TDF_Label> aSelected;
  aSelected.Append(aTopLabel);
  ActionMaterialEditor anEditor;
  anEditor.setZelvora(anItem.get());
  anEditor.setStatus(ActionInfo::Activated);
  const double anEditorMs = medianMs(5, [&]() {
    anEditor.initData();
    anEditor.onSelectionChanged();
  });
  size_t aSink = 0;
  const double aWalkMs = medianMs(5, [&]() {
    TDF_LabelSequence aLabels;
    const quorvane::handle<XCAFDoc_VisMaterialTool> aMats = XCAFDoc_DocumentTool::VisMaterialTool(aDoc->Main());
    aMats->GetMaterials(aLabels);
    for (TDF_LabelSequence::Iterator anIter(aLabels); anIter.More(); anIter.Next())
      aSink += aMats->GetMaterial(anIter.Value()).IsNull() ? 0 : 1;
    for (ZelDocumentExplorer anExp(aDoc, aSelected, ZelDocumentExplorer::NoStyle); anExp.More(); anExp.Next())
      aSink += anExp.Current().RefLabel.Tag();
  });
  std::printf("material rows %d, used entries %d\n", anEditor.getNbMaterials(), anEditor.getNbUsedMaterials());
  report("initData + onSelectionChanged", anEditorMs, aWalkMs);

  // ---- merging duplicates, once: it changes the document
  std::vector<quorvane::handle<XCAFDoc_VisMaterial>> aMaterials;
  {
    TDF_LabelSequence aLabels;
    const quorvane::handle<XCAFDoc_VisMaterialTool> aMats = XCAFDoc_DocumentTool::VisMaterialTool(aDoc->Main());
    aMats->GetMaterials(aLabels);
    for (TDF_LabelSequence::Iterator anIter(aLabels); anIter.More(); anIter.Next())
      aMaterials.push_back(aMats->GetMaterial(anIter.Value()));
  }
  struct Hash
  {
    size_t operator()(const quorvane::handle<XCAFDoc_VisMaterial>& theMat) const
    {
      return size_t(ActionMaterialEditor::VisMatHasher::HashCode(theMat, INT_MAX));
    }
  };
  struct Equal
  {
    bool operator()(const quorvane::handle<XCAFDoc_VisMaterial>& theMat1,
                    const quorvane::handle<XCAFDoc_VisMaterial>& theMat2) const
    {
      return ActionMaterialEditor::VisMatHasher::IsEqual(theMat1, theMat2);
    }
  };
  size_t aNbUnique = 0;
  const double aSetMs = medianMs(5, [&]() {
    std::unordered_set<quorvane::handle<XCAFDoc_VisMaterial>, Hash, Equal> aSet;
    for (const quorvane::handle<XCAFDoc_VisMaterial>& aMat : aMaterials)
      aSet.insert(aMat);
    aNbUnique = aSet.size();
  });
  const double aMergeMs = medianMs(1, [&]() { anEditor.mergeDuplicates(); });
  std::printf("materials %zu, distinct %zu, rows after the merge %d\n", aMaterials.size(), aNbUnique,
              anEditor.getNbMaterials());
  report("mergeDuplicates", aMergeMs, aSetMs);
  anEditor.setStatus(ActionInfo::Closed);
  anEditor.setZelvora(nullptr);

  // ---- the tags panel, the tagged parts selected in the view
  std::vector<quorvane::handle<CafShapeOwner>> anOwners;
  {
    AIS_ListOfInteractive anObjects;
    anItem->Context()->ObjectsInside(anObjects);
    for (AIS_ListOfInteractive::Iterator anObjIter(anObjects); anObjIter.More(); anObjIter.Next())
    {
      const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anObjIter.Value());
      if (aPrs.IsNull())
        continue;
      for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(aPrs->Owners()); anIter.More();
           anIter.Next())
      {
        if (aTagged.count(TDF_Tool::Entry(anIter.Value()->Label()->Label).ToCString()) != 0)
          anOwners.push_back(anIter.Value());
      }
    }
  }
  anItem->Context()->ClearSelected(false);
  for (const quorvane::handle<CafShapeOwner>& anOwner : anOwners)
    anItem->Context()->SetSelectedState(anOwner, true);
  ActionObjectTags aTags;
  aTags.setZelvora(anItem.get());
  int aNbRows = 0;
  const double aTagsMs = medianMs(5, [&]() {
    aTags.onSelectionChanged();
    aNbRows = aTags.Items().size();
  });
  const quorvane::handle<XCAFDoc_NotesTool> aNotes = XCAFDoc_DocumentTool::NotesTool(aDoc->Main());
  const double aNotesMs = medianMs(5, [&]() {
    for (const quorvane::handle<CafShapeOwner>& anOwner : anOwners)
    {
      TDF_LabelSequence aFound;
      aNotes->GetNotes(anOwner->Label()->Label, aFound);
      aSink += size_t(aFound.Length());
    }
  });
  std::printf("selected parts %d, shared tags %d\n", anItem->Context()->NbSelected(), aNbRows);
  report("fillItems (onSelectionChanged)", aTagsMs, aNotesMs);
  aTags.setZelvora(nullptr);
  std::printf("(%zu)\n", aSink % 10);
  return 0;
}
