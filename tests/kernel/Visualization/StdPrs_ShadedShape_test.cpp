#include <BRep_Builder.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Prs3d_ToolCylinder.hxx>
#include <Prs3d_ToolDisk.hxx>
#include <Prs3d_ToolSphere.hxx>
#include <StdPrs_BndBox.hxx>
#include <StdPrs_DeflectionCurve.hxx>
#include <StdPrs_ShadedShape.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <StdPrs_WFShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

#include <gtest/gtest.h>

#include <map>

namespace
{
  gp_Pnt corner(Standard_Integer theIndex, const gp_XYZ& theSize)
  {
    return gp_Pnt((theIndex & 1) ? theSize.X() : 0.0, (theIndex & 2) ? theSize.Y() : 0.0, (theIndex & 4) ? theSize.Z() : 0.0);
  }

  //! A closed box of six faces, each a triangulation of its 4 corners in 2
  //! triangles facing outwards, and 12 edges shared by two faces each, with
  //! polygons on both face triangulations.
  TopoDS_Solid makeBox(const gp_XYZ& theSize)
  {
    // Corners of each face, counter-clockwise seen from outside.
    const Standard_Integer aFaces[6][4] = {
      { 0, 4, 6, 2 }, { 1, 3, 7, 5 },   // -X, +X
      { 0, 1, 5, 4 }, { 2, 6, 7, 3 },   // -Y, +Y
      { 0, 2, 3, 1 }, { 4, 5, 7, 6 } }; // -Z, +Z
    BRep_Builder aBuilder;
    TopoDS_Vertex aVertices[8];
    for (Standard_Integer aCorner = 0; aCorner < 8; ++aCorner)
      aBuilder.MakeVertex(aVertices[aCorner], corner(aCorner, theSize), 1.0e-7);

    std::map<std::pair<Standard_Integer, Standard_Integer>, TopoDS_Edge> anEdges;
    TopoDS_Shell aShell;
    aBuilder.MakeShell(aShell);
    for (const auto& aFaceCorners : aFaces)
    {
      quorvane::handle<Poly_Triangulation> aTris = new Poly_Triangulation(4, 2, Standard_True);
      for (Standard_Integer aNode = 0; aNode < 4; ++aNode)
      {
        aTris->SetNode(aNode + 1, corner(aFaceCorners[aNode], theSize));
        aTris->SetUVNode(aNode + 1, gp_Pnt2d((aNode == 1 || aNode == 2) ? 1.0 : 0.0, aNode >= 2 ? 1.0 : 0.0));
      }
      aTris->SetTriangle(1, Poly_Triangle(1, 2, 3));
      aTris->SetTriangle(2, Poly_Triangle(1, 3, 4));
      TopoDS_Face aFace;
      aBuilder.MakeFace(aFace, aTris);

      TopoDS_Wire aWire;
      aBuilder.MakeWire(aWire);
      for (Standard_Integer aSide = 0; aSide < 4; ++aSide)
      {
        const Standard_Integer aFrom = aFaceCorners[aSide], aTo = aFaceCorners[(aSide + 1) % 4];
        const std::pair<Standard_Integer, Standard_Integer> aKey(std::min(aFrom, aTo), std::max(aFrom, aTo));
        TopoDS_Edge& anEdge = anEdges[aKey];
        if (anEdge.IsNull())
        {
          aBuilder.MakeEdge(anEdge);
          aBuilder.Add(anEdge, aVertices[aKey.first].Oriented(TopAbs_FORWARD));
          aBuilder.Add(anEdge, aVertices[aKey.second].Oriented(TopAbs_REVERSED));
        }
        // Nodes of the face triangulation from the edge's first vertex to its last.
        const Standard_Integer aNodeFrom = aFrom == aKey.first ? aSide + 1 : (aSide + 1) % 4 + 1;
        const Standard_Integer aNodeTo = aFrom == aKey.first ? (aSide + 1) % 4 + 1 : aSide + 1;
        NCollection_Array1<Standard_Integer> aNodes(1, 2);
        aNodes.SetValue(1, aNodeFrom);
        aNodes.SetValue(2, aNodeTo);
        aBuilder.UpdateEdge(anEdge, new Poly_PolygonOnTriangulation(aNodes), aTris, TopLoc_Location());
        aBuilder.Add(aWire, aFrom == aKey.first ? anEdge : TopoDS::Edge(anEdge.Reversed()));
      }
      aBuilder.Add(aFace, aWire);
      aBuilder.Add(aShell, aFace);
    }
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid(aSolid);
    aBuilder.Add(aSolid, aShell);
    return aSolid;
  }

