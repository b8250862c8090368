// Colouring and deleting in large documents, each timed against a bare loop
// of the context calls that the command makes on the same owners.
//
// Colour: one product (a mesh face of two triangles) used 10,000 times by
// one assembly, every instance shown as a label owner grouped as the viewer
// groups them; one instance selected, the colour command run. Bare:
// EntityRemove, the new style, EntityDisplay per owner of the product and
// one PendingUpdatePerform.
//
// Delete: 200 assemblies of 100 parts, each part a product of its own
// (20,000 label owners, tree rows and owners made by the import's own
// walk); 1,000 part rows selected in the tree (every 20th), the delete
// command run. Bare: EntityRemove of the owners of those rows and one
// PendingUpdatePerform.
//
// Target: each command at most 2 x its bare loop. Median of 7 runs; before
// each colour run the owners are given another colour (untimed), so that
// every run changes every instance; before each delete run the document,
// the view and the tree are built again (untimed).
// Usage: cmd_colour_delete

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <CmdAppItem.h>
#include <CmdDelete.h>
#include <CmdSetObjectColor.h>
#include <ImportTool.h>
#include <TreeItem.h>
#include <TreeModel.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <MeshData_Data.h>

#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Trsf.hxx>

#include <QGuiApplication>
#include <QHash>
#include <QMutex>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "CmdBenchTools.h"

namespace
{
  const int THE_NB_INSTANCES = 10000;
  const int THE_NB_ASSEMBLIES = 200;
  const int THE_NB_PARTS = 100; //!< per assembly
  const int THE_DELETE_STEP = 20; //!< every 20th part row is selected
  const int THE_NB_RUNS = 7;

  using CmdBenchTools::BenchItem;

  double median(const std::function<void()>& theReset, const std::function<void()>& theWork)
  {
    return CmdBenchTools::median(THE_NB_RUNS, theReset, theWork);
  }

