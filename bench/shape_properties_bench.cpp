// The properties panel's sections on large inputs.
//
// Computed properties (area, volume, centroid) of the 2,000,000-triangle
// torus soup as one mesh face, as an STL is read: on one thread against a
// plain loop summing the signed tetrahedra and the areas over the same float
// arrays (target: at most 1.5 times the loop), and on 8 threads against one
// (target: at least 5 times faster).
// Statistics of a compound of 100,000 box faces against a bare explorer walk
// over the same sub-shapes (target: at most 3 times the walk).
//
// Median of 5 runs each. Usage: shape_properties_bench

#include <CmdShapeProperties.h>
#include <TreeItem.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <OSD_ThreadPool.hxx>
#include <TDF_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs_DocumentExplorer.hxx>
#include <gp_Trsf.hxx>

#include <QCoreApplication>

#include <cstdio>

#include "CmdBenchTools.h"
#include "TorusSoup.h"

namespace
{
  //! Puts theShape into the item's document as its one part, shown as one selected row.
  void selectOnePart(CmdBenchItem& theItem, const TopoDS_Shape& theShape)
  {
    theItem.Doc->NewDocument();
    const TDF_Label aLabel = XCAFDoc_DocumentTool::ShapeTool(theItem.Doc->Document()->Main())->AddShape(theShape, false);
    TreeItem* aRoot = TreeItem::createEmptyRoot();
    new TreeItem("part", "part", TDF_Tool::Entry(aLabel).ToCString(),
                 new TCollection_HAsciiString(XCAFPrs_DocumentExplorer::DefineChildId(aLabel, "")), aRoot);
    theItem.Tree.changeRootItem(aRoot);
    theItem.Tree.setSelectedTreeItems({theItem.Tree.index(0, 0, QModelIndex())}, true);
  }

  //! The sums the computed section makes, by a plain loop over the float arrays.
  double plainLoop(const MeshData_Data& theMesh, double& theArea)
  {
    double aVolume = 0.0, anArea = 0.0;
    for (const NCollection_Vec4<int>& anElem : theMesh.myElements)
    {
      const NCollection_Vec3<float>& a = theMesh.myPositions.Value(anElem[0]);
      const NCollection_Vec3<float>& b = theMesh.myPositions.Value(anElem[1]);
      const NCollection_Vec3<float>& c = theMesh.myPositions.Value(anElem[2]);
      const double ax = a.x(), ay = a.y(), az = a.z(), bx = b.x(), by = b.y(), bz = b.z(), cx = c.x(), cy = c.y(),
                   cz = c.z();
      aVolume += (ax * (by * cz - bz * cy) - ay * (bx * cz - bz * cx) + az * (bx * cy - by * cx)) / 6.0;
      const double nx = (by - ay) * (cz - az) - (bz - az) * (cy - ay), ny = (bz - az) * (cx - ax) - (bx - ax) * (cz - az),
                   nz = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
      anArea += 0.5 * std::sqrt(nx * nx + ny * ny + nz * nz);
    }
    theArea = anArea;
    return aVolume;
  }
}

int main(int theArgc, char** theArgv)
{
  QCoreApplication anApp(theArgc, theArgv);
  CmdBenchItem anItem;

  const quorvane::handle<MeshData_Data> aMesh = TorusSoup::Mesh(0, 2000000);
  selectOnePart(anItem, MeshData_Data::MakeFace(aMesh));
  quorvane::handle<CmdShapeProperties> aComputed =
    new CmdShapeProperties(&anItem, CmdShapeProperties::Section_BasicComputed);
  double anArea = 0.0, aVolume = 0.0;
  const double aLoop = CmdBenchTools::median(5, []() {}, [&]() { aVolume = plainLoop(*aMesh, anArea); });
  const quorvane::handle<OSD_ThreadPool>& aPool = OSD_ThreadPool::DefaultPool();
  const auto aTimed = [&](int theThreads) {
    aPool->SetNbDefaultThreadsToLaunch(theThreads);
    return CmdBenchTools::median(5, []() {}, [&]() { aComputed->Perform(); });
  };
  const double anOne = aTimed(1);
  const double anEight = aTimed(8);
  aPool->SetNbDefaultThreadsToLaunch(-1);
  std::printf("computed properties, 2,000,000 triangles: plain loop %.1f ms (volume %.6g, area %.6g)\n", aLoop,
              aVolume, anArea);
  std::printf("  section, 1 thread  %.1f ms = %.2fx the loop (target 1.5x: %s)\n", anOne, anOne / aLoop,
              anOne <= 1.5 * aLoop ? "met" : "not met");
  std::printf("  section, 8 threads %.1f ms = %.2fx faster than 1 (target 5x: %s; pool of %d threads)\n", anEight,
              anOne / anEight, anOne >= 5.0 * anEight ? "met" : "not met", aPool->NbThreads());
  std::printf("  rows: %s\n", aComputed->Result().join(" | ").toUtf8().constData());

  TopoDS_Compound aCompound;
  BRep_Builder().MakeCompound(aCompound);
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape();
  for (int anIter = 0; anIter < 100000 / 6 + 1; ++anIter)
  {
    // boxes of their own, so that every face is an entity of its own
    gp_Trsf aMove;
    aMove.SetTranslation(gp_Vec(2.0 * anIter, 0.0, 0.0));
    BRep_Builder().Add(aCompound, BRepPrimAPI_MakeBox(gp_Pnt(2.0 * anIter, 0.0, 0.0), 1.0, 1.0, 1.0).Shape());
  }
  selectOnePart(anItem, aCompound);
  quorvane::handle<CmdShapeProperties> aStats = new CmdShapeProperties(&anItem, CmdShapeProperties::Section_Statistics);
  int aNbSubShapes = 0;
  const double aWalk = CmdBenchTools::median(5, []() {}, [&]() {
    aNbSubShapes = 0;
    for (int aKind = TopAbs_COMPOUND; aKind < TopAbs_SHAPE; ++aKind)
      for (TopExp_Explorer anExp(aCompound, TopAbs_ShapeEnum(aKind)); anExp.More(); anExp.Next())
        ++aNbSubShapes;
  });
  const double aSection = CmdBenchTools::median(5, []() {}, [&]() { aStats->Perform(); });
  std::printf("statistics, %d box faces: explorer walk %.1f ms (%d sub-shapes), section %.1f ms = %.2fx (target 3x: %s)\n",
              6 * (100000 / 6 + 1), aWalk, aNbSubShapes, aSection, aSection / aWalk,
              aSection <= 3.0 * aWalk ? "met" : "not met");
  return 0;
}