  struct Scene
  {
    quorvane::handle<Graphic3d_StructureManager> Manager = new Graphic3d_StructureManager(new Graphic3d_NullDriver());
    quorvane::handle<Prs3d_Drawer> Drawer = new Prs3d_Drawer();
    quorvane::handle<Prs3d_Presentation> Prs = new Prs3d_Presentation(Manager);
  };

  //! The first array of the given kind in a structure.
  quorvane::handle<Graphic3d_Buffer> findArray(const Prs3d_Presentation& thePrs, Graphic3d_TypeOfPrimitiveArray theType,
                                               quorvane::handle<Graphic3d_IndexBuffer>* theIndices = nullptr,
                                               quorvane::handle<Graphic3d_Group>* theGroup = nullptr)
  {
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(thePrs.Groups()); aGroupIter.More(); aGroupIter.Next())
    {
      for (Graphic3d_Group::SequenceOfElements::Iterator anElemIter(aGroupIter.Value()->Elements()); anElemIter.More(); anElemIter.Next())
      {
        const Graphic3d_Group::Element& anElem = anElemIter.Value();
        if (anElem.Kind == Graphic3d_Group::ElementKind_Array && anElem.ArrayType == theType)
        {
          if (theIndices != nullptr)
            *theIndices = anElem.Indices;
          if (theGroup != nullptr)
            *theGroup = aGroupIter.Value();
          return anElem.Attributes;
        }
      }
    }
    return quorvane::handle<Graphic3d_Buffer>();
  }
}

TEST(StdPrs_ShadedShape, BoxOfTwelveTrianglesGivesOutwardNormalsInAClosedGroup)
{
  Scene aScene;
  const TopoDS_Solid aBox = makeBox(gp_XYZ(2.0, 3.0, 4.0));
  ASSERT_TRUE(StdPrs_ToolTriangulatedShape::IsTriangulated(aBox));
  ASSERT_TRUE(StdPrs_ToolTriangulatedShape::IsClosed(aBox));

  StdPrs_ShadedShape::Add(aScene.Prs, aBox, aScene.Drawer);
  quorvane::handle<Graphic3d_IndexBuffer> anIndices;
  quorvane::handle<Graphic3d_Group> aGroup;
  const quorvane::handle<Graphic3d_Buffer> aVerts = findArray(*aScene.Prs, Graphic3d_TOPA_TRIANGLES, &anIndices, &aGroup);
  ASSERT_FALSE(aVerts.IsNull());
  ASSERT_FALSE(anIndices.IsNull());
  EXPECT_EQ(24, aVerts->NbElements);
  EXPECT_EQ(36, anIndices->NbElements);
  EXPECT_EQ(2, anIndices->Stride) << "24 vertices fit 16-bit indices";
  EXPECT_TRUE(aGroup->IsClosed());
  EXPECT_EQ(aScene.Drawer->ShadingAspect()->Aspect(), aGroup->Aspects());
  EXPECT_EQ(1, aScene.Prs->NumberOfGroups()) << "no free elements, no boundaries by default";

  // Every triangle's winding and its vertex normals point away from the box centre.
  const Standard_Integer aNormIndex = aVerts->FindAttribute(Graphic3d_TOA_NORM);
  ASSERT_GE(aNormIndex, 0);
  const gp_XYZ aCentre(1.0, 1.5, 2.0);
  for (Standard_Integer aTri = 0; aTri < 12; ++aTri)
  {
    gp_XYZ aPnts[3];
    for (Standard_Integer aCorner = 0; aCorner < 3; ++aCorner)
    {
      const Standard_Integer aVertex = anIndices->Index(3 * aTri + aCorner);
      const Graphic3d_Vec3& aPos = *reinterpret_cast<const Graphic3d_Vec3*>(aVerts->AttributeValue(0, aVertex));
      aPnts[aCorner].SetCoord(aPos.x(), aPos.y(), aPos.z());
      const Graphic3d_Vec3& aNorm = *reinterpret_cast<const Graphic3d_Vec3*>(aVerts->AttributeValue(aNormIndex, aVertex));
      EXPECT_NEAR(1.0, aNorm.Modulus(), 1e-6);
      EXPECT_GT(gp_XYZ(aNorm.x(), aNorm.y(), aNorm.z()).Dot(aPnts[aCorner] - aCentre), 0.0) << "triangle " << aTri;
    }
    const gp_XYZ aWinding = (aPnts[1] - aPnts[0]).Crossed(aPnts[2] - aPnts[0]);
    EXPECT_GT(aWinding.Dot((aPnts[0] + aPnts[1] + aPnts[2]) / 3.0 - aCentre), 0.0) << "triangle " << aTri;
  }

  // The structure's bounds are the box.
  const Bnd_Box aBounds = aScene.Prs->MinMaxValues();
  Standard_Real aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
  aBounds.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  EXPECT_NEAR(0.0, aXmin, 1e-6);
  EXPECT_NEAR(4.0, aZmax, 1e-6);
}

