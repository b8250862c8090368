#include "BRepMesh_TestTools.hxx"

#include <BRepMesh_ModelBuilder.hxx>
#include <TopoDS_Iterator.hxx>
#include <BRepMesh_ModelStorer.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

namespace
{
  // What the edge and face stages would leave: every edge a two-point
  // polygon between its vertices, every face a triangulation holding one
  // node per polygon point of its uses (nodes numbered in use order).
  void fakeMeshing(IMeshData_Model& theModel)
  {
    for (IMeshData_Edge& anEdge : theModel.Edges)
    {
      Standard_Real aFirst = 0.0, aLast = 0.0;
      BRep_Tool::Range(anEdge.Edge, aFirst, aLast);
      anEdge.Curve.Parameters = {aFirst, aLast};
      anEdge.Curve.Points = {BRep_Tool::Pnt(TopExp::FirstVertex(anEdge.Edge)),
                             BRep_Tool::Pnt(TopExp::LastVertex(anEdge.Edge))};
      anEdge.Deflection = 0.25;
    }
    for (Standard_Integer aF = 0; aF < theModel.NbFaces(); ++aF)
    {
      Standard_Integer aNbNodes = 0;
      for (IMeshData_Edge& anEdge : theModel.Edges)
      {
        for (IMeshData_PCurve& aPCurve : anEdge.PCurves)
        {
          if (aPCurve.Face == aF)
            aPCurve.Nodes = {aNbNodes + 1, aNbNodes + 2};
          aNbNodes += aPCurve.Face == aF ? 2 : 0;
        }
      }
      quorvane::handle<Poly_Triangulation> aTri = new Poly_Triangulation(aNbNodes, 1, Standard_True);
      aTri->SetTriangle(1, Poly_Triangle(1, 2, 3));
      aTri->Deflection(0.5);
      theModel.Faces[aF].Triangulation = aTri;
    }
  }

  IMeshData_Model fakeModel(const TopoDS_Shape& theShape)
  {
    IMeshData_Model aModel;
    BRepMesh_ModelBuilder::BuildRecords(theShape, IMeshTools_Parameters(), aModel);
    fakeMeshing(aModel);
    return aModel;
  }
}

TEST(BRepMesh_ModelStorer, FacesAndEdgePolygonsSharedByPlacements)
{
  const TopoDS_Compound aComp = BRepMesh_TestTools::TwoPlacements(BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape(), 5.0);
  TopoDS_Iterator aPlacement(aComp);
  const TopoDS_Shape aBox = aPlacement.Value();
  aPlacement.Next();
  const TopoDS_Shape aMoved = aPlacement.Value();

  const IMeshData_Model aModel = fakeModel(aComp);
  ASSERT_TRUE(BRepMesh_ModelStorer::Store(aModel));
  for (const TopoDS_Shape& aPlaced : {aBox, aMoved})
  {
    for (TopExp_Explorer aFaceExp(aPlaced, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(aFaceExp.Current());
      const Standard_Integer aRecord = aModel.FaceMap.FindIndex(aFace.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD)) - 1;
      ASSERT_GE(aRecord, 0);
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation>& aTri = BRep_Tool::Triangulation(aFace, aLoc);
      EXPECT_EQ(aModel.Faces[aRecord].Triangulation, aTri);
      for (TopExp_Explorer anEdgeExp(aFace, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next())
      {
        const quorvane::handle<Poly_PolygonOnTriangulation> aPoly =
          BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(anEdgeExp.Current()), aTri, aLoc);
        ASSERT_FALSE(aPoly.IsNull());
        ASSERT_TRUE(aPoly->HasParameters());
        EXPECT_EQ(2, aPoly->NbNodes());
        EXPECT_EQ(0.25, aPoly->Deflection());
        const IMeshData_Edge& anEdge = aModel.Edges[aModel.EdgeMap.FindIndex(anEdgeExp.Current().Located(
                                                      aFace.Location().Inverted() * anEdgeExp.Current().Location())
                                                      .Oriented(TopAbs_FORWARD)) - 1];
        EXPECT_EQ(anEdge.Curve.Parameters[1], aPoly->Parameter(2));
      }
    }
  }
}

