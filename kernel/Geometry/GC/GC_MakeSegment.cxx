#include <GC_MakeSegment.hxx>

#include <ElCLib.hxx>
#include <GC_Segment.pxx>
#include <Geom_Line.hxx>
#include <StdFail_NotDone.hxx>
#include <gce_Finite.pxx>

GC_MakeSegment::GC_MakeSegment(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  const gp_XYZ aV = theP2.XYZ() - theP1.XYZ();
  const Standard_Real aLength = aV.Modulus();
  if (!gce_Finite::IsFinite(aV) || aLength <= gp::Resolution())
    myStatus = gce_ConfusedPoints;
  else
    myStatus = GC_LineSegment<Geom_Line>(gp_Lin(theP1, gp_Dir(aV)), 0.0, aLength, myResult);
}

GC_MakeSegment::GC_MakeSegment(const gp_Lin& theLin, const Standard_Real theU1, const Standard_Real theU2)
{
  if (!gce_Finite::IsFinite(theLin))
    myStatus = gce_NullAxis;
  else
    myStatus = GC_LineSegment<Geom_Line>(theLin, theU1, theU2, myResult);
}

GC_MakeSegment::GC_MakeSegment(const gp_Lin& theLin, const gp_Pnt& thePoint, const Standard_Real theULast)
{
  if (!gce_Finite::AllFinite(theLin, thePoint))
    myStatus = gce_NullAxis;
  else
    myStatus = GC_LineSegment<Geom_Line>(theLin, ElCLib::Parameter(theLin, thePoint), theULast, myResult);
}

GC_MakeSegment::GC_MakeSegment(const gp_Lin& theLin, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  if (!gce_Finite::AllFinite(theLin, theP1, theP2))
    myStatus = gce_NullAxis;
  else
    myStatus = GC_LineSegment<Geom_Line>(theLin, ElCLib::Parameter(theLin, theP1), ElCLib::Parameter(theLin, theP2),
                                         myResult);
}

const quorvane::handle<Geom_TrimmedCurve>& GC_MakeSegment::Value() const
{
  if (!IsDone())
    throw StdFail_NotDone("GC_MakeSegment::Value() - not done");
  return myResult;
}