TEST(StdPrs_ShadedShape, ReversedAndPlacedFacesTurnTheirTriangles)
{
  const TopoDS_Solid aBox = makeBox(gp_XYZ(1.0, 1.0, 1.0));
  TopoDS_Face aFace;
  for (TopExp_Explorer anExp(aBox, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    aFace = TopoDS::Face(anExp.Current());
    break;
  }
  // The first face looks towards -X; reversed it looks towards +X.
  const quorvane::handle<Graphic3d_ArrayOfTriangles> aPlain = StdPrs_ShadedShape::FillTriangles(aFace);
  const quorvane::handle<Graphic3d_ArrayOfTriangles> aReversed = StdPrs_ShadedShape::FillTriangles(aFace.Reversed());
  ASSERT_FALSE(aPlain.IsNull());
  ASSERT_FALSE(aReversed.IsNull());
  EXPECT_NEAR(-1.0, aPlain->VertexNormal(1).X(), 1e-6);
  EXPECT_NEAR(1.0, aReversed->VertexNormal(1).X(), 1e-6);
  EXPECT_EQ(aPlain->Edge(2), aReversed->Edge(3));
  EXPECT_EQ(aPlain->Edge(3), aReversed->Edge(2));

  // A location moves the points and turns the normals.
  gp_Trsf aTrsf;
  aTrsf.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI / 2.0);
  const quorvane::handle<Graphic3d_ArrayOfTriangles> aPlaced = StdPrs_ShadedShape::FillTriangles(aFace.Moved(TopLoc_Location(aTrsf)));
  EXPECT_NEAR(-1.0, aPlaced->VertexNormal(1).Y(), 1e-6);

  // Texture coordinates from the face's UV, repeated twice.
  const quorvane::handle<Graphic3d_ArrayOfTriangles> aTextured =
    StdPrs_ShadedShape::FillTriangles(aFace, Standard_True, gp_Pnt2d(0, 0), gp_Pnt2d(2, 2), gp_Pnt2d(1, 1));
  ASSERT_TRUE(aTextured->HasVertexTexels());
  EXPECT_NEAR(2.0, aTextured->VertexTexel(3).X(), 1e-6);
  EXPECT_NEAR(2.0, aTextured->VertexTexel(3).Y(), 1e-6);
}