  TopoDS_Shape squareFace()
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
    const float aCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& aCorner : aCorners)
      aMesh->myPositions.Append(NCollection_Vec3<float>(aCorner[0], aCorner[1], 0.0f));
    aMesh->myElements.Append(NCollection_Vec4<int>(0, 1, 2, -1));
    aMesh->myElements.Append(NCollection_Vec4<int>(0, 2, 3, -1));
    aMesh->UpdateBoundingBoxProxy();
    return MeshData_Data::MakeFace(aMesh);
  }

  TopLoc_Location gridPlace(int theIndex)
  {
    gp_Trsf aTrsf;
    aTrsf.SetTranslation(gp_Vec(2.0 * (theIndex % 100), 2.0 * (theIndex / 100), 0.0));
    return TopLoc_Location(aTrsf);
  }

  //! One displayed node of the document: its owner as the import shows it.
  quorvane::handle<CafShapeOwner> makeOwner(const TDF_Label& theLabel, const TDF_Label& theRefLabel,
                                            const TCollection_AsciiString& thePathId, const TopLoc_Location& theLoc)
  {
    quorvane::handle<CafLabel> aLabel = new CafLabel();
    aLabel->Id = new TCollection_HAsciiString(thePathId);
    aLabel->Label = theLabel;
    aLabel->RefLabel = theRefLabel;
    aLabel->Location = theLoc;
    aLabel->DataSource = VelkPrsDataSource_Mesh;
    aLabel->Style.SetColorSurf(Quantity_NOC_RED);
    return new CafShapeOwner(aLabel, XCAFDoc_ShapeTool::GetShape(theRefLabel).Moved(theLoc), 5);
  }

  //! One product used THE_NB_INSTANCES times.
  struct ColourScene
  {
    BenchItem Item;
    std::vector<quorvane::handle<CafShapeOwner>> Instances;

    bool Build()
    {
      if (!Item.Viewer.initOffscreenViewer(Graphic3d_Vec2i(320, 240)))
        return false;
      const quorvane::handle<XCAFDoc_ShapeTool> aTool =
        XCAFDoc_DocumentTool::ShapeTool(Item.Doc->Document()->Main());
      const TDF_Label aProduct = aTool->AddShape(squareFace(), false);
      const TDF_Label anAsm = aTool->NewShape();
      VelkContext& aCtx = *Item.Viewer.Context();
      const TCollection_AsciiString anAsmId = TDF_Tool::Entry(anAsm);
      for (int anIndex = 0; anIndex < THE_NB_INSTANCES; ++anIndex)
      {
        const TDF_Label aComp = aTool->AddComponent(anAsm, aProduct, gridPlace(anIndex));
        Instances.push_back(makeOwner(aComp, aProduct, anAsmId + "/" + TDF_Tool::Entry(aComp), gridPlace(anIndex)));
        aCtx.EntityDisplay(Instances.back());
      }
      aTool->UpdateAssemblies();
      aCtx.PendingUpdatePerform();
      return true;
    }

    int Command(const Quantity_Color& theColor)
    {
      VelkContext& aCtx = *Item.Viewer.Context();
      aCtx.ClearSelected(false);
      aCtx.SetSelectedState(Instances.front(), true);
      quorvane::handle<CmdSetObjectColor> aCmd =
        new CmdSetObjectColor(&Item, Quantity_ColorRGBA(theColor, 1.0f), true);
      return aCmd->Perform();
    }

    //! The context calls of the command on the same owners, nothing else.
    void Bare(const Quantity_Color& theColor)
    {
      VelkContext& aCtx = *Item.Viewer.Context();
      for (const quorvane::handle<CafShapeOwner>& anOwner : Instances)
      {
        aCtx.EntityRemove(anOwner);
        anOwner->Label()->Style.SetColorSurf(theColor);
        aCtx.EntityDisplay(anOwner);
      }
      aCtx.PendingUpdatePerform();
    }
  };

  //! 20,000 parts, each its own product, 1,000 of them selected in the tree.
  struct DeleteScene
  {
    BenchItem Item;
    std::vector<quorvane::handle<CafShapeOwner>> SelectedOwners;

    bool Init() { return Item.Viewer.initOffscreenViewer(Graphic3d_Vec2i(320, 240)); }

    //! A new document shown and listed as an import shows it; untimed.
    void Build()
    {
      VelkContext& aCtx = *Item.Viewer.Context();
      aCtx.ClearSelected(false);
      aCtx.ClearDocument();
      Item.Tree.setSelectedTreeItems(QModelIndexList(), false);
      Item.Doc->NewDocument();
      const quorvane::handle<XCAFDoc_ShapeTool> aTool =
        XCAFDoc_DocumentTool::ShapeTool(Item.Doc->Document()->Main());
      NCollection_Sequence<TDF_Label> aRoots;
      for (int anAsm = 0; anAsm < THE_NB_ASSEMBLIES; ++anAsm)
      {
        const TDF_Label anAsmLabel = aTool->NewShape();
        for (int aPart = 0; aPart < THE_NB_PARTS; ++aPart)
        {
          // a face of its own: every part is a product of its own
          const TDF_Label aProduct = aTool->AddShape(squareFace(), false);
          aTool->AddComponent(anAsmLabel, aProduct, gridPlace(anAsm * THE_NB_PARTS + aPart));
        }
        aRoots.Append(anAsmLabel);
      }
      aTool->UpdateAssemblies();

      TreeItem* aRoot = TreeItem::createEmptyRoot();
      NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>> anOwners;
      ImportTool::createPresentations(aRoot, anOwners, Item.Doc, aRoots, quorvane::handle<Message_ProgressIndicator>());
      QHash<QString, quorvane::handle<CafShapeOwner>> anOwnerOfPath;
      for (NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>>::Iterator anIter(anOwners); anIter.More();
           anIter.Next())
      {
        const quorvane::handle<CafShapeOwner> anOwner = quorvane::handle<CafShapeOwner>::DownCast(anIter.Value());
        aCtx.EntityDisplay(anOwner);
        anOwnerOfPath.insert(QString::fromUtf8(anOwner->Label()->Id->ToCString()), anOwner);
      }
      aCtx.PendingUpdatePerform();
      Item.Tree.changeRootItem(aRoot);

      QModelIndexList aSelected;
      SelectedOwners.clear();
      for (int anAsm = 0; anAsm < Item.Tree.rowCount(QModelIndex()); ++anAsm)
      {
        const QModelIndex anAsmIndex = Item.Tree.index(anAsm, 0, QModelIndex());
        for (int aPart = 0; aPart < Item.Tree.rowCount(anAsmIndex); aPart += THE_DELETE_STEP)
        {
          const QModelIndex aRow = Item.Tree.index(aPart, 0, anAsmIndex);
          aSelected.append(aRow);
          const TreeItem* anItem = static_cast<const TreeItem*>(aRow.internalPointer());
          SelectedOwners.push_back(anOwnerOfPath.value(QString::fromUtf8(anItem->PathId->ToCString())));
        }
      }
      Item.Tree.setSelectedTreeItems(aSelected, true);
    }

    int Command()
    {
      quorvane::handle<CmdDelete> aCmd = new CmdDelete(&Item);
      return aCmd->Perform();
    }

    //! The context calls of the command on the same owners, nothing else.
    void Bare()
    {
      VelkContext& aCtx = *Item.Viewer.Context();
      for (const quorvane::handle<CafShapeOwner>& anOwner : SelectedOwners)
        aCtx.EntityRemove(anOwner);
      aCtx.PendingUpdatePerform();
    }
  };
} // namespace