TEST(BRepMesh_ModelStorer, SeamGetsTwoPolygons)
{
  const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape();
  const IMeshData_Model aModel = fakeModel(aCylinder);
  ASSERT_TRUE(BRepMesh_ModelStorer::Store(aModel));
  Standard_Integer aNbSeams = 0;
  for (TopExp_Explorer aFaceExp(aCylinder, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(aFaceExp.Current());
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation>& aTri = BRep_Tool::Triangulation(aFace, aLoc);
    for (TopExp_Explorer anEdgeExp(aFace, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anEdgeExp.Current());
      if (!BRep_Tool::IsClosed(anEdge, aFace))
        continue;
      ++aNbSeams;
      const quorvane::handle<Poly_PolygonOnTriangulation> aForward =
        BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(anEdge.Oriented(TopAbs_FORWARD)), aTri, aLoc);
      const quorvane::handle<Poly_PolygonOnTriangulation> aReversed =
        BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(anEdge.Oriented(TopAbs_REVERSED)), aTri, aLoc);
      ASSERT_FALSE(aForward.IsNull());
      ASSERT_FALSE(aReversed.IsNull());
      EXPECT_NE(aForward->Node(1), aReversed->Node(1));
    }
  }
  EXPECT_EQ(2, aNbSeams); // met once per use
}

TEST(BRepMesh_ModelStorer, FailedKeptAndFreeRecords)
{
  BRep_Builder aB;
  TopoDS_Edge aFree;
  aB.MakeEdge(aFree, new Geom_Line(gp::OX()), 1e-7);
  aB.Range(aFree, 0.0, 2.0);
  TopoDS_Vertex aV1, aV2;
  aB.MakeVertex(aV1, gp::Origin(), 1e-7);
  aB.MakeVertex(aV2, gp_Pnt(2.0, 0.0, 0.0), 1e-7);
  aB.Add(aFree, aV1.Oriented(TopAbs_FORWARD));
  aB.Add(aFree, aV2.Oriented(TopAbs_REVERSED));
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape();
  TopoDS_Compound aComp;
  aB.MakeCompound(aComp);
  aB.Add(aComp, aBox);
  aB.Add(aComp, aFree);

  struct Case
  {
    const char* Name;
    bool FailFaces;
    bool KeepFaces;
    bool FailFree;
    bool ExpectWritten;
  };
  const Case aCases[] = {{"all stored", false, false, false, true},
                         {"failed faces, free edge stored", true, false, false, true},
                         {"kept faces, failed free edge", false, true, true, false}};
  for (const Case& aCase : aCases)
  {
    for (TopExp_Explorer anExp(aComp, TopAbs_FACE); anExp.More(); anExp.Next())
      aB.UpdateFace(TopoDS::Face(anExp.Current()), quorvane::handle<Poly_Triangulation>());
    aB.UpdateEdge(aFree, quorvane::handle<Poly_Polygon3D>());

    IMeshData_Model aModel = fakeModel(aComp);
    for (IMeshData_Face& aFace : aModel.Faces)
    {
      aFace.Status |= aCase.FailFaces ? IMeshData_Failure : 0;
      aFace.IsKept = aCase.KeepFaces;
    }
    IMeshData_Edge& aFreeRecord = aModel.Edges.back();
    ASSERT_TRUE(aFreeRecord.IsFree);
    aFreeRecord.Status |= aCase.FailFree ? IMeshData_Failure : 0;

    EXPECT_EQ(aCase.ExpectWritten, bool(BRepMesh_ModelStorer::Store(aModel))) << aCase.Name;
    TopExp_Explorer aFaceExp(aBox, TopAbs_FACE);
    TopLoc_Location aLoc;
    EXPECT_EQ(!aCase.FailFaces && !aCase.KeepFaces,
              !BRep_Tool::Triangulation(TopoDS::Face(aFaceExp.Current()), aLoc).IsNull())
      << aCase.Name;
    const quorvane::handle<Poly_Polygon3D>& aPolygon = BRep_Tool::Polygon3D(aFree, aLoc);
    ASSERT_EQ(!aCase.FailFree, !aPolygon.IsNull()) << aCase.Name;
    if (!aPolygon.IsNull())
    {
      EXPECT_EQ(2, aPolygon->NbNodes());
      EXPECT_EQ(2.0, aPolygon->Parameters()(2));
      EXPECT_EQ(2.0, aPolygon->Nodes()(2).X());
    }
  }
}