TEST(StdPrs_ShadedShape, FaceBoundariesTakeEachEdgeOnce)
{
  Scene aScene;
  const TopoDS_Solid aBox = makeBox(gp_XYZ(1.0, 1.0, 1.0));
  const quorvane::handle<Graphic3d_ArrayOfSegments> aBoundaries = StdPrs_ShadedShape::FillFaceBoundaries(aBox);
  ASSERT_FALSE(aBoundaries.IsNull());
  EXPECT_EQ(24, aBoundaries->VertexNumber());

  aScene.Drawer->SetFaceBoundaryDraw(Standard_True);
  StdPrs_ShadedShape::Add(aScene.Prs, aBox, aScene.Drawer);
  quorvane::handle<Graphic3d_Group> aGroup;
  ASSERT_FALSE(findArray(*aScene.Prs, Graphic3d_TOPA_SEGMENTS, nullptr, &aGroup).IsNull());
  EXPECT_EQ(aScene.Drawer->FaceBoundaryAspect()->Aspect(), aGroup->Aspects());
}

TEST(StdPrs_WFShape, EdgesAreSortedByTheFacesTheyBound)
{
  const TopoDS_Solid aBox = makeBox(gp_XYZ(1.0, 1.0, 1.0));
  struct Case
  {
    const char* Name;
    Standard_Boolean UnFreeDraw;
    Standard_Integer NbSegmentVertices;
  };
  const Case aCases[] = { { "shared boundaries drawn", Standard_True, 24 }, { "shared boundaries hidden", Standard_False, 0 } };
  for (const Case& aCase : aCases)
  {
    Scene aScene;
    aScene.Drawer->SetUnFreeBoundaryDraw(aCase.UnFreeDraw);
    StdPrs_WFShape::Add(aScene.Prs, aBox, aScene.Drawer, Standard_False);
    quorvane::handle<Graphic3d_Group> aGroup;
    const quorvane::handle<Graphic3d_Buffer> aSegs = findArray(*aScene.Prs, Graphic3d_TOPA_SEGMENTS, nullptr, &aGroup);
    EXPECT_EQ(aCase.NbSegmentVertices, aSegs.IsNull() ? 0 : aSegs->NbElements) << aCase.Name;
    if (!aSegs.IsNull())
    {
      EXPECT_EQ(aScene.Drawer->UnFreeBoundaryAspect()->Aspect(), aGroup->Aspects()) << aCase.Name;
    }
  }

  // A free edge with a 3D polygon is a wire; its vertices are not free.
  Scene aScene;
  BRep_Builder aBuilder;
  NCollection_Array1<gp_Pnt> aNodes(1, 3);
  aNodes.SetValue(1, gp_Pnt(0, 0, 0));
  aNodes.SetValue(2, gp_Pnt(1, 0, 0));
  aNodes.SetValue(3, gp_Pnt(1, 1, 0));
  TopoDS_Edge anEdge;
  aBuilder.MakeEdge(anEdge, new Poly_Polygon3D(aNodes));
  TopoDS_Vertex aLonely;
  aBuilder.MakeVertex(aLonely, gp_Pnt(5, 5, 5), 1.0e-7);
  TopoDS_Compound aCompound;
  aBuilder.MakeCompound(aCompound);
  aBuilder.Add(aCompound, anEdge);
  aBuilder.Add(aCompound, aLonely);
  StdPrs_WFShape::Add(aScene.Prs, aCompound, aScene.Drawer);
  quorvane::handle<Graphic3d_Group> aWireGroup, aPointGroup;
  const quorvane::handle<Graphic3d_Buffer> aWire = findArray(*aScene.Prs, Graphic3d_TOPA_SEGMENTS, nullptr, &aWireGroup);
  const quorvane::handle<Graphic3d_Buffer> aPoints = findArray(*aScene.Prs, Graphic3d_TOPA_POINTS, nullptr, &aPointGroup);
  ASSERT_FALSE(aWire.IsNull());
  EXPECT_EQ(4, aWire->NbElements) << "two segments of the polygon";
  EXPECT_EQ(aScene.Drawer->WireAspect()->Aspect(), aWireGroup->Aspects());
  ASSERT_FALSE(aPoints.IsNull());
  EXPECT_EQ(1, aPoints->NbElements);
}

