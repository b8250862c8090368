#include "../Mesh/BRepMesh_TestTools.hxx"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Graphic3d_StructureManager.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_Presentation.hxx>
#include <SelectMgr_Selection.hxx>
#include <StdPrs_ShadedShape.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <StdSelect_BRepSelectionTool.hxx>
#include <Standard_NotImplemented.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace
{
  // Meshing of B-Rep faces needs every stage of the face mesher; the tests
  // that need it skip until it is complete.
  bool hasFaceMesher()
  {
    try
    {
      BRepMesh_IncrementalMesh aMesher(BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape(), 0.1);
      return true;
    }
    catch (const Standard_NotImplemented&)
    {
      return false;
    }
  }

  quorvane::handle<Prs3d_Drawer> drawer(const Standard_Real theDeflection, const Standard_Boolean theIsAuto)
  {
    quorvane::handle<Prs3d_Drawer> aDrawer = new Prs3d_Drawer();
    aDrawer->SetTypeOfDeflection(Aspect_TOD_ABSOLUTE);
    aDrawer->SetMaximalChordialDeviation(theDeflection);
    aDrawer->SetAutoTriangulation(theIsAuto);
    return aDrawer;
  }

}

TEST(StdPrs_ToolTriangulatedShape, TessellateKeepsMeshOnlyFaces)
{
  quorvane::handle<Poly_Triangulation> aTri = new Poly_Triangulation(3, 1, Standard_False);
  aTri->SetNode(2, gp_Pnt(1.0, 0.0, 0.0));
  aTri->SetNode(3, gp_Pnt(0.0, 1.0, 0.0));
  aTri->SetTriangle(1, Poly_Triangle(1, 2, 3));
  aTri->Deflection(5.0); // coarser than asked: still nothing to mesh again
  TopoDS_Face aFace;
  BRep_Builder().MakeFace(aFace, aTri);
  EXPECT_TRUE(StdPrs_ToolTriangulatedShape::Tessellate(aFace, drawer(0.01, Standard_True)));
  EXPECT_EQ(aTri, BRepMesh_TestTools::Triangulations(aFace)[0]);
}

TEST(StdPrs_ToolTriangulatedShape, TessellateFollowsTheDrawer)
{
  if (!hasFaceMesher())
    GTEST_SKIP() << "face mesher stages not built yet";
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape();
  const quorvane::handle<Prs3d_Drawer> aFine = drawer(0.01, Standard_True);
  EXPECT_FALSE(StdPrs_ToolTriangulatedShape::IsTessellated(aBox, aFine));
  ASSERT_TRUE(StdPrs_ToolTriangulatedShape::Tessellate(aBox, aFine));
  EXPECT_TRUE(StdPrs_ToolTriangulatedShape::IsTessellated(aBox, aFine));
  const std::vector<quorvane::handle<Poly_Triangulation>> aTris = BRepMesh_TestTools::Triangulations(aBox);
  // As fine already: nothing is meshed again, for the same or a coarser drawer.
  EXPECT_TRUE(StdPrs_ToolTriangulatedShape::Tessellate(aBox, aFine));
  EXPECT_TRUE(StdPrs_ToolTriangulatedShape::Tessellate(aBox, drawer(1.0, Standard_True)));
  EXPECT_EQ(aTris, BRepMesh_TestTools::Triangulations(aBox));
}

TEST(StdPrs_ToolTriangulatedShape, AutomaticTriangulationWhenAsked)
{
  if (!hasFaceMesher())
    GTEST_SKIP() << "face mesher stages not built yet";
  struct Case
  {
    const char* Name;
    bool IsAuto;
    bool IsSelection;
  };
  const Case aCases[] = {{"shaded, auto", true, false},
                         {"shaded, not auto", false, false},
                         {"selection, auto", true, true},
                         {"selection, not auto", false, true}};
  for (const Case& aCase : aCases)
  {
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape();
    if (aCase.IsSelection)
    {
      quorvane::handle<SelectMgr_Selection> aSel = new SelectMgr_Selection(0);
      StdSelect_BRepSelectionTool::ComputeSensitive(aBox, new StdSelect_BRepOwner(aBox, 5), aSel, 0.01, 0.5, 9, 500.0,
                                                    aCase.IsAuto);
    }
    else
    {
      quorvane::handle<Graphic3d_StructureManager> aManager =
        new Graphic3d_StructureManager(new Graphic3d_NullDriver());
      quorvane::handle<Prs3d_Presentation> aPrs = new Prs3d_Presentation(aManager);
      StdPrs_ShadedShape::Add(aPrs, aBox, drawer(0.01, aCase.IsAuto));
    }
    EXPECT_EQ(aCase.IsAuto, bool(StdPrs_ToolTriangulatedShape::IsTriangulated(aBox))) << aCase.Name;
  }
}
