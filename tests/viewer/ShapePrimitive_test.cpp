// The measurement primitive: what each kind of primitive draws, in which
// style, and what it leaves of the drawer.

#include "VelkViewer_TestTools.h"

#include <ShapePrimitive.h>

#include <MeshData_Data.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_Line.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_AspectMarker3d.hxx>
#include <Graphic3d_HatchStyle.hxx>
#include <Prs3d_PointAspect.hxx>
#include <SelectMgr_ViewerSelector.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

using VelkViewer_TestTools::HeadlessView;

namespace
{
  //! One primitive array of a presentation with the aspect it is drawn with.
  struct DrawnArray
  {
    Graphic3d_TypeOfPrimitiveArray Type = Graphic3d_TOPA_UNDEFINED;
    std::vector<gp_Pnt> Vertices;
    std::vector<Graphic3d_Vec3> Normals; //!< empty without normals
    int NbIndices = 0;
    quorvane::handle<Graphic3d_Aspects> Aspect;
  };

  std::vector<DrawnArray> drawnArrays(const quorvane::handle<Prs3d_Presentation>& thePrs)
  {
    std::vector<DrawnArray> anArrays;
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(thePrs->Groups()); aGroupIter.More(); aGroupIter.Next())
    {
      for (Graphic3d_Group::SequenceOfElements::Iterator anIter(aGroupIter.Value()->Elements()); anIter.More();
           anIter.Next())
      {
        const Graphic3d_Group::Element& anElem = anIter.Value();
        if (anElem.Kind != Graphic3d_Group::ElementKind_Array)
          continue;
        DrawnArray anArray;
        anArray.Type = anElem.ArrayType;
        anArray.Aspect = aGroupIter.Value()->Aspects();
        anArray.NbIndices = anElem.Indices.IsNull() ? 0 : anElem.Indices->NbElements;
        const int aNormIndex = anElem.Attributes->FindAttribute(Graphic3d_TOA_NORM);
        for (int aVert = 0; aVert < anElem.Attributes->NbElements; ++aVert)
        {
          const Graphic3d_Vec3& aPos = *reinterpret_cast<const Graphic3d_Vec3*>(anElem.Attributes->AttributeValue(0, aVert));
          anArray.Vertices.emplace_back(aPos.x(), aPos.y(), aPos.z());
          if (aNormIndex >= 0)
            anArray.Normals.push_back(
              *reinterpret_cast<const Graphic3d_Vec3*>(anElem.Attributes->AttributeValue(aNormIndex, aVert)));
        }
        anArrays.push_back(anArray);
      }
    }
    return anArrays;
  }

  //! Displays the primitive in a context without pixels and returns what it drew.
  std::vector<DrawnArray> display(HeadlessView& theView, const quorvane::handle<ShapePrimitive>& thePrim)
  {
    theView.Context->Display(thePrim, 0, -1, Standard_False);
    return drawnArrays(thePrim->Presentation());
  }

  //! A unit square of two triangles in the plane Z = 0.
  TopoDS_Face makeSquareFace()
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
    aMesh->myPositions.Append(NCollection_Vec3<float>(0, 0, 0));
    aMesh->myPositions.Append(NCollection_Vec3<float>(1, 0, 0));
    aMesh->myPositions.Append(NCollection_Vec3<float>(1, 1, 0));
    aMesh->myPositions.Append(NCollection_Vec3<float>(0, 1, 0));
    aMesh->myElements.Append(NCollection_Vec4<int>(0, 1, 2, -1));
    aMesh->myElements.Append(NCollection_Vec4<int>(0, 2, 3, -1));
    aMesh->UpdateBoundingBoxProxy();
    return MeshData_Data::MakeFace(aMesh);
  }

  bool isPrimitiveStyle(const quorvane::handle<Graphic3d_Aspects>& theAspect)
  {
    return theAspect->InteriorStyle() == Aspect_IS_HATCH && !theAspect->HatchStyle().IsNull()
        && theAspect->HatchStyle()->HatchType() == Graphic3d_HatchStyle::Type_Diagonal135Wide
        && theAspect->PolygonOffset().Mode == Aspect_POM_Fill && theAspect->PolygonOffset().Factor == -5.0f
        && theAspect->PolygonOffset().Units == 10.0f && std::abs(theAspect->InteriorColorRGBA().Alpha() - 0.8f) < 1e-6f
        && theAspect->InteriorColor().IsEqual(Quantity_NOC_WHITE);
  }
} // namespace