// A free edge is drawn over its whole range, however far its parameters
// run: only an unbounded end is cut at the drawer's limit.
TEST(StdPrs_WFShape, LongFreeEdgesAreDrawnWhole)
{
  struct Case
  {
    const char* Name;
    double First, Last;
    double DrawnFirst, DrawnLast;
  };
  const Case aCases[] = {{"long", 0.0, 5000.0, 0.0, 5000.0},
                         {"far from the origin", 2000.0, 7000.0, 2000.0, 7000.0},
                         {"unbounded", -Precision::Infinite(), Precision::Infinite(), -1000.0, 1000.0},
                         {"a ray", 0.0, Precision::Infinite(), 0.0, 1000.0}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    Scene aScene;
    aScene.Drawer->SetMaximalParameterValue(1000.0);
    TopoDS_Edge anEdge;
    BRep_Builder aBuilder;
    aBuilder.MakeEdge(anEdge, new Geom_Line(gp::Origin(), gp::DX()), 1.0e-7);
    aBuilder.Range(anEdge, aCase.First, aCase.Last);
    StdPrs_WFShape::Add(aScene.Prs, anEdge, aScene.Drawer);
    const quorvane::handle<Graphic3d_Buffer> aWire = findArray(*aScene.Prs, Graphic3d_TOPA_SEGMENTS);
    ASSERT_FALSE(aWire.IsNull());
    double aMin = 1e300, aMax = -1e300;
    for (int aNode = 0; aNode < aWire->NbElements; ++aNode)
    {
      const float anX = reinterpret_cast<const Graphic3d_Vec3*>(aWire->AttributeValue(0, aNode))->x();
      aMin = std::min(aMin, double(anX));
      aMax = std::max(aMax, double(anX));
    }
    EXPECT_NEAR(aMin, aCase.DrawnFirst, 1.0e-3);
    EXPECT_NEAR(aMax, aCase.DrawnLast, 1.0e-3);
  }
}

TEST(StdPrs_WFShape, IsolinesOnTriangulationCrossEveryFace)
{
  Scene aScene;
  const TopoDS_Solid aBox = makeBox(gp_XYZ(1.0, 1.0, 1.0));
  aScene.Drawer->SetIsoOnTriangulation(Standard_True);
  aScene.Drawer->UIsoAspect()->SetNumber(1);
  aScene.Drawer->VIsoAspect()->SetNumber(1);
  aScene.Drawer->SetUnFreeBoundaryDraw(Standard_False);
  StdPrs_WFShape::Add(aScene.Prs, aBox, aScene.Drawer);
  // One u line and one v line through the middle of each face, each
  // crossing both triangles: 6 faces x 2 lines x 2 segments.
  Standard_Integer aNbVertices = 0;
  for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(aScene.Prs->Groups()); aGroupIter.More(); aGroupIter.Next())
  {
    for (Graphic3d_Group::SequenceOfElements::Iterator anElemIter(aGroupIter.Value()->Elements()); anElemIter.More(); anElemIter.Next())
      aNbVertices += anElemIter.Value().Attributes->NbElements;
  }
  EXPECT_EQ(6 * 2 * 2 * 2, aNbVertices);
}

TEST(StdPrs_ToolTriangulatedShape, NormalsFromTheMeshWeightTrianglesByArea)
{
  // A roof: a large triangle in the XY plane and a small one standing up, sharing node 1.
  quorvane::handle<Poly_Triangulation> aTris = new Poly_Triangulation(5, 2, Standard_False);
  aTris->SetNode(1, gp_Pnt(0, 0, 0));
  aTris->SetNode(2, gp_Pnt(10, 0, 0));
  aTris->SetNode(3, gp_Pnt(0, 10, 0));
  aTris->SetNode(4, gp_Pnt(0, 0, 1));
  aTris->SetNode(5, gp_Pnt(0, -1, 0));
  aTris->SetTriangle(1, Poly_Triangle(1, 2, 3));
  aTris->SetTriangle(2, Poly_Triangle(1, 4, 5));
  StdPrs_ToolTriangulatedShape::ComputeNormals(TopoDS_Face(), aTris);
  ASSERT_TRUE(aTris->HasNormals());
  const gp_Dir aShared = aTris->Normal(1);
  EXPECT_GT(aShared.Z(), 0.99) << "the large triangle dominates";
  EXPECT_NEAR(1.0, aTris->Normal(2).Z(), 1e-6);
  EXPECT_NEAR(1.0, aTris->Normal(4).X(), 1e-6);
}

