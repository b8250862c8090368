#include <BRepBndLib.hxx>
#include <BRepTools.hxx>
#include <BRepTools_ShapeSet.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_NoSuchObject.hxx>
#include <TopoDS.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

#include <gtest/gtest.h>

namespace
{
  //! A straight segment P(u) = Origin + u * Dir for the tests.
  class TestLine : public Geom_Curve
  {
  public:
    TestLine(const gp_Pnt& theOrigin, const gp_Vec& theDir, double theFirst, double theLast)
    : myOrigin(theOrigin), myDir(theDir), myFirst(theFirst), myLast(theLast) {}
    void Transform(const gp_Trsf& theT) override
    {
      myOrigin.Transform(theT);
      myDir.Transform(theT);
    }
    quorvane::handle<Geom_Geometry> Copy() const override { return new TestLine(*this); }
    void Reverse() override
    {
      myOrigin = Value(myLast).Translated(myDir * myFirst);
      myDir.Reverse();
    }
    Standard_Real ReversedParameter(const Standard_Real theU) const override { return myFirst + myLast - theU; }
    Standard_Real FirstParameter() const override { return myFirst; }
    Standard_Real LastParameter() const override { return myLast; }
    Standard_Boolean IsClosed() const override { return Standard_False; }
    Standard_Boolean IsPeriodic() const override { return Standard_False; }
    void D0(const Standard_Real theU, gp_Pnt& theP) const override { theP = myOrigin.Translated(myDir * theU); }
    GeomAbs_Shape Continuity() const override { return GeomAbs_CN; }
    Standard_Boolean IsCN(const Standard_Integer) const override { return Standard_True; }
    void D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const override
    {
      D0(theU, theP);
      theV1 = myDir;
    }
    void D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override
    {
      D1(theU, theP, theV1);
      theV2 = gp_Vec();
    }
    void D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const override
    {
      D2(theU, theP, theV1, theV2);
      theV3 = gp_Vec();
    }
    gp_Vec DN(const Standard_Real, const Standard_Integer theN) const override { return theN == 1 ? myDir : gp_Vec(); }

  private:
    gp_Pnt myOrigin;
    gp_Vec myDir;
    double myFirst, myLast;
  };

  class TestLine2d : public Geom2d_Curve
  {
  public:
    explicit TestLine2d(double theV) : myV(theV) {}
    void Transform(const gp_Trsf2d&) override {}
    quorvane::handle<Geom2d_Geometry> Copy() const override { return new TestLine2d(myV); }
    void Reverse() override {}
    Standard_Real ReversedParameter(const Standard_Real theU) const override { return -theU; }
    Standard_Real FirstParameter() const override { return 0.0; }
    Standard_Real LastParameter() const override { return 1.0; }
    Standard_Boolean IsClosed() const override { return Standard_False; }
    Standard_Boolean IsPeriodic() const override { return Standard_False; }
    void D0(const Standard_Real theU, gp_Pnt2d& theP) const override { theP.SetCoord(theU, myV); }
    GeomAbs_Shape Continuity() const override { return GeomAbs_CN; }
    Standard_Boolean IsCN(const Standard_Integer) const override { return Standard_True; }
    void D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const override
    {
      D0(theU, theP);
      theV1.SetCoord(1.0, 0.0);
    }
    void D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const override
    {
      D1(theU, theP, theV1);
      theV2 = gp_Vec2d();
    }
    void D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2, gp_Vec2d& theV3) const override
    {
      D2(theU, theP, theV1, theV2);
      theV3 = gp_Vec2d();
    }
    gp_Vec2d DN(const Standard_Real, const Standard_Integer theN) const override
    {
      return theN == 1 ? gp_Vec2d(1.0, 0.0) : gp_Vec2d();
    }