TEST(ShapePrimitive, BuiltWhiteRingsInTheTopLayer)
{
  quorvane::handle<ShapePrimitive> aPrim = new ShapePrimitive();
  EXPECT_EQ(Graphic3d_ZLayerId_Top, aPrim->ZLayer());
  EXPECT_TRUE(aPrim->Primitive().IsNull());
  EXPECT_TRUE(aPrim->PlaneExtent().IsVoid());
  EXPECT_TRUE(aPrim->AcceptDisplayMode(0));
  EXPECT_FALSE(aPrim->AcceptDisplayMode(1));
  const quorvane::handle<Graphic3d_AspectMarker3d>& aMarker = aPrim->Attributes()->PointAspect()->Aspect();
  EXPECT_EQ(Aspect_TOM_RING1, aMarker->MarkerType());
  EXPECT_TRUE(aMarker->Color().IsEqual(Quantity_NOC_WHITE));
  EXPECT_EQ(3.0f, aMarker->Scale());

  // shared geometry, not copies; a shape keeps its place and orientation
  quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(gp_Ax2(), 2.0);
  aPrim->SetCircle(aCircle);
  EXPECT_EQ(aCircle.get(), aPrim->Primitive().get());
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(1, 2, 3));
  const TopoDS_Shape aFace = makeSquareFace().Moved(TopLoc_Location(aMove)).Reversed();
  aPrim->SetShape(aFace);
  EXPECT_EQ(aFace.TShape().get(), aPrim->Primitive().get());
}

TEST(ShapePrimitive, EachKindDraws)
{
  quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(5, 0, 0), gp_Dir(0, 0, 1)), 10.0);
  quorvane::handle<Geom_Curve> aSegment = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 4.0);
  quorvane::handle<Geom_Plane> aPlane = new Geom_Plane(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1));
  Bnd_Box anExtent;
  anExtent.Update(-1.0, -2.0, 0.0, 3.0, 4.0, 1.0);

  struct Case
  {
    const char* Name;
    std::function<void(ShapePrimitive&)> Set;
    std::vector<Graphic3d_TypeOfPrimitiveArray> Types;
  };
  const Case aCases[] = {
    {"never set", [](ShapePrimitive&) {}, {}},
    {"point", [](ShapePrimitive& thePrim) { thePrim.SetPoint(gp_Pnt(1, 2, 3)); }, {Graphic3d_TOPA_POINTS}},
    {"circle and its centre", [&](ShapePrimitive& thePrim) { thePrim.SetCircle(aCircle); },
     {Graphic3d_TOPA_POLYLINES, Graphic3d_TOPA_POINTS}},
    {"line segment", [&](ShapePrimitive& thePrim) { thePrim.SetLine(aSegment); }, {Graphic3d_TOPA_POLYLINES}},
    {"plane without extent", [&](ShapePrimitive& thePrim) { thePrim.SetPlane(aPlane); }, {}},
    {"plane region and outline",
     [&](ShapePrimitive& thePrim) {
       thePrim.SetPlane(aPlane);
       thePrim.SetPlaneExtent(anExtent);
     },
     {Graphic3d_TOPA_TRIANGLES, Graphic3d_TOPA_POLYLINES}},
    {"face shaded", [](ShapePrimitive& thePrim) { thePrim.SetShape(makeSquareFace()); }, {Graphic3d_TOPA_TRIANGLES}},
    {"edge as a wire",
     [](ShapePrimitive& thePrim) { thePrim.SetShape(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0)).Edge()); },
     {Graphic3d_TOPA_SEGMENTS}},
  };
  for (const Case& aCase : aCases)
  {
    HeadlessView aView;
    quorvane::handle<ShapePrimitive> aPrim = new ShapePrimitive();
    aCase.Set(*aPrim);
    const std::vector<DrawnArray> anArrays = display(aView, aPrim);
    std::vector<Graphic3d_TypeOfPrimitiveArray> aTypes;
    for (const DrawnArray& anArray : anArrays)
      aTypes.push_back(anArray.Type);
    EXPECT_EQ(aCase.Types, aTypes) << aCase.Name;
  }
}

