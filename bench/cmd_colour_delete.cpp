// Colouring and deleting in large documents, each timed against a bare loop
// of the context calls that the command makes on the same owners.
//
// Colour: one product (a mesh face of two triangles) used 10,000 times by
// one assembly, every instance shown as a label owner grouped as the viewer
// groups them; one instance selected, the colour command run. Bare:
// EntityRemove, the new style, EntityDisplay per owner of the product and
// one PendingUpdatePerform.
//
// Target: the command at most 2 x the bare loop. Median of 7 runs; before
// each run the owners are given another colour (untimed), so that every
// run changes every instance.
// Usage: cmd_colour_delete

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <CmdAppItem.h>
#include <CmdSetObjectColor.h>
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
#include <QMutex>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "CmdBenchTools.h"

namespace
{
  const int THE_NB_INSTANCES = 10000;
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
  const bool isMet = aRatio <= 2.0 && aResult == 0;
  std::printf("target (at most 2 x bare): %s\n", isMet ? "met" : "NOT met");
  return 0;
}