TEST(StdPrs_BndBox, TwelveEdges)
{
  Bnd_Box aBox;
  EXPECT_TRUE(StdPrs_BndBox::FillSegments(aBox).IsNull());
  aBox.Update(0, 0, 0, 1, 2, 3);
  const quorvane::handle<Graphic3d_ArrayOfSegments> aSegs = StdPrs_BndBox::FillSegments(aBox);
  ASSERT_FALSE(aSegs.IsNull());
  ASSERT_EQ(24, aSegs->VertexNumber());
  for (Standard_Integer anEdge = 0; anEdge < 12; ++anEdge)
  {
    // Each edge runs along one axis by the full size of that axis.
    const gp_Vec aVec(aSegs->Vertice(2 * anEdge + 1), aSegs->Vertice(2 * anEdge + 2));
    const Standard_Integer aNbAxes = (std::abs(aVec.X()) > 0) + (std::abs(aVec.Y()) > 0) + (std::abs(aVec.Z()) > 0);
    EXPECT_EQ(1, aNbAxes);
    EXPECT_TRUE(std::abs(aVec.X()) == 1.0 || std::abs(aVec.Y()) == 2.0 || std::abs(aVec.Z()) == 3.0);
  }
}

TEST(StdPrs_DeflectionCurve, ChordsStayWithinTheDeflection)
{
  // The unit circle in the XY plane.
  const quorvane::handle<Geom_Curve> aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0);
  const Standard_Real aDeflections[] = { 0.1, 0.01, 0.001 };
  Standard_Integer aPrevCount = 0;
  for (Standard_Real aDeflection : aDeflections)
  {
    TColgp_SequenceOfPnt aPoints;
    StdPrs_DeflectionCurve::Sample(aCircle, 0.0, 2.0 * M_PI, aDeflection, M_PI / 2.0, aPoints);
    EXPECT_GT(aPoints.Length(), aPrevCount);
    aPrevCount = aPoints.Length();
    for (Standard_Integer anIter = 1; anIter < aPoints.Length(); ++anIter)
    {
      // The sagitta of a chord of the unit circle.
      const Standard_Real aHalf = aPoints.Value(anIter).Distance(aPoints.Value(anIter + 1)) * 0.5;
      EXPECT_LE(1.0 - std::sqrt(1.0 - aHalf * aHalf), aDeflection * 1.0001);
    }
    EXPECT_NEAR(1.0, aPoints.First().X(), 1e-12);
    EXPECT_NEAR(1.0, aPoints.Last().X(), 1e-12);
  }
}

namespace
{
  //! Exposes the tools' parametrisation.
  struct ProbeCylinder : public Prs3d_ToolCylinder
  {
    using Prs3d_ToolCylinder::Prs3d_ToolCylinder;
    using Prs3d_ToolCylinder::Normal;
    using Prs3d_ToolCylinder::Vertex;
  };
}

