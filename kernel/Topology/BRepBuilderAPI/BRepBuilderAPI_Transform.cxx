#include <BRepBuilderAPI_Transform.hxx>

#include <BRepBuilderAPI_Modifier.pxx>
#include <Precision.hxx>
#include <gp.hxx>

#include <cmath>

namespace
{
  //! A similarity: geometry transformed, parameters following their kinds.
  class TrsfMapping : public BRepBuilderAPI_Modifier::Mapping
  {
  public:
    explicit TrsfMapping(const gp_Trsf& theT) : myT(theT), myScale(std::fabs(theT.ScaleFactor())) {}

    gp_Pnt Point(const gp_Pnt& theP) const override { return theP.Transformed(myT); }

    Standard_Boolean Curve(BRepBuilderAPI_Modifier::CurveImage& theImage) const override
    {
      theImage.Image = quorvane::handle<Geom_Curve>::DownCast(theImage.Original->Transformed(myT));
      theImage.IsLinear = Standard_True;
      theImage.Factor = theImage.Original->ParametricTransformation(myT);
      theImage.NewFirst = parameter(theImage.Original, theImage.First);
      theImage.NewLast = parameter(theImage.Original, theImage.Last);
      return Standard_True;
    }

    quorvane::handle<Geom_Surface> Surface(const quorvane::handle<Geom_Surface>& theS,
                                           const Standard_Real[4]) const override
    {
      return quorvane::handle<Geom_Surface>::DownCast(theS->Transformed(myT));
    }

    quorvane::handle<Geom2d_Curve> PCurve(const quorvane::handle<Geom2d_Curve>& thePC, const Standard_Real theFirst,
                                          const Standard_Real theLast, const quorvane::handle<Geom_Surface>& theS,
                                          const quorvane::handle<Geom_Surface>&,
                                          const BRepBuilderAPI_Modifier::CurveImage& theCurve) const override
    {
      return BRepBuilderAPI_Modifier::MapPCurve(thePC, theFirst, theLast, parameterMap(theS), theCurve);
    }

    Standard_Boolean UV(const quorvane::handle<Geom_Surface>& theS, const quorvane::handle<Geom_Surface>&,
                        gp_Pnt2d& theUV) const override
    {
      Standard_Real aU = theUV.X(), aV = theUV.Y();
      theS->TransformParameters(aU, aV, myT);
      theUV.SetCoord(aU, aV);
      return Standard_True;
    }

    gp_Dir Normal(const gp_Dir& theN) const override
    {
      // The rotation alone: a negative scale turns both the surface and its normal.
      gp_Trsf aRotation = myT;
      aRotation.SetScaleFactor(1.0);
      return theN.Transformed(aRotation);
    }

    Standard_Real Tolerance(const Standard_Real theTol) const override { return theTol * myScale; }
    Standard_Boolean IsNegative() const override { return myT.IsNegative(); }

  private:
    Standard_Real parameter(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theT) const
    {
      return Precision::IsInfinite(theT) ? theT : theC->TransformedParameter(theT, myT);
    }

    //! Surfaces' parameters change by a scale in each direction (lengths scale, angles do not).
    gp_Mat2d parameterMap(const quorvane::handle<Geom_Surface>& theS) const
    {
      Standard_Real aU = 1.0, aV = 1.0;
      theS->TransformParameters(aU, aV, myT);
      return gp_Mat2d(gp_XY(aU, 0.0), gp_XY(0.0, aV));
    }

    gp_Trsf myT;
    Standard_Real myScale;
  };
}

BRepBuilderAPI_Transform::BRepBuilderAPI_Transform(const gp_Trsf& theT) : myTrsf(theT) {}

BRepBuilderAPI_Transform::BRepBuilderAPI_Transform(const TopoDS_Shape& theS, const gp_Trsf& theT,
                                                   const Standard_Boolean theCopyGeom)
: myTrsf(theT)
{
  Perform(theS, theCopyGeom);
}

void BRepBuilderAPI_Transform::Perform(const TopoDS_Shape& theS, const Standard_Boolean theCopyGeom)
{
  start(theS);
  myUseModif = Standard_False;
  const Standard_Real aScale = myTrsf.ScaleFactor();
  if (theS.IsNull() || !(std::fabs(aScale) > gp::Resolution()) || !std::isfinite(aScale))
    return;
  if (std::fabs(aScale - 1.0) <= 1e-12 && !theCopyGeom)
  {
    // A rigid motion moves the shape: everything stays shared.
    const TopLoc_Location aLoc(myTrsf);
    myShape = theS.Moved(aLoc);
    bindSubShapes(theS, [&](const TopoDS_Shape& theSub) { return theSub.Moved(aLoc); });
    myDone = Standard_True;
    return;
  }
  BRepBuilderAPI_Modifier aModifier;
  if (!aModifier.Perform(theS, TrsfMapping(myTrsf)))
    return;
  myShape = aModifier.Shape();
  myModified = aModifier.Modified();
  myUseModif = Standard_True;
  myDone = Standard_True;
}

const TopoDS_Shape& BRepBuilderAPI_Transform::ModifiedShape(const TopoDS_Shape& theS) const
{
  return BRepBuilderAPI_ModifyShape::ModifiedShape(theS);
}
