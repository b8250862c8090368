// The transverse section command on a plate-and-stiffener structure of
// 1,000 parts, against the mesh section builder cutting the same parts.
//
// The structure (X along, Y across, Z up, millimetres), every part its own
// product as one mesh face of quadrangles with the elemental quantity
// "Thickness", all 30,000 long so that a section at X = 15,000 cuts each:
// the bottom plate, both sides, two longitudinal bulkheads and the centre
// girder; 14 stringers on each side; 390 flat bars on the bottom; 288 angle
// bars on the left side and 288 T bars on the right one. Shown and listed as
// the import shows a document, in an offscreen view.
//
// Command: `CmdMakeSection::Perform` (classification, the section drawing,
// every label, the inner plates selected, the camera put back). Bare: a
// `MeshPrsSectionBuilder` with the command's plane and slab tolerance, fed
// the same shapes, and its result shape (section and planar segments).
// Target: the command at most 2 x the bare cut. Median of 5 runs; the
// temporary presentations of a run are cleared (untimed) before the next.
// The command is also timed without a PMI controller, which makes no
// labels, to tell the labels' share.
// Usage: cmd_section_bench

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <CmdMakeSection.h>
#include <ImportTool.h>
#include <MeshData_Data.h>
#include <MeshPrsSectionBuilder.h>
#include <PmiController.h>
#include <PmiTempAnnotation.h>
#include <TreeItem.h>
#include <TreeModel.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp.hxx>

#include <QGuiApplication>

#include <array>
#include <cstdio>
#include <vector>

#include "CmdBenchTools.h"

namespace
{
  const int THE_NB_RUNS = 5;
  const double THE_X0 = 0.0, THE_X1 = 30000.0, THE_CUT = 15000.0;

  typedef std::array<gp_Pnt, 4> Quad;

  //! A quadrangle in a plane of constant Y from theZ0 to theZ1, along the whole length.
  Quad alongY(double theY, double theZ0, double theZ1)
  {
    return {gp_Pnt(THE_X0, theY, theZ0), gp_Pnt(THE_X1, theY, theZ0), gp_Pnt(THE_X1, theY, theZ1),
            gp_Pnt(THE_X0, theY, theZ1)};
  }

  //! A quadrangle in a plane of constant Z from theY0 to theY1, along the whole length.
  Quad alongZ(double theZ, double theY0, double theY1)
  {
    return {gp_Pnt(THE_X0, theY0, theZ), gp_Pnt(THE_X1, theY0, theZ), gp_Pnt(THE_X1, theY1, theZ),
            gp_Pnt(THE_X0, theY1, theZ)};
  }

  //! One part: its quadrangles, each with its thickness.
  struct Part
  {
    std::vector<std::pair<double, Quad>> Quads;
  };

  std::vector<Part> structureParts()
  {
    std::vector<Part> aParts;
    const auto add = [&](std::initializer_list<std::pair<double, Quad>> theQuads) { aParts.push_back(Part{theQuads}); };
    add({{12.0, alongZ(0.0, -10000.0, 10000.0)}});  // bottom
    add({{14.0, alongY(-10000.0, 0.0, 15000.0)}});  // sides
    add({{14.0, alongY(10000.0, 0.0, 15000.0)}});
    add({{10.0, alongY(-8500.0, 0.0, 15000.0)}});   // longitudinal bulkheads
    add({{10.0, alongY(8500.0, 0.0, 15000.0)}});
    add({{16.0, alongY(0.0, 0.0, 2000.0)}});        // centre girder
    for (int aLevel = 1; aLevel <= 14; ++aLevel)    // stringers
    {
      add({{10.0, alongZ(1000.0 * aLevel, -10000.0, -7000.0)}});
      add({{10.0, alongZ(1000.0 * aLevel + 500.0, 7000.0, 10000.0)}});
    }
    for (int aBar = 0; aBar < 390; ++aBar)          // flat bars on the bottom
      add({{10.0, alongY(-9750.0 + 50.0 * aBar, 0.0, 200.0)}});
    for (int aBar = 0; aBar < 288; ++aBar)          // angle bars left, T bars right
    {
      const double aZ = 300.0 + 50.0 * aBar;
      add({{10.0, alongZ(aZ, -10000.0, -9800.0)}, {12.0, alongY(-9800.0, aZ - 100.0, aZ)}});
      add({{10.0, alongZ(aZ, 9800.0, 10000.0)}, {12.0, alongY(9800.0, aZ - 50.0, aZ + 50.0)}});
    }
    return aParts;
  }

