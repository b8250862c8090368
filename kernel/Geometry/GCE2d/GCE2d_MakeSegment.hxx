#ifndef GCE2d_MakeSegment_HeaderFile
#define GCE2d_MakeSegment_HeaderFile

#include <GCE2d_Root.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <gp_Lin2d.hxx>

//! A segment of the plane: a Geom2d_TrimmedCurve on a Geom2d_Line. Not done
//! for coincident points or parameters.
class GCE2d_MakeSegment : public GCE2d_Root
{
public:
  //! From theP1 to theP2 over [0, |theP1 theP2|].
  GCE2d_MakeSegment(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2);
  //! From theP1 along theV to the projection of theP2.
  GCE2d_MakeSegment(const gp_Pnt2d& theP1, const gp_Dir2d& theV, const gp_Pnt2d& theP2);
  GCE2d_MakeSegment(const gp_Lin2d& theLine, const Standard_Real theU1, const Standard_Real theU2);
  GCE2d_MakeSegment(const gp_Lin2d& theLine, const gp_Pnt2d& thePoint, const Standard_Real theULast);
  GCE2d_MakeSegment(const gp_Lin2d& theLine, const gp_Pnt2d& theP1, const gp_Pnt2d& theP2);

  //! The result; StdFail_NotDone "GCE2d_MakeSegment::Value() - not done" when not done.
  const quorvane::handle<Geom2d_TrimmedCurve>& Value() const;
  operator const quorvane::handle<Geom2d_TrimmedCurve>&() const { return Value(); }

private:
  quorvane::handle<Geom2d_TrimmedCurve> myResult;
};

#endif
