#ifndef GC_MakeEllipse_HeaderFile
#define GC_MakeEllipse_HeaderFile

#include <GC_Root.hxx>
#include <Geom_Ellipse.hxx>

//! A Geom_Ellipse; not done for a minor radius above the major one
//! (gce_InvertRadius) or a negative one (gce_NegativeRadius).
class GC_MakeEllipse : public GC_Root
{
public:
  explicit GC_MakeEllipse(const gp_Elips& theE);
  GC_MakeEllipse(const gp_Ax2& theA2, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius);
  //! Centre theCenter, major axis towards theS1, through theS2.
  GC_MakeEllipse(const gp_Pnt& theS1, const gp_Pnt& theS2, const gp_Pnt& theCenter);

  //! The result; StdFail_NotDone "GC_MakeEllipse::Value() - not done" when not done.
  const quorvane::handle<Geom_Ellipse>& Value() const;
  operator const quorvane::handle<Geom_Ellipse>&() const { return Value(); }

private:
  quorvane::handle<Geom_Ellipse> myResult;
};

#endif
