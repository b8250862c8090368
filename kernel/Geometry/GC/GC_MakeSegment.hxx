#ifndef GC_MakeSegment_HeaderFile
#define GC_MakeSegment_HeaderFile

#include <GC_Root.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Lin.hxx>

//! A segment: a Geom_TrimmedCurve on a Geom_Line. Not done for coincident
//! points or parameters (gce_ConfusedPoints).
class GC_MakeSegment : public GC_Root
{
public:
  //! From theP1 to theP2: the line through theP1 towards theP2 over [0, |theP1 theP2|].
  GC_MakeSegment(const gp_Pnt& theP1, const gp_Pnt& theP2);
  //! theLin over [theU1, theU2] (ends ordered as given: theU1 > theU2 runs backwards).
  GC_MakeSegment(const gp_Lin& theLin, const Standard_Real theU1, const Standard_Real theU2);
  //! theLin from the parameter of thePoint (projected on it) to the parameter theULast.
  GC_MakeSegment(const gp_Lin& theLin, const gp_Pnt& thePoint, const Standard_Real theULast);
  //! theLin between the parameters of theP1 and theP2 (projected on it).
  GC_MakeSegment(const gp_Lin& theLin, const gp_Pnt& theP1, const gp_Pnt& theP2);

  //! The result; StdFail_NotDone "GC_MakeSegment::Value() - not done" when not done.
  const quorvane::handle<Geom_TrimmedCurve>& Value() const;
  operator const quorvane::handle<Geom_TrimmedCurve>&() const { return Value(); }

private:
  quorvane::handle<Geom_TrimmedCurve> myResult;
};

#endif