TEST(ShapePrimitive, PointsAndCurves)
{
  HeadlessView aView;

  // a point far beyond single precision is clamped, not turned into infinity
  quorvane::handle<ShapePrimitive> aPoint = new ShapePrimitive();
  aPoint->SetPoint(gp_Pnt(1.0e300, -1.0e300, 7.0));
  std::vector<DrawnArray> anArrays = display(aView, aPoint);
  ASSERT_EQ(1u, anArrays.size());
  EXPECT_TRUE(anArrays[0].Vertices[0].IsEqual(gp_Pnt(FLT_MAX, -FLT_MAX, 7.0), 0.0));
  EXPECT_EQ(aPoint->Attributes()->PointAspect()->Aspect(), anArrays[0].Aspect);

  // the circle is drawn finely (all points on it), with the marker at its centre
  quorvane::handle<ShapePrimitive> aCircle = new ShapePrimitive();
  aCircle->SetCircle(new Geom_Circle(gp_Ax2(gp_Pnt(5, 0, 0), gp_Dir(0, 0, 1)), 10.0));
  anArrays = display(aView, aCircle);
  ASSERT_EQ(2u, anArrays.size());
  EXPECT_GT(anArrays[0].Vertices.size(), 100u);
  for (const gp_Pnt& aPnt : anArrays[0].Vertices)
    EXPECT_NEAR(10.0, aPnt.Distance(gp_Pnt(5, 0, 0)), 1.0e-4);
  EXPECT_TRUE(anArrays[1].Vertices[0].IsEqual(gp_Pnt(5, 0, 0), 0.0));

  // a curve: points along it, drawn with the inherited line aspect
  quorvane::handle<ShapePrimitive> aLine = new ShapePrimitive();
  aLine->SetLine(new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 4.0));
  anArrays = display(aView, aLine);
  ASSERT_EQ(1u, anArrays.size());
  EXPECT_TRUE(anArrays[0].Vertices.front().IsEqual(gp_Pnt(0, 0, 0), 1e-6));
  EXPECT_TRUE(anArrays[0].Vertices.back().IsEqual(gp_Pnt(4, 0, 0), 1e-6));
  EXPECT_FALSE(aLine->Attributes()->HasOwnLineAspect());
  EXPECT_EQ(aView.Context->DefaultDrawer()->LineAspect()->Aspect(), anArrays[0].Aspect);
  EXPECT_TRUE(isPrimitiveStyle(aLine->Attributes()->ShadingAspect()->Aspect()));
}

TEST(ShapePrimitive, CircleLeavesTheDeviationInForce)
{
  const struct
  {
    const char* Name;
    bool IsOwn;
    double Value;
  } aCases[] = {{"inherited from the context", false, 0.0}, {"the primitive's own", true, 0.004}};
  for (const auto& aCase : aCases)
  {
    HeadlessView aView;
    quorvane::handle<ShapePrimitive> aPrim = new ShapePrimitive();
    if (aCase.IsOwn)
      aPrim->Attributes()->SetDeviationCoefficient(aCase.Value);
    aPrim->SetCircle(new Geom_Circle(gp_Ax2(), 1.0));
    display(aView, aPrim);
    const double anExpected = aCase.IsOwn ? aCase.Value : aView.Context->DefaultDrawer()->DeviationCoefficient();
    EXPECT_EQ(anExpected, aPrim->Attributes()->DeviationCoefficient()) << aCase.Name;
    EXPECT_EQ(aCase.IsOwn, aPrim->Attributes()->HasOwnDeviationCoefficient()) << aCase.Name;

    // a context whose coefficient changes later still reaches a primitive that had none of its own
    aView.Context->DefaultDrawer()->SetDeviationCoefficient(0.0123);
    EXPECT_EQ(aCase.IsOwn ? aCase.Value : 0.0123, aPrim->Attributes()->DeviationCoefficient()) << aCase.Name;
  }
}

