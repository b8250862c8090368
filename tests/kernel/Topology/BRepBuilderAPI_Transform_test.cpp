// Transformed and copied shapes: rigid motions share everything under a new
// location, scalings and mirrors make new valid shapes with transformed
// geometry (faces still outwards), affine maps make conics exact B-splines,
// copies keep the structure; ModifiedShape finds what each part became.

#include "BRepBuilderAPI_TestCheck.hxx"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Standard_NoSuchObject.hxx>
#include <StdFail_NotDone.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_GTrsf.hxx>

#include <functional>

namespace
{
  using BRepBuilderAPI_TestCheck::CheckConsistentShell;
  using BRepBuilderAPI_TestCheck::CheckConvexSolid;
  using BRepBuilderAPI_TestCheck::CheckEdge;
  using BRepBuilderAPI_TestCheck::CheckFace;
  using BRepBuilderAPI_TestCheck::Count;

  //! No entity of theA is an entity of theB.
  bool sharesNothing(const TopoDS_Shape& theA, const TopoDS_Shape& theB)
  {
    TopTools_IndexedMapOfShape aMapA, aMapB;
    TopExp::MapShapes(theA, aMapA);
    TopExp::MapShapes(theB, aMapB);
    for (int i = 1; i <= aMapA.Extent(); ++i)
      for (int j = 1; j <= aMapB.Extent(); ++j)
        if (aMapA(i).IsPartner(aMapB(j)))
          return false;
    return true;
  }

  TEST(BRepBuilderAPI_Transform, RigidMotionsMoveTheSharedShape)
  {
    BRepPrimAPI_MakeBox aBox(1.0, 2.0, 3.0);
    gp_Trsf aMotion;
    aMotion.SetRotation(gp_Ax1(gp_Pnt(1, 1, 1), gp_Dir(0, 1, 1)), 0.7);
    aMotion.SetTranslationPart(gp_Vec(5, 0, -1));
    BRepBuilderAPI_Transform aMaker(aBox.Shape(), aMotion);
    ASSERT_TRUE(aMaker.IsDone());
    EXPECT_TRUE(aMaker.Shape().IsPartner(aBox.Shape()));
    EXPECT_TRUE(aMaker.Shape().Location().Transformation().TranslationPart().IsEqual(aMotion.TranslationPart(), 1e-15));
    const TopoDS_Face aFace = TopoDS::Face(TopExp_Explorer(aBox.Shape(), TopAbs_FACE).Current());
    const TopoDS_Shape& aMoved = aMaker.ModifiedShape(aFace);
    EXPECT_TRUE(aMoved.IsPartner(aFace));
    TopLoc_Location aLoc1, aLoc2;
    EXPECT_EQ(BRep_Tool::Surface(TopoDS::Face(aMoved), aLoc1), BRep_Tool::Surface(aFace, aLoc2));
    for (TopExp_Explorer anExp(aBox.Shape(), TopAbs_VERTEX); anExp.More(); anExp.Next())
    {
      const TopoDS_Vertex& aV = TopoDS::Vertex(anExp.Current());
      const gp_Pnt aMoved = BRep_Tool::Pnt(TopoDS::Vertex(aMaker.ModifiedShape(aV)));
      EXPECT_LE(aMoved.Distance(BRep_Tool::Pnt(aV).Transformed(aMotion)), 1e-12);
    }
    ASSERT_EQ(aMaker.Modified(aFace).Extent(), 1);
    EXPECT_TRUE(aMaker.Modified(aFace).First().IsEqual(aMoved));

    // With the geometry copied the motion makes new entities.
    BRepBuilderAPI_Transform aCopied(aBox.Shape(), aMotion, Standard_True);
    ASSERT_TRUE(aCopied.IsDone());
    EXPECT_TRUE(sharesNothing(aCopied.Shape(), aBox.Shape()));
    CheckConvexSolid(aCopied.Shape(), gp_Pnt(0.5, 1, 1.5).Transformed(aMotion));
  }

  struct SimilarityCase
  {
    const char* Name;
    std::function<TopoDS_Shape()> Make;
    gp_Pnt Inside;
  };

