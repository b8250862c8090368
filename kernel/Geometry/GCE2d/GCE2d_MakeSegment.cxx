#include <GCE2d_MakeSegment.hxx>

#include <ElCLib.hxx>
#include <GC_Segment.pxx>
#include <Geom2d_Line.hxx>
#include <StdFail_NotDone.hxx>
#include <gce_Finite.pxx>

GCE2d_MakeSegment::GCE2d_MakeSegment(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2)
{
  const gp_XY aV = theP2.XY() - theP1.XY();
  const Standard_Real aLength = aV.Modulus();
  if (!gce_Finite::IsFinite(aV) || aLength <= gp::Resolution())
    myStatus = gce_ConfusedPoints;
  else
    myStatus = GC_LineSegment<Geom2d_Line>(gp_Lin2d(theP1, gp_Dir2d(aV)), 0.0, aLength, myResult);
}

GCE2d_MakeSegment::GCE2d_MakeSegment(const gp_Pnt2d& theP1, const gp_Dir2d& theV, const gp_Pnt2d& theP2)
{
  if (!gce_Finite::AllFinite(theP1, theV, theP2))
    myStatus = gce_NullAxis;
  else
    myStatus = GC_LineSegment<Geom2d_Line>(gp_Lin2d(theP1, theV), 0.0, (theP2.XY() - theP1.XY()) * theV.XY(),
                                           myResult);
}

GCE2d_MakeSegment::GCE2d_MakeSegment(const gp_Lin2d& theLine, const Standard_Real theU1, const Standard_Real theU2)
{
  if (!gce_Finite::IsFinite(theLine))
    myStatus = gce_NullAxis;
  else
    myStatus = GC_LineSegment<Geom2d_Line>(theLine, theU1, theU2, myResult);
}

GCE2d_MakeSegment::GCE2d_MakeSegment(const gp_Lin2d& theLine, const gp_Pnt2d& thePoint, const Standard_Real theULast)
{
  if (!gce_Finite::AllFinite(theLine, thePoint))
    myStatus = gce_NullAxis;
  else
    myStatus = GC_LineSegment<Geom2d_Line>(theLine, ElCLib::Parameter(theLine, thePoint), theULast, myResult);
}

GCE2d_MakeSegment::GCE2d_MakeSegment(const gp_Lin2d& theLine, const gp_Pnt2d& theP1, const gp_Pnt2d& theP2)
{
  if (!gce_Finite::AllFinite(theLine, theP1, theP2))
    myStatus = gce_NullAxis;
  else
    myStatus = GC_LineSegment<Geom2d_Line>(theLine, ElCLib::Parameter(theLine, theP1),
                                           ElCLib::Parameter(theLine, theP2), myResult);
}

const quorvane::handle<Geom2d_TrimmedCurve>& GCE2d_MakeSegment::Value() const
{
  if (!IsDone())
    throw StdFail_NotDone("GCE2d_MakeSegment::Value() - not done");
  return myResult;
}