  private:
    double myV;
  };

  //! The unit square z = 0 as a plane patch.
  class TestPatch : public Geom_Surface
  {
  public:
    void Transform(const gp_Trsf& theT) override { myTrsf = theT.Multiplied(myTrsf); }
    quorvane::handle<Geom_Geometry> Copy() const override { return new TestPatch(*this); }
    void UReverse() override {}
    void VReverse() override {}
    Standard_Real UReversedParameter(const Standard_Real theU) const override { return 1.0 - theU; }
    Standard_Real VReversedParameter(const Standard_Real theV) const override { return 1.0 - theV; }
    void Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1, Standard_Real& theV2) const override
    {
      theU1 = theV1 = 0.0;
      theU2 = theV2 = 1.0;
    }
    Standard_Boolean IsUClosed() const override { return Standard_False; }
    Standard_Boolean IsVClosed() const override { return Standard_False; }
    Standard_Boolean IsUPeriodic() const override { return Standard_False; }
    Standard_Boolean IsVPeriodic() const override { return Standard_False; }
    void D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const override
    {
      theP = gp_Pnt(theU, theV, 0.0).Transformed(myTrsf);
    }
    GeomAbs_Shape Continuity() const override { return GeomAbs_CN; }
    Standard_Boolean IsCNu(const Standard_Integer) const override { return Standard_True; }
    Standard_Boolean IsCNv(const Standard_Integer) const override { return Standard_True; }
    quorvane::handle<Geom_Curve> UIso(const Standard_Real) const override { return nullptr; }
    quorvane::handle<Geom_Curve> VIso(const Standard_Real) const override { return nullptr; }
    void D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
            gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const override
    {
      D1(theU, theV, theP, theD1U, theD1V);
      theD2U = DN(theU, theV, 2, 0);
      theD2V = DN(theU, theV, 0, 2);
      theD2UV = DN(theU, theV, 1, 1);
    }
    void D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
            gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V, gp_Vec& theD3UUV,
            gp_Vec& theD3UVV) const override
    {
      D2(theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
      theD3U = DN(theU, theV, 3, 0);
      theD3V = DN(theU, theV, 0, 3);
      theD3UUV = DN(theU, theV, 2, 1);
      theD3UVV = DN(theU, theV, 1, 2);
    }
    void D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
            gp_Vec& theD1V) const override
    {
      D0(theU, theV, theP);
      theD1U = DN(theU, theV, 1, 0);
      theD1V = DN(theU, theV, 0, 1);
    }
    gp_Vec DN(const Standard_Real, const Standard_Real, const Standard_Integer theNu,
              const Standard_Integer theNv) const override
    {
      if (theNu + theNv != 1)
        return gp_Vec();
      return gp_Vec(theNu, theNv, 0.0).Transformed(myTrsf);
    }

  private:
    gp_Trsf myTrsf;
  };

  TopLoc_Location translation(const double theX, const double theY, const double theZ)
  {
    gp_Trsf aTrsf;
    aTrsf.SetTranslation(gp_Vec(theX, theY, theZ));
    return TopLoc_Location(aTrsf);
  }
}

TEST(Geom, BaseOperationsGoThroughTheVirtuals)
{
  quorvane::handle<Geom_Curve> aLine = new TestLine(gp_Pnt(0, 0, 0), gp_Vec(1, 0, 0), 0.0, 2.0);
  quorvane::handle<Geom_Curve> aReversed = aLine->Reversed();
  EXPECT_NEAR(2.0, aReversed->Value(0.0).X(), 1e-12);
  EXPECT_NEAR(0.0, aLine->Value(0.0).X(), 1e-12) << "Reversed() leaves the original";
  quorvane::handle<Geom_Curve> aMoved =
    quorvane::handle<Geom_Curve>::DownCast(aLine->Translated(gp_Vec(0, 0, 3)));
  EXPECT_NEAR(3.0, aMoved->Value(1.0).Z(), 1e-12);
  EXPECT_THROW(aLine->Period(), Standard_NoSuchObject);
  quorvane::handle<Geom_Surface> aPatch = new TestPatch();
  EXPECT_THROW(aPatch->UPeriod(), Standard_NoSuchObject);
  EXPECT_TRUE(aLine->IsKind(QRV_TYPE(Geom_Geometry)));
}