int main(int theArgc, char** theArgv)
{
  BareGlTools::useLlvmpipe();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication anApp(theArgc, theArgv);

  ColourScene aColour;
  if (!aColour.Build())
  {
    std::fprintf(stderr, "no offscreen view\n");
    return 1;
  }
  std::printf("median of %d runs\n", THE_NB_RUNS);
  std::printf("%-52s %10s %10s %7s\n", "case", "cmd ms", "bare ms", "ratio");

  int aResult = 0;
  const Quantity_Color aBlue(Quantity_NOC_BLUE1), aGreen(Quantity_NOC_GREEN);
  // the command itself puts the other colour back, so that document and styles agree
  const auto aResetColour = [&]() { aResult |= aColour.Command(aBlue); };
  const double aBare = median([&]() { aColour.Bare(aBlue); }, [&]() { aColour.Bare(aGreen); });
  const double aCmd = median(aResetColour, [&]() { aResult |= aColour.Command(aGreen); });
  const double aRatio = aCmd / std::max(aBare, 1e-6);
  std::printf("%-52s %10.2f %10.2f %7.2f%s\n", "colour one instance of a product used 10,000 times", aCmd, aBare,
              aRatio, aResult == 0 ? "" : " (failed)");
  std::fflush(stdout);
  bool isMet = aRatio <= 2.0 && aResult == 0;

  DeleteScene aDelete;
  if (!aDelete.Init())
  {
    std::fprintf(stderr, "no offscreen view\n");
    return 1;
  }
  int aDeleteResult = 0;
  size_t aNbSelected = 0;
  const double aDeleteBare = median([&]() { aDelete.Build(); }, [&]() { aDelete.Bare(); });
  const double aDeleteCmd = median(
    [&]() {
      aDelete.Build();
      aNbSelected = aDelete.SelectedOwners.size();
    },
    [&]() { aDeleteResult |= aDelete.Command(); });
  const double aDeleteRatio = aDeleteCmd / std::max(aDeleteBare, 1e-6);
  std::printf("%-52s %10.2f %10.2f %7.2f%s\n", "delete 1,000 selected of 20,000 parts", aDeleteCmd, aDeleteBare,
              aDeleteRatio, aDeleteResult == 0 && aNbSelected == 1000 ? "" : " (failed)");
  isMet = isMet && aDeleteRatio <= 2.0 && aDeleteResult == 0;
  std::printf("target (at most 2 x bare): %s\n", isMet ? "met" : "NOT met");
  return 0;
}
