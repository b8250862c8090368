#include <BRepBuilderAPI_GTransform.hxx>

#include <BRepBuilderAPI_Modifier.pxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <gp.hxx>

#include <cmath>

namespace
{
  gp_XYZ multiplied(const gp_Mat& theM, const gp_XYZ& theV)
  {
    return gp_XYZ(theM.Row(1).Dot(theV), theM.Row(2).Dot(theV), theM.Row(3).Dot(theV));
  }

  //! The largest stretch of theM (its largest singular value), by power iteration on M^T M.
  Standard_Real largestStretch(const gp_Mat& theM)
  {
    const gp_Mat aMtM = theM.Transposed().Multiplied(theM);
    gp_XYZ aV(1.0, 0.7, 0.3);
    Standard_Real aValue = 0.0;
    for (int i = 0; i < 100; ++i)
    {
      const gp_XYZ aNext = multiplied(aMtM, aV);
      const Standard_Real aNorm = aNext.Modulus();
      if (!(aNorm > 0.0))
        break;
      aValue = aNorm / aV.Modulus();
      aV = aNext / aNorm;
    }
    return std::sqrt(aValue);
  }

  template <class T>
  quorvane::handle<T> downCast(const quorvane::handle<Geom_Geometry>& theG)
  {
    return quorvane::handle<T>::DownCast(theG);
  }

  //! An affine map: lines, planes, Bezier and B-spline geometry keep their
  //! kind, other geometry goes through its (exact) B-spline form.
  class GTrsfMapping : public BRepBuilderAPI_Modifier::Mapping
  {
  public:
    explicit GTrsfMapping(const gp_GTrsf& theG)
    : myM(theG.VectorialPart()), myT(theG.TranslationPart()), myDet(myM.Determinant()),
      myStretch(largestStretch(myM))
    {
      // Normals go by the cofactors: det M times the inverse transpose.
      myNormal = myM.Inverted().Transposed().Multiplied(myDet);
    }

    gp_Pnt Point(const gp_Pnt& theP) const override { return gp_Pnt(multiplied(myM, theP.XYZ()) + myT); }