  TEST(BRepBuilderAPI_Transform, ScalingsAndMirrorsMakeValidCopies)
  {
    gp_Trsf aScaling, aMirror, aPointMirror;
    aScaling.SetScale(gp_Pnt(1, 0, 0), 2.5);
    aMirror.SetMirror(gp_Ax2(gp_Pnt(0, 0, 0.5), gp_Dir(1, 1, 0)));
    aPointMirror.SetMirror(gp_Pnt(0, 0, 0));
    const SimilarityCase aShapes[] = {
      { "box", [] { return BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape(); }, gp_Pnt(0.5, 1, 1.5) },
      { "cylinder", [] { return BRepPrimAPI_MakeCylinder(2.0, 3.0).Shape(); }, gp_Pnt(0, 0, 1) },
      { "cone sector", [] { return BRepPrimAPI_MakeCone(2.0, 0.0, 3.0, M_PI).Shape(); }, gp_Pnt(0, 0.5, 1) },
      { "sphere", [] { return BRepPrimAPI_MakeSphere(gp_Pnt(1, 2, 3), 2.0).Shape(); }, gp_Pnt(1, 2, 3) },
    };
    const std::pair<const char*, gp_Trsf> aTrsfs[] = { { "scaling", aScaling },
                                                       { "mirror", aMirror },
                                                       { "point mirror", aPointMirror } };
    for (const SimilarityCase& aShape : aShapes)
    {
      for (const auto& aTrsf : aTrsfs)
      {
        SCOPED_TRACE(std::string(aShape.Name) + " " + aTrsf.first);
        const TopoDS_Shape anOriginal = aShape.Make();
        BRepBuilderAPI_Transform aMaker(anOriginal, aTrsf.second);
        ASSERT_TRUE(aMaker.IsDone());
        const TopoDS_Shape& aResult = aMaker.Shape();
        EXPECT_TRUE(sharesNothing(aResult, anOriginal));
        EXPECT_EQ(Count(aResult, TopAbs_FACE), Count(anOriginal, TopAbs_FACE));
        EXPECT_EQ(Count(aResult, TopAbs_EDGE), Count(anOriginal, TopAbs_EDGE));
        EXPECT_EQ(Count(aResult, TopAbs_VERTEX), Count(anOriginal, TopAbs_VERTEX));
        CheckConvexSolid(aResult, aShape.Inside.Transformed(aTrsf.second));
        CheckConsistentShell(aResult);
        const double aScale = std::fabs(aTrsf.second.ScaleFactor());
        for (TopExp_Explorer anExp(anOriginal, TopAbs_VERTEX); anExp.More(); anExp.Next())
        {
          const TopoDS_Vertex& aV = TopoDS::Vertex(anExp.Current());
          const TopoDS_Vertex aNew = TopoDS::Vertex(aMaker.ModifiedShape(aV));
          EXPECT_LE(BRep_Tool::Pnt(aNew).Distance(BRep_Tool::Pnt(aV).Transformed(aTrsf.second)), 1e-12);
          EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aNew), BRep_Tool::Tolerance(aV) * aScale);
        }
      }
    }
    // The original keeps its own geometry.
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder(2.0, 3.0).Shape();
    BRepBuilderAPI_Transform aScaled(aCylinder, aScaling);
    const TopoDS_Face aLateral = TopoDS::Face(TopExp_Explorer(aCylinder, TopAbs_FACE).Current());
    EXPECT_DOUBLE_EQ(quorvane::handle<Geom_CylindricalSurface>::DownCast(BRep_Tool::Surface(aLateral))->Radius(), 2.0);
    EXPECT_DOUBLE_EQ(quorvane::handle<Geom_CylindricalSurface>::DownCast(
                       BRep_Tool::Surface(TopoDS::Face(aScaled.ModifiedShape(aLateral))))
                       ->Radius(),
                     5.0);
  }

  TEST(BRepBuilderAPI_Transform, ModifiedShapeAnswersForPartsOfTheOriginalOnly)
  {
    BRepBuilderAPI_Transform aNotDone(gp_Trsf{});
    try
    {
      aNotDone.ModifiedShape(BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape());
      FAIL();
    }
    catch (const StdFail_NotDone& theError)
    {
      EXPECT_STREQ(theError.GetMessageString(), "BRepBuilderAPI_ModifyShape::ModifiedShape() - not done");
    }
    aNotDone.Perform(TopoDS_Shape());
    EXPECT_FALSE(aNotDone.IsDone());

    gp_Trsf aScaling;
    aScaling.SetScale(gp_Pnt(0, 0, 0), 3.0);
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape();
    BRepBuilderAPI_Transform aMaker(aBox, aScaling);
    ASSERT_TRUE(aMaker.IsDone());
    const TopoDS_Shape anOther = BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape();
    try
    {
      aMaker.ModifiedShape(anOther);
      FAIL();
    }
    catch (const Standard_NoSuchObject& theError)
    {
      EXPECT_STREQ(theError.GetMessageString(),
                   "BRepBuilderAPI_ModifyShape::ModifiedShape() - not a sub-shape of the original");
    }
    EXPECT_TRUE(aMaker.Modified(anOther).IsEmpty());
    // A reversed part gives its copy reversed.
    const TopoDS_Shape anEdge = TopExp_Explorer(aBox, TopAbs_EDGE).Current();
    EXPECT_EQ(aMaker.ModifiedShape(anEdge.Reversed()).Orientation(),
              TopAbs::Reverse(aMaker.ModifiedShape(anEdge).Orientation()));
    EXPECT_TRUE(aMaker.ModifiedShape(aBox).IsSame(aMaker.Shape()));
  }

  TEST(BRepBuilderAPI_GTransform, AffineMapsMakeConicsExactSplines)
  {
    // A circle of radius 1 stretched twice along X: the ellipse x^2/4 + y^2 = 1.
    gp_GTrsf aStretch;
    aStretch.SetValue(1, 1, 2.0);
    EXPECT_EQ(aStretch.Form(), gp_Other);
    const TopoDS_Edge aCircle = BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 1.0));
    BRepBuilderAPI_GTransform aMaker(aCircle, aStretch);
    ASSERT_TRUE(aMaker.IsDone());
    const TopoDS_Edge anEllipse = TopoDS::Edge(aMaker.Shape());
    double aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEllipse, aFirst, aLast);
    ASSERT_FALSE(quorvane::handle<Geom_BSplineCurve>::DownCast(aCurve).IsNull());
    double aWorst = 0.0;
    for (int i = 0; i <= 1000; ++i)
    {
      const gp_Pnt aP = aCurve->Value(aFirst + (aLast - aFirst) * i / 1000);
      aWorst = std::max(aWorst, std::fabs(aP.X() * aP.X() / 4.0 + aP.Y() * aP.Y() - 1.0) + std::fabs(aP.Z()));
    }
    EXPECT_LE(aWorst, 1e-9);
    EXPECT_EQ(Count(anEllipse, TopAbs_VERTEX), 1);
    EXPECT_LE(BRep_Tool::Pnt(TopExp::FirstVertex(anEllipse)).Distance(gp_Pnt(2, 0, 0)), 1e-12);
    CheckEdge(anEllipse);

    // A disc with a square hole, sheared: its curves on the plane follow.
    const quorvane::handle<Geom_Plane> aPlane = new Geom_Plane(gp::XOY());
    TopoDS_Face aDisc = BRepBuilderAPI_MakeFace(aPlane, BRepBuilderAPI_MakeWire(aCircle).Wire(), Standard_True);
    const TopoDS_Wire aHole =
      BRepBuilderAPI_MakePolygon(gp_Pnt(-0.2, -0.2, 0), gp_Pnt(-0.2, 0.2, 0), gp_Pnt(0.2, 0.2, 0), gp_Pnt(0.2, -0.2, 0),
                                 Standard_True);
    ASSERT_TRUE(BRepBuilderAPI_MakeFace(aPlane, aHole, Standard_False).IsDone());
    BRep_Builder().Add(aDisc, aHole);
    CheckFace(aDisc);
    gp_GTrsf aShear;
    aShear.SetValue(1, 2, 0.7);
    aShear.SetValue(3, 1, 0.3);
    aShear.SetTranslationPart(gp_XYZ(1, 2, 3));
    BRepBuilderAPI_GTransform aSheared(aDisc, aShear);
    ASSERT_TRUE(aSheared.IsDone());
    CheckFace(TopoDS::Face(aSheared.Shape()));
    EXPECT_FALSE(quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(TopoDS::Face(aSheared.Shape()))).IsNull());
  }

  TEST(BRepBuilderAPI_GTransform, BoxesStayValidUnderShearAndMirror)
  {
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(gp_Pnt(1, 1, 1), 1.0, 2.0, 3.0).Shape();
    gp_GTrsf aShear;
    aShear.SetValue(1, 3, 0.5);
    aShear.SetValue(2, 2, -1.5); // a mirror too
    BRepBuilderAPI_GTransform aMaker(aBox, aShear, Standard_True);
    ASSERT_TRUE(aMaker.IsDone());
    EXPECT_EQ(Count(aMaker.Shape(), TopAbs_FACE), 6);
    EXPECT_EQ(Count(aMaker.Shape(), TopAbs_EDGE), 12);
    gp_XYZ anInside(1.5, 2, 2.5);
    aShear.Transforms(anInside);
    CheckConvexSolid(aMaker.Shape(), gp_Pnt(anInside));
    CheckConsistentShell(aMaker.Shape());
    for (TopExp_Explorer anExp(aBox, TopAbs_VERTEX); anExp.More(); anExp.Next())
    {
      gp_XYZ aP = BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current())).XYZ();
      aShear.Transforms(aP);
      EXPECT_LE(BRep_Tool::Pnt(TopoDS::Vertex(aMaker.ModifiedShape(anExp.Current()))).Distance(gp_Pnt(aP)), 1e-12);
    }

    // A similarity given as a general transformation moves the shape.
    gp_Trsf aRotation;
    aRotation.SetRotation(gp::OZ(), 0.3);
    BRepBuilderAPI_GTransform aRotated(aBox, gp_GTrsf(aRotation));
    ASSERT_TRUE(aRotated.IsDone());
    EXPECT_TRUE(aRotated.Shape().IsPartner(aBox));

    // Singular maps and null shapes are refused.
    gp_GTrsf aFlat;
    aFlat.SetValue(3, 3, 0.0);
    EXPECT_FALSE(BRepBuilderAPI_GTransform(aBox, aFlat).IsDone());
    EXPECT_FALSE(BRepBuilderAPI_GTransform(TopoDS_Shape(), aShear).IsDone());
  }

  TEST(BRepBuilderAPI_GTransform, RoundSolidsBecomeValidSplineSolids)
  {
    gp_GTrsf aStretch;
    aStretch.SetValue(1, 1, 2.0);
    aStretch.SetValue(1, 2, 0.4);
    aStretch.SetValue(2, 3, -0.3);
    aStretch.SetTranslationPart(gp_XYZ(0, 1, 0));
    const SimilarityCase aShapes[] = {
      { "cylinder", [] { return BRepPrimAPI_MakeCylinder(2.0, 3.0).Shape(); }, gp_Pnt(0, 0, 1) },
      { "cylinder sector", [] { return BRepPrimAPI_MakeCylinder(2.0, 3.0, 2.0).Shape(); }, gp_Pnt(0.5, 0.5, 1) },
      { "cone to an apex", [] { return BRepPrimAPI_MakeCone(2.0, 0.0, 3.0).Shape(); }, gp_Pnt(0, 0, 1) },
      { "sphere", [] { return BRepPrimAPI_MakeSphere(gp_Pnt(1, 2, 3), 2.0).Shape(); }, gp_Pnt(1, 2, 3) },
    };
    for (const SimilarityCase& aShape : aShapes)
    {
      SCOPED_TRACE(aShape.Name);
      const TopoDS_Shape anOriginal = aShape.Make();
      BRepBuilderAPI_GTransform aMaker(anOriginal, aStretch);
      ASSERT_TRUE(aMaker.IsDone());
      EXPECT_EQ(Count(aMaker.Shape(), TopAbs_FACE), Count(anOriginal, TopAbs_FACE));
      EXPECT_EQ(Count(aMaker.Shape(), TopAbs_EDGE), Count(anOriginal, TopAbs_EDGE));
      gp_XYZ anInside = aShape.Inside.XYZ();
      aStretch.Transforms(anInside);
      CheckConvexSolid(aMaker.Shape(), gp_Pnt(anInside));
      CheckConsistentShell(aMaker.Shape());
      // Points of the edges land where the map sends them.
      for (TopExp_Explorer anExp(anOriginal, TopAbs_EDGE); anExp.More(); anExp.Next())
      {
        const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
        double aFirst = 0.0, aLast = 0.0, aNewFirst = 0.0, aNewLast = 0.0;
        const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdge, aFirst, aLast);
        const quorvane::handle<Geom_Curve> aNewCurve =
          BRep_Tool::Curve(TopoDS::Edge(aMaker.ModifiedShape(anEdge)), aNewFirst, aNewLast);
        if (aCurve.IsNull())
          continue;
        ASSERT_FALSE(aNewCurve.IsNull());
        gp_XYZ aMid = aCurve->Value(0.5 * (aFirst + aLast)).XYZ();
        aStretch.Transforms(aMid);
        // The image of the middle lies on the new curve (found among dense samples).
        double aNearest = RealLast();
        for (int i = 0; i <= 20000; ++i)
          aNearest =
            std::min(aNearest, aNewCurve->Value(aNewFirst + (aNewLast - aNewFirst) * i / 20000).Distance(gp_Pnt(aMid)));
        EXPECT_LE(aNearest, 1e-3);
      }
    }
  }

  TEST(BRepBuilderAPI_Copy, CopiesKeepTheStructureAndShareOrCopyGeometry)
  {
    BRepPrimAPI_MakeCylinder aCylinder(1.0, 2.0);
    // Shared once in the original, shared once in the copy; locations kept.
    const BRep_Builder aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound(aCompound);
    gp_Trsf aShift;
    aShift.SetTranslation(gp_Vec(5, 0, 0));
    aBuilder.Add(aCompound, aCylinder.Shape());
    aBuilder.Add(aCompound, aCylinder.Shape().Moved(TopLoc_Location(aShift)));
    for (const bool isCopyGeom : { true, false })
    {
      SCOPED_TRACE(isCopyGeom ? "geometry copied" : "geometry shared");
      BRepBuilderAPI_Copy aCopy(aCompound, isCopyGeom);
      ASSERT_TRUE(aCopy.IsDone());
      EXPECT_TRUE(sharesNothing(aCopy.Shape(), aCompound));
      EXPECT_EQ(Count(aCopy.Shape(), TopAbs_FACE), Count(aCompound, TopAbs_FACE));
      TopTools_IndexedMapOfShape aPartners;
      for (TopoDS_Iterator anIter(aCopy.Shape()); anIter.More(); anIter.Next())
        aPartners.Add(anIter.Value().Located(TopLoc_Location()));
      EXPECT_EQ(aPartners.Extent(), 1) << "the two instances share one solid";
      const TopoDS_Face& aLateral = aCylinder.Face();
      const TopoDS_Face aCopied = TopoDS::Face(aCopy.ModifiedShape(aLateral));
      TopLoc_Location aLoc1, aLoc2;
      EXPECT_EQ(BRep_Tool::Surface(aCopied, aLoc1) == BRep_Tool::Surface(aLateral, aLoc2), !isCopyGeom);
      for (TopExp_Explorer anExp(aCopy.Shape(), TopAbs_SOLID); anExp.More(); anExp.Next())
        CheckConsistentShell(anExp.Current());
      CheckConvexSolid(TopoDS_Iterator(aCopy.Shape()).Value(), gp_Pnt(0, 0, 1));
    }
    EXPECT_FALSE(BRepBuilderAPI_Copy(TopoDS_Shape()).IsDone());
  }

  TEST(BRepBuilderAPI_Copy, MeshesAreCopiedOnRequest)
  {
    const TopoDS_Wire aTriangle =
      BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), Standard_True).Wire();
    TopoDS_Face aFace = BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), aTriangle);
    NCollection_Array1<gp_Pnt> aNodes(1, 3);
    aNodes(1) = gp_Pnt(0, 0, 0);
    aNodes(2) = gp_Pnt(1, 0, 0);
    aNodes(3) = gp_Pnt(0, 1, 0);
    Poly_Array1OfTriangle aTriangles(1, 1);
    aTriangles(1) = Poly_Triangle(1, 2, 3);
    const quorvane::handle<Poly_Triangulation> aMesh = new Poly_Triangulation(aNodes, aTriangles);
    BRep_Builder().UpdateFace(aFace, aMesh);
    TopLoc_Location aLoc;
    BRepBuilderAPI_Copy aWithout(aFace, Standard_True, Standard_False);
    EXPECT_TRUE(BRep_Tool::Triangulation(TopoDS::Face(aWithout.Shape()), aLoc).IsNull());
    BRepBuilderAPI_Copy aWith(aFace, Standard_True, Standard_True);
    const quorvane::handle<Poly_Triangulation>& aCopied = BRep_Tool::Triangulation(TopoDS::Face(aWith.Shape()), aLoc);
    ASSERT_FALSE(aCopied.IsNull());
    EXPECT_NE(aCopied, aMesh);
    EXPECT_EQ(aCopied->NbTriangles(), 1);

    // A face made of its mesh alone keeps it.
    TopoDS_Face aMeshFace;
    BRep_Builder().MakeFace(aMeshFace, aMesh);
    BRepBuilderAPI_Copy aMeshOnly(aMeshFace);
    EXPECT_FALSE(BRep_Tool::Triangulation(TopoDS::Face(aMeshOnly.Shape()), aLoc).IsNull());

    // A mesh under a scaling scales with it.
    gp_Trsf aScaling;
    aScaling.SetScale(gp_Pnt(0, 0, 0), 2.0);
    BRepBuilderAPI_Transform aScaled(aFace, aScaling);
    ASSERT_TRUE(aScaled.IsDone());
    const quorvane::handle<Poly_Triangulation>& aScaledMesh =
      BRep_Tool::Triangulation(TopoDS::Face(aScaled.Shape()), aLoc);
    ASSERT_FALSE(aScaledMesh.IsNull());
    EXPECT_LE(aScaledMesh->Node(2).Transformed(aLoc.Transformation()).Distance(gp_Pnt(2, 0, 0)), 1e-12);
  }
}