TEST(ShapePrimitive, PlaneRegionOfTheExtent)
{
  HeadlessView aView;
  quorvane::handle<ShapePrimitive> aPrim = new ShapePrimitive();
  // a plane at Z = 1 whose X axis is world X: parameters are x and y
  aPrim->SetPlane(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0))));
  Bnd_Box anExtent;
  anExtent.Update(-1.0, -2.0, -5.0, 3.0, 4.0, 5.0);
  anExtent.SetGap(0.0);
  aPrim->SetPlaneExtent(anExtent);
  const std::vector<DrawnArray> anArrays = display(aView, aPrim);
  ASSERT_EQ(2u, anArrays.size());

  // q0 = (uA, vB), q1 = (uB, vB), q2 = (uB, vA), q3 = (uA, vA); triangles (q0 q1 q2) and (q0 q2 q3)
  const gp_Pnt q0(-1, 4, 1), q1(3, 4, 1), q2(3, -2, 1), q3(-1, -2, 1);
  const std::vector<gp_Pnt> aTris = {q0, q1, q2, q0, q2, q3};
  const std::vector<gp_Pnt> anOutline = {q0, q1, q2, q3, q0};
  ASSERT_EQ(aTris.size(), anArrays[0].Vertices.size());
  for (size_t anIndex = 0; anIndex < aTris.size(); ++anIndex)
  {
    EXPECT_TRUE(aTris[anIndex].IsEqual(anArrays[0].Vertices[anIndex], 1e-6)) << "triangle vertex " << anIndex;
    ASSERT_EQ(aTris.size(), anArrays[0].Normals.size());
    EXPECT_EQ(Graphic3d_Vec3(0, 0, 1), anArrays[0].Normals[anIndex]);
  }
  ASSERT_EQ(anOutline.size(), anArrays[1].Vertices.size());
  for (size_t anIndex = 0; anIndex < anOutline.size(); ++anIndex)
    EXPECT_TRUE(anOutline[anIndex].IsEqual(anArrays[1].Vertices[anIndex], 1e-6)) << "outline vertex " << anIndex;

  // translucent white hatch over the model, the outline in the inherited line style
  EXPECT_TRUE(isPrimitiveStyle(anArrays[0].Aspect));
  EXPECT_EQ(aView.Context->DefaultDrawer()->LineAspect()->Aspect(), anArrays[1].Aspect);
}

TEST(ShapePrimitive, ShapesOpaqueWithWideEdges)
{
  HeadlessView aView;

  quorvane::handle<ShapePrimitive> aFace = new ShapePrimitive();
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(10, 0, 0));
  aFace->SetShape(makeSquareFace().Moved(TopLoc_Location(aMove)));
  std::vector<DrawnArray> anArrays = display(aView, aFace);
  ASSERT_EQ(1u, anArrays.size());
  EXPECT_EQ(6, anArrays[0].NbIndices);
  // drawn where the located shape lies
  for (const gp_Pnt& aPnt : anArrays[0].Vertices)
    EXPECT_GE(aPnt.X(), 10.0);
  const quorvane::handle<Graphic3d_Aspects>& aFill = anArrays[0].Aspect;
  EXPECT_EQ(Aspect_IS_SOLID, aFill->InteriorStyle());
  EXPECT_EQ(1.0f, aFill->InteriorColorRGBA().Alpha());
  EXPECT_TRUE(aFill->InteriorColor().IsEqual(Quantity_NOC_WHITE));
  EXPECT_EQ(Graphic3d_ZLayerId_Top, aFace->ZLayer());

  quorvane::handle<ShapePrimitive> anEdge = new ShapePrimitive();
  anEdge->SetShape(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0)).Edge());
  anArrays = display(aView, anEdge);
  ASSERT_EQ(1u, anArrays.size());
  const quorvane::handle<Graphic3d_Aspects>& aLine = anArrays[0].Aspect;
  EXPECT_EQ(4.0f, aLine->LineWidth());
  EXPECT_EQ(Aspect_TOL_SOLID, aLine->LineType());
  EXPECT_TRUE(aLine->ColorRGBA().GetRGB().IsEqual(Quantity_NOC_WHITE));

  // never picked
  aView.Context->MainSelector()->Pick(100, 50, aView.View);
  EXPECT_EQ(0, aView.Context->MainSelector()->NbPicked());
}