    Standard_Boolean Curve(BRepBuilderAPI_Modifier::CurveImage& theImage) const override
    {
      quorvane::handle<Geom_Curve> aBasis = theImage.Original;
      if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = downCast<Geom_TrimmedCurve>(aBasis))
        aBasis = aTrimmed->BasisCurve();
      theImage.IsLinear = Standard_True;
      theImage.Factor = 1.0;
      if (const quorvane::handle<Geom_Line> aLine = downCast<Geom_Line>(aBasis))
      {
        const gp_XYZ aDir = multiplied(myM, aLine->Position().Direction().XYZ());
        const Standard_Real aSpeed = aDir.Modulus();
        if (!(aSpeed > gp::Resolution()))
          return Standard_False;
        theImage.Image = new Geom_Line(Point(aLine->Position().Location()), gp_Dir(aDir));
        theImage.Factor = aSpeed;
        theImage.NewFirst = Precision::IsInfinite(theImage.First) ? theImage.First : aSpeed * theImage.First;
        theImage.NewLast = Precision::IsInfinite(theImage.Last) ? theImage.Last : aSpeed * theImage.Last;
        return Standard_True;
      }
      theImage.NewFirst = theImage.First;
      theImage.NewLast = theImage.Last;
      if (const quorvane::handle<Geom_BSplineCurve> aSpline = downCast<Geom_BSplineCurve>(aBasis->Copy()))
      {
        for (Standard_Integer i = 1; i <= aSpline->NbPoles(); ++i)
          aSpline->SetPole(i, Point(aSpline->Pole(i)));
        theImage.Image = aSpline;
        return Standard_True;
      }
      if (const quorvane::handle<Geom_BezierCurve> aBezier = downCast<Geom_BezierCurve>(aBasis->Copy()))
      {
        for (Standard_Integer i = 1; i <= aBezier->NbPoles(); ++i)
          aBezier->SetPole(i, Point(aBezier->Pole(i)));
        theImage.Image = aBezier;
        return Standard_True;
      }
      // Conics and the rest: the B-spline form of the edge's own range.
      if (Precision::IsInfinite(theImage.First) || Precision::IsInfinite(theImage.Last))
        return Standard_False;
      quorvane::handle<Geom_BSplineCurve> aSpline;
      try
      {
        aSpline = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(aBasis, theImage.First, theImage.Last));
      }
      catch (const Standard_Failure&)
      {
        return Standard_False;
      }
      for (Standard_Integer i = 1; i <= aSpline->NbPoles(); ++i)
        aSpline->SetPole(i, Point(aSpline->Pole(i)));
      theImage.Image = aSpline;
      theImage.IsLinear = Standard_False;
      theImage.NewFirst = aSpline->FirstParameter();
      theImage.NewLast = aSpline->LastParameter();
      return Standard_True;
    }

    quorvane::handle<Geom_Surface> Surface(const quorvane::handle<Geom_Surface>& theS) const override
    {
      quorvane::handle<Geom_Surface> aBasis = theS;
      const quorvane::handle<Geom_RectangularTrimmedSurface> aTrimmed = downCast<Geom_RectangularTrimmedSurface>(theS);
      if (!aTrimmed.IsNull())
        aBasis = aTrimmed->BasisSurface();
      if (const quorvane::handle<Geom_Plane> aPlane = downCast<Geom_Plane>(aBasis))
      {
        // The image's trimming would be a parallelogram: faces keep their bounds by their wires.
        gp_Ax3 anAxes;
        gp_Mat2d aMap;
        if (!planeMap(aPlane, anAxes, aMap))
          return nullptr;
        return new Geom_Plane(anAxes);
      }
      quorvane::handle<Geom_Surface> anImage;
      if (const quorvane::handle<Geom_BSplineSurface> aSpline = downCast<Geom_BSplineSurface>(aBasis->Copy()))
      {
        for (Standard_Integer i = 1; i <= aSpline->NbUPoles(); ++i)
          for (Standard_Integer j = 1; j <= aSpline->NbVPoles(); ++j)
            aSpline->SetPole(i, j, Point(aSpline->Pole(i, j)));
        anImage = aSpline;
      }
      else if (const quorvane::handle<Geom_BezierSurface> aBezier = downCast<Geom_BezierSurface>(aBasis->Copy()))
      {
        for (Standard_Integer i = 1; i <= aBezier->NbUPoles(); ++i)
          for (Standard_Integer j = 1; j <= aBezier->NbVPoles(); ++j)
            aBezier->SetPole(i, j, Point(aBezier->Pole(i, j)));
        anImage = aBezier;
      }
      else
      {
        quorvane::handle<Geom_BSplineSurface> aSpline;
        try
        {
          aSpline = GeomConvert::SurfaceToBSplineSurface(theS);
        }
        catch (const Standard_Failure&)
        {
          return nullptr;
        }
        for (Standard_Integer i = 1; i <= aSpline->NbUPoles(); ++i)
          for (Standard_Integer j = 1; j <= aSpline->NbVPoles(); ++j)
            aSpline->SetPole(i, j, Point(aSpline->Pole(i, j)));
        return aSpline;
      }
      if (aTrimmed.IsNull())
        return anImage;
      Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
      aTrimmed->Bounds(aU1, aU2, aV1, aV2);
      return new Geom_RectangularTrimmedSurface(anImage, aU1, aU2, aV1, aV2);
    }

    quorvane::handle<Geom2d_Curve> PCurve(const quorvane::handle<Geom2d_Curve>& thePC, const Standard_Real theFirst,
                                          const Standard_Real theLast, const quorvane::handle<Geom_Surface>& theS,
                                          const quorvane::handle<Geom_Surface>&,
                                          const BRepBuilderAPI_Modifier::CurveImage& theCurve) const override
    {
      gp_Mat2d aMap;
      if (!parameterMap(theS, aMap))
        return nullptr;
      return BRepBuilderAPI_Modifier::MapPCurve(thePC, theFirst, theLast, aMap, theCurve);
    }

    Standard_Boolean UV(const quorvane::handle<Geom_Surface>& theS, const quorvane::handle<Geom_Surface>&,
                        gp_Pnt2d& theUV) const override
    {
      gp_Mat2d aMap;
      if (!parameterMap(theS, aMap))
        return Standard_False;
      theUV.SetCoord(aMap(1, 1) * theUV.X() + aMap(1, 2) * theUV.Y(), aMap(2, 1) * theUV.X() + aMap(2, 2) * theUV.Y());
      return Standard_True;
    }

    gp_Dir Normal(const gp_Dir& theN) const override { return gp_Dir(multiplied(myNormal, theN.XYZ())); }
    Standard_Real Tolerance(const Standard_Real theTol) const override { return theTol * myStretch; }
    Standard_Boolean IsNegative() const override { return myDet < 0.0; }

  private:
    //! The image of thePlane on orthonormal axes and the change of its
    //! parameters (u, v) -> theMap (u, v); false when the map flattens it.
    Standard_Boolean planeMap(const quorvane::handle<Geom_Plane>& thePlane, gp_Ax3& theAxes, gp_Mat2d& theMap) const
    {
      const gp_Ax3& aPos = thePlane->Position();
      const gp_XYZ anX = multiplied(myM, aPos.XDirection().XYZ()), anY = multiplied(myM, aPos.YDirection().XYZ());
      const gp_XYZ aNormal = anX.Crossed(anY);
      if (!(aNormal.Modulus() > gp::Resolution() * anX.Modulus() * anY.Modulus()) || !(anX.Modulus() > gp::Resolution()))
        return Standard_False;
      theAxes = gp_Ax3(Point(aPos.Location()), gp_Dir(aNormal), gp_Dir(anX));
      const gp_XYZ& aXDir = theAxes.XDirection().XYZ();
      const gp_XYZ& aYDir = theAxes.YDirection().XYZ();
      theMap = gp_Mat2d(anX.Dot(aXDir), anY.Dot(aXDir), anX.Dot(aYDir), anY.Dot(aYDir));
      return Standard_True;
    }

    //! The change of parameters of theS's image: linear on planes, none on
    //! splines; false for surfaces that went through their B-spline form.
    Standard_Boolean parameterMap(const quorvane::handle<Geom_Surface>& theS, gp_Mat2d& theMap) const
    {
      quorvane::handle<Geom_Surface> aBasis = theS;
      if (const quorvane::handle<Geom_RectangularTrimmedSurface> aTrimmed = downCast<Geom_RectangularTrimmedSurface>(theS))
        aBasis = aTrimmed->BasisSurface();
      if (const quorvane::handle<Geom_Plane> aPlane = downCast<Geom_Plane>(aBasis))
      {
        gp_Ax3 anAxes;
        return planeMap(aPlane, anAxes, theMap);
      }
      if (aBasis->IsKind(QRV_TYPE(Geom_BSplineSurface)) || aBasis->IsKind(QRV_TYPE(Geom_BezierSurface)))
      {
        theMap = gp_Mat2d(1.0, 0.0, 0.0, 1.0);
        return Standard_True;
      }
      return Standard_False;
    }

    gp_Mat myM;
    gp_XYZ myT;
    Standard_Real myDet;
    Standard_Real myStretch;
    gp_Mat myNormal;
  };
}