  //! The part as one mesh face with its "Thickness" per quadrangle.
  TopoDS_Shape partFace(const Part& thePart)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic, true);
    quorvane::handle<MeshData_ScalarProperty> aThickness =
      new MeshData_ScalarProperty("Thickness", MeshData_Property::MappingType_Elemental, 16);
    aThickness->myMinValue = 1.0e100;
    aThickness->myMaxValue = -1.0e100;
    for (const std::pair<double, Quad>& aQuad : thePart.Quads)
    {
      const int aFirst = aMesh->myPositions.Length();
      for (const gp_Pnt& aCorner : aQuad.second)
        aMesh->myPositions.Append(NCollection_Vec3<float>(float(aCorner.X()), float(aCorner.Y()), float(aCorner.Z())));
      aMesh->myElements.Append(NCollection_Vec4<int>(aFirst, aFirst + 1, aFirst + 2, aFirst + 3));
      aThickness->myValues.Append(float(aQuad.first));
      aThickness->myMinValue = std::min(aThickness->myMinValue, aQuad.first);
      aThickness->myMaxValue = std::max(aThickness->myMaxValue, aQuad.first);
    }
    aMesh->myElementalQuantities.Append(aThickness);
    aMesh->UpdateBoundingBoxProxy();
    return MeshData_Data::MakeFace(aMesh);
  }

  //! The bench item with the PMI controller the command annotates into.
  class SectionItem : public CmdBenchTools::BenchItem
  {
  public:
    quorvane::handle<PmiController> Pmi = new PmiController();
    quorvane::handle<PmiController> ItemPmiController() const override { return Pmi; }
  };

  //! The structure shown and listed as the import shows it; the shapes cut, in the document's order.
  bool buildScene(SectionItem& theItem, std::vector<TopoDS_Shape>& theShapes)
  {
    if (!theItem.Viewer.initOffscreenViewer(Graphic3d_Vec2i(320, 240)))
      return false;
    const quorvane::handle<XCAFDoc_ShapeTool> aTool = XCAFDoc_DocumentTool::ShapeTool(theItem.Doc->Document()->Main());
    NCollection_Sequence<TDF_Label> aRoots;
    for (const Part& aPart : structureParts())
      aRoots.Append(aTool->AddShape(partFace(aPart), false));
    TreeItem* aRoot = TreeItem::createEmptyRoot();
    NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>> anOwners;
    ImportTool::createPresentations(aRoot, anOwners, theItem.Doc, aRoots, quorvane::handle<Message_ProgressIndicator>());
    VelkContext& aCtx = *theItem.Viewer.Context();
    for (NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>>::Iterator anIter(anOwners); anIter.More();
         anIter.Next())
    {
      const quorvane::handle<CafShapeOwner> anOwner = quorvane::handle<CafShapeOwner>::DownCast(anIter.Value());
      aCtx.EntityDisplay(anOwner);
      theShapes.push_back(anOwner->Shape());
    }
    aCtx.PendingUpdatePerform();
    theItem.Tree.changeRootItem(aRoot);
    return true;
  }
}

int main(int theArgc, char** theArgv)
{
  BareGlTools::useLlvmpipe();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication anApp(theArgc, theArgv);

  SectionItem anItem;
  std::vector<TopoDS_Shape> aShapes;
  if (!buildScene(anItem, aShapes))
  {
    std::fprintf(stderr, "no offscreen view\n");
    return 1;
  }
  const gp_Pln aPlane(gp_Pnt(THE_CUT, 0.0, 0.0), gp::DX());
  const auto aClear = [&]() { PmiTempAnnotation::ClearTemporary(*anItem.Pmi, anItem.Viewer.Context()); };

  int aResult = -1;
  quorvane::handle<CmdMakeSection> aCmd;
  const double aCommand = CmdBenchTools::median(THE_NB_RUNS, aClear, [&]() {
    aCmd = new CmdMakeSection(&anItem, aPlane);
    aResult = aCmd->Perform();
  });
  const int aNbLabels = anItem.Pmi->myTempPresentations.Extent();
  aClear();

  // the same run without a PMI controller: classification, cut and camera, no labels
  const quorvane::handle<PmiController> aPmi = anItem.Pmi;
  anItem.Pmi.Nullify();
  const double anUnlabelled = CmdBenchTools::median(THE_NB_RUNS, []() {}, [&]() {
    quorvane::handle<CmdMakeSection> aBare = new CmdMakeSection(&anItem, aPlane);
    aBare->Perform();
  });
  anItem.Pmi = aPmi;

  int aNbSegments = 0;
  TopoDS_Shape aCut;
  const double aBare = CmdBenchTools::median(THE_NB_RUNS, []() {}, [&]() {
    MeshPrsSectionBuilder aBuilder(aPlane);
    aBuilder.SetTolerance(100.0);
    for (const TopoDS_Shape& aShape : aShapes)
      aBuilder.AddShape(aShape);
    aCut = aBuilder.ResultShape(false, true, true);
    aNbSegments = aBuilder.SectionSegments().Length() + aBuilder.PlanarSegments().Length();
  });
  int aNbEdges = 0;
  for (TopExp_Explorer anExp(aCut, TopAbs_EDGE); anExp.More(); anExp.Next())
    ++aNbEdges;

  const CmdMakeSection::Classes& aSets = aCmd->LastClasses();
  std::printf("section of %d parts, median of %d runs (command result %d)\n", int(aShapes.size()), THE_NB_RUNS,
              aResult);
  std::printf("  sets: %d plates (%d inner), %d bottom plates, %d stiffeners (%d bottom), %d + %d stringers; %d labels\n",
              aSets.Plates.Extent(), aSets.InnerPlates.Extent(), aSets.BottomPlates.Extent(), aSets.Stiffeners.Extent(),
              aSets.BottomStiffeners.Extent(), aSets.LeftStringers.Extent(), aSets.RightStringers.Extent(), aNbLabels);
  std::printf("  bare cut: %d segments, %d edges\n", aNbSegments, aNbEdges);
  std::printf("  command %.1f ms, bare cut %.1f ms = %.2fx (target 2x: %s)\n", aCommand, aBare, aCommand / aBare,
              aCommand <= 2.0 * aBare ? "met" : "not met");
  std::printf("  command without labels %.1f ms = %.2fx the bare cut\n", anUnlabelled, anUnlabelled / aBare);
  return aResult == 0 ? 0 : 1;
}