TEST(Prs3d_ToolQuadric, IndexedAndSeparateLayoutsAgree)
{
  gp_Trsf aTrsf;
  aTrsf.SetTranslation(gp_Vec(0, 0, 5));
  // A cone of 8 slices and 1 stack: 16 triangles, 48 separate vertices.
  quorvane::handle<Graphic3d_ArrayOfTriangles> aSeparate = new Graphic3d_ArrayOfTriangles(48, 0, Graphic3d_ArrayFlags_VertexNormal);
  Prs3d_ToolCylinder aCone(1.0, 0.0, 2.0, 8, 1);
  EXPECT_EQ(16, aCone.TrianglesNb());
  aCone.FillArray(aSeparate, aTrsf);
  EXPECT_EQ(48, aSeparate->VertexNumber());
  const quorvane::handle<Graphic3d_ArrayOfTriangles> anIndexed = aCone.CreateTriangulation(aTrsf);
  EXPECT_EQ(18, anIndexed->VertexNumber());
  EXPECT_EQ(48, anIndexed->EdgeNumber());
  for (Standard_Integer aTri = 0; aTri < 16; ++aTri)
  {
    // Both layouts make triangles facing outwards (away from the axis).
    const gp_Pnt aP[3] = { aSeparate->Vertice(3 * aTri + 1), aSeparate->Vertice(3 * aTri + 2), aSeparate->Vertice(3 * aTri + 3) };
    const gp_Vec aNorm = gp_Vec(aP[0], aP[1]).Crossed(gp_Vec(aP[0], aP[2]));
    const gp_XYZ aMid = (aP[0].XYZ() + aP[1].XYZ() + aP[2].XYZ()) / 3.0;
    // Triangles at the apex collapse; the others face outwards.
    if (aNorm.Magnitude() > 1e-6)
    {
      EXPECT_GT(aNorm.X() * aMid.X() + aNorm.Y() * aMid.Y(), 0.0) << "separate " << aTri;
    }
    const gp_Pnt aQ[3] = { anIndexed->Vertice(anIndexed->Edge(3 * aTri + 1)), anIndexed->Vertice(anIndexed->Edge(3 * aTri + 2)),
                           anIndexed->Vertice(anIndexed->Edge(3 * aTri + 3)) };
    const gp_Vec aNorm2 = gp_Vec(aQ[0], aQ[1]).Crossed(gp_Vec(aQ[0], aQ[2]));
    if (aNorm2.Magnitude() > 1e-6)
    {
      const gp_XYZ aMid2 = (aQ[0].XYZ() + aQ[1].XYZ() + aQ[2].XYZ()) / 3.0;
      EXPECT_GT(aNorm2.X() * aMid2.X() + aNorm2.Y() * aMid2.Y(), 0.0) << "indexed " << aTri;
    }
  }
  // Bottom at v = 0, top at v = 1.
  const ProbeCylinder aProbe(1.0, 0.5, 2.0, 8, 1);
  EXPECT_NEAR(0.0, aProbe.Vertex(0.3, 0.0).Z(), 1e-12);
  EXPECT_NEAR(2.0, aProbe.Vertex(0.3, 1.0).Z(), 1e-12);
  EXPECT_NEAR(0.5, gp_Vec(aProbe.Vertex(0.0, 1.0).XYZ()).Crossed(gp_Vec(0, 0, 1)).Magnitude(), 1e-12);

  const quorvane::handle<Graphic3d_ArrayOfTriangles> aSphere = Prs3d_ToolSphere::Create(2.0, 12, 6, gp_Trsf());
  for (Standard_Integer aVert = 1; aVert <= aSphere->VertexNumber(); ++aVert)
  {
    EXPECT_NEAR(2.0, aSphere->Vertice(aVert).Distance(gp_Pnt(0, 0, 0)), 1e-5) << "single precision";
    EXPECT_NEAR(1.0, aSphere->VertexNormal(aVert).XYZ().Dot(aSphere->Vertice(aVert).XYZ() / 2.0), 1e-6);
  }
  const quorvane::handle<Graphic3d_ArrayOfTriangles> aDisk = Prs3d_ToolDisk::Create(0.0, 1.0, 8, 1, gp_Trsf());
  for (Standard_Integer aTri = 0; aTri < aDisk->EdgeNumber() / 3; ++aTri)
  {
    const gp_Pnt aQ[3] = { aDisk->Vertice(aDisk->Edge(3 * aTri + 1)), aDisk->Vertice(aDisk->Edge(3 * aTri + 2)),
                           aDisk->Vertice(aDisk->Edge(3 * aTri + 3)) };
    const gp_Vec aNorm = gp_Vec(aQ[0], aQ[1]).Crossed(gp_Vec(aQ[0], aQ[2]));
    EXPECT_GE(aNorm.Z(), -1e-12) << "disk triangles face +Z";
  }
}