BRepBuilderAPI_GTransform::BRepBuilderAPI_GTransform(const gp_GTrsf& theT) : myGTrsf(theT) {}

BRepBuilderAPI_GTransform::BRepBuilderAPI_GTransform(const TopoDS_Shape& theS, const gp_GTrsf& theT,
                                                     const Standard_Boolean theCopy)
: myGTrsf(theT)
{
  Perform(theS, theCopy);
}

void BRepBuilderAPI_GTransform::Perform(const TopoDS_Shape& theS, const Standard_Boolean theCopy)
{
  myDone = Standard_False;
  myShape.Nullify();
  myModified.Clear();
  myOriginal = theS;
  if (theS.IsNull())
    return;
  if (myGTrsf.Form() != gp_Other)
  {
    BRepBuilderAPI_Transform aSimilarity(theS, myGTrsf.Trsf(), theCopy);
    if (!aSimilarity.IsDone())
      return;
    myShape = aSimilarity.Shape();
    TopTools_IndexedMapOfShape aSubShapes;
    TopExp::MapShapes(theS, aSubShapes);
    for (Standard_Integer i = 1; i <= aSubShapes.Extent(); ++i)
    {
      const TopoDS_Shape aSub = aSubShapes(i).Oriented(TopAbs_FORWARD);
      myModified.Bind(aSub, aSimilarity.ModifiedShape(aSub));
    }
    myDone = Standard_True;
    return;
  }
  const gp_Mat& aMatrix = myGTrsf.VectorialPart();
  Standard_Real aLargest = 0.0;
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 1; j <= 3; ++j)
      aLargest = std::max(aLargest, std::fabs(aMatrix.Value(i, j)));
  const Standard_Real aDet = aMatrix.Determinant();
  if (!std::isfinite(aDet) || !(std::fabs(aDet) > 1e-12 * aLargest * aLargest * aLargest)
      || !std::isfinite(myGTrsf.TranslationPart().Modulus()))
    return;
  BRepBuilderAPI_Modifier aModifier;
  if (!aModifier.Perform(theS, GTrsfMapping(myGTrsf)))
    return;
  myShape = aModifier.Shape();
  myModified = aModifier.Modified();
  myDone = Standard_True;
}