TEST(BRepTool, CurvesSurfacesAndSeams)
{
  BRep_Builder aB;
  quorvane::handle<Geom_Surface> aPatch = new TestPatch();
  TopoDS_Face aFace;
  aB.MakeFace(aFace, aPatch, translation(0, 0, 1), 1e-6);
  aFace.Move(translation(10, 0, 0));

  TopLoc_Location aLoc;
  EXPECT_EQ(aPatch, BRep_Tool::Surface(aFace, aLoc));
  EXPECT_NEAR(0.0, (aLoc.Transformation().TranslationPart() - gp_XYZ(10, 0, 1)).Modulus(), 1e-12);
  const quorvane::handle<Geom_Surface> aPlaced = BRep_Tool::Surface(aFace);
  EXPECT_NE(aPatch, aPlaced);
  EXPECT_NEAR(0.0, aPlaced->Value(1, 1).Distance(gp_Pnt(11, 1, 1)), 1e-12);
  EXPECT_NEAR(0.0, aPatch->Value(1, 1).Distance(gp_Pnt(1, 1, 0)), 1e-12);

  quorvane::handle<Geom_Curve> aLine = new TestLine(gp_Pnt(0, 0, 0), gp_Vec(1, 0, 0), 0.0, 1.0);
  TopoDS_Edge anEdge;
  aB.MakeEdge(anEdge, aLine, 1e-7);
  Standard_Real aFirst = -1, aLast = -1;
  EXPECT_EQ(aLine, BRep_Tool::Curve(anEdge, aFirst, aLast));
  EXPECT_EQ(0.0, aFirst);
  EXPECT_EQ(1.0, aLast);
  aB.Range(anEdge, 0.25, 0.75);

  // A seam: two parameter curves, the second for the reversed use.
  quorvane::handle<Geom2d_Curve> aC1 = new TestLine2d(0.0), aC2 = new TestLine2d(1.0);
  aB.UpdateEdge(anEdge, aC1, aC2, aFace, 1e-7);
  EXPECT_TRUE(BRep_Tool::IsClosed(anEdge, aFace));
  EXPECT_EQ(aC1, BRep_Tool::CurveOnSurface(anEdge, aFace, aFirst, aLast));
  EXPECT_EQ(0.25, aFirst);
  EXPECT_EQ(0.75, aLast);
  EXPECT_EQ(aC2, BRep_Tool::CurveOnSurface(TopoDS::Edge(anEdge.Reversed()), aFace, aFirst, aLast));
  gp_Pnt2d aUV1, aUV2;
  BRep_Tool::UVPoints(anEdge, aFace, aUV1, aUV2);
  EXPECT_NEAR(0.25, aUV1.X(), 1e-12);
  EXPECT_NEAR(0.75, aUV2.X(), 1e-12);

  // Another face on the same surface at another place sees no curve.
  TopoDS_Face aMovedFace = TopoDS::Face(aFace.Moved(translation(0, 1, 0)));
  EXPECT_TRUE(BRep_Tool::CurveOnSurface(anEdge, aMovedFace, aFirst, aLast).IsNull());
  EXPECT_FALSE(BRep_Tool::IsClosed(anEdge, aMovedFace));

  aB.UpdateEdge(anEdge, quorvane::handle<Geom2d_Curve>(), aFace, 1e-7);
  EXPECT_TRUE(BRep_Tool::CurveOnSurface(anEdge, aFace, aFirst, aLast).IsNull());

  // A face bounded by its surface alone is boxed by sampling the surface.
  Bnd_Box aBox;
  BRepBndLib::Add(aFace, aBox, Standard_False);
  Standard_Real x0, y0, z0, x1, y1, z1;
  aBox.Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(10.0 - 1e-6, x0, 1e-12);
  EXPECT_NEAR(11.0 + 1e-6, x1, 1e-12);
  EXPECT_NEAR(1.0 + 1e-6, z1, 1e-12);
}

TEST(BRepTools, TriangulatedAndClean)
{
  BRep_Builder aB;
  quorvane::handle<Poly_Triangulation> aTri = new Poly_Triangulation(3, 1, Standard_False);
  aTri->SetTriangle(1, Poly_Triangle(1, 2, 3));
  aTri->Deflection(0.1);
  TopoDS_Face aFace;
  aB.MakeFace(aFace, aTri);
  TopoDS_Edge aFreeEdge;
  aB.MakeEdge(aFreeEdge);
  TopoDS_Compound aComp;
  aB.MakeCompound(aComp);
  aB.Add(aComp, aFace);
  aB.Add(aComp, aFreeEdge);

  struct Case
  {
    double Deflection;
    bool CheckFreeEdges;
    bool Expected;
  };
  const Case aCases[] = {{0.1, false, true}, {0.05, false, false}, {1.0, true, false}};
  for (const Case& aCase : aCases)
  {
    EXPECT_EQ(aCase.Expected, BRepTools::Triangulation(aComp, aCase.Deflection, aCase.CheckFreeEdges))
      << aCase.Deflection << " " << aCase.CheckFreeEdges;
  }
  NCollection_Array1<gp_Pnt> aPnts(1, 2);
  aB.UpdateEdge(aFreeEdge, new Poly_Polygon3D(aPnts));
  EXPECT_TRUE(BRepTools::Triangulation(aComp, 1.0, Standard_True));

  BRepTools::Clean(aComp);
  TopLoc_Location aLoc;
  EXPECT_TRUE(BRep_Tool::Triangulation(aFace, aLoc).IsNull());
  EXPECT_TRUE(BRep_Tool::Polygon3D(aFreeEdge, aLoc).IsNull());
  EXPECT_FALSE(BRepTools::Triangulation(aComp, 1.0));

  BRepTools_ShapeSet aSet;
  aSet.Add(aComp);
  EXPECT_EQ(3, aSet.NbShapes());
  EXPECT_TRUE(aSet.IsWithTriangles());
}
