#include <GC_MakeArcOfCircle.hxx>

#include <ElCLib.hxx>
#include <GC_MakeCircle.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <gce_Finite.pxx>

namespace
{
  //! The arc of theCircle from theAlpha1 to theAlpha2 (theSense false: the
  //! other way round); equal ends give the whole circle.
  gce_ErrorType makeArc(const quorvane::handle<Geom_Circle>& theCircle, const Standard_Real theAlpha1,
                        const Standard_Real theAlpha2, const Standard_Boolean theSense,
                        quorvane::handle<Geom_TrimmedCurve>& theResult)
  {
    if (!gce_Finite::AllFinite(theAlpha1, theAlpha2))
      return gce_BadAngle;
    theResult = new Geom_TrimmedCurve(theCircle, theAlpha1, theAlpha2, theSense);
    return gce_Done;
  }

  gce_ErrorType makeArc(const gp_Circ& theCirc, const Standard_Real theAlpha1, const Standard_Real theAlpha2,
                        const Standard_Boolean theSense, quorvane::handle<Geom_TrimmedCurve>& theResult)
  {
    const GC_MakeCircle aCircle(theCirc);
    if (!aCircle.IsDone())
      return aCircle.Status();
    return makeArc(aCircle.Value(), theAlpha1, theAlpha2, theSense, theResult);
  }
}

GC_MakeArcOfCircle::GC_MakeArcOfCircle(const gp_Circ& theCirc, const Standard_Real theAlpha1,
                                       const Standard_Real theAlpha2, const Standard_Boolean theSense)
{
  myStatus = makeArc(theCirc, theAlpha1, theAlpha2, theSense, myResult);
}

GC_MakeArcOfCircle::GC_MakeArcOfCircle(const gp_Circ& theCirc, const gp_Pnt& theP, const Standard_Real theAlpha,
                                       const Standard_Boolean theSense)
{
  if (!gce_Finite::IsFinite(theP))
    myStatus = gce_ConfusedPoints;
  else
    myStatus = makeArc(theCirc, ElCLib::Parameter(theCirc, theP), theAlpha, theSense, myResult);
}

GC_MakeArcOfCircle::GC_MakeArcOfCircle(const gp_Circ& theCirc, const gp_Pnt& theP1, const gp_Pnt& theP2,
                                       const Standard_Boolean theSense)
{
  if (!gce_Finite::AllFinite(theP1, theP2))
    myStatus = gce_ConfusedPoints;
  else
    myStatus = makeArc(theCirc, ElCLib::Parameter(theCirc, theP1), ElCLib::Parameter(theCirc, theP2), theSense,
                       myResult);
}

GC_MakeArcOfCircle::GC_MakeArcOfCircle(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3)
{
  // The circle starts at theP1 and passes theP2 before theP3.
  const GC_MakeCircle aCircle(theP1, theP2, theP3);
  myStatus = aCircle.Status();
  if (IsDone())
    myStatus = makeArc(aCircle.Value(), 0.0, ElCLib::Parameter(aCircle.Value()->Circ(), theP3), Standard_True,
                       myResult);
}

GC_MakeArcOfCircle::GC_MakeArcOfCircle(const gp_Pnt& theP1, const gp_Vec& theV, const gp_Pnt& theP2)
{
  const gp_XYZ aChord = theP2.XYZ() - theP1.XYZ();
  const Standard_Real aLV = theV.Magnitude(), aLChord = aChord.Modulus();
  if (!gce_Finite::AllFinite(aChord, theV))
  {
    myStatus = gce_ConfusedPoints;
    return;
  }
  if (aLV <= gp::Resolution())
  {
    myStatus = gce_NullVector;
    return;
  }
  if (aLChord <= gp::Resolution())
  {
    myStatus = gce_ConfusedPoints;
    return;
  }
  const gp_XYZ aN = theV.XYZ() ^ aChord;
  if (aN.Modulus() <= Precision::Angular() * aLV * aLChord)
  {
    myStatus = gce_ColinearPoints;
    return;
  }
  // The centre lies on the normal to theV at theP1, on the side of theP2,
  // at equal distance from both points.
  const gp_Dir aW(aN ^ theV.XYZ());
  const Standard_Real aR = aChord.SquareModulus() / (2.0 * (aChord * aW.XYZ()));
  const gp_Pnt aCenter(theP1.XYZ() + aW.XYZ() * aR);
  const quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(gp_Ax2(aCenter, gp_Dir(aN), aW.Reversed()), aR);
  myStatus = makeArc(aCircle, 0.0, ElCLib::Parameter(aCircle->Circ(), theP2), Standard_True, myResult);
}

const quorvane::handle<Geom_TrimmedCurve>& GC_MakeArcOfCircle::Value() const
{
  if (!IsDone())
    throw StdFail_NotDone("GC_MakeArcOfCircle::Value() - not done");
  return myResult;
}
