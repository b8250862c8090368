#ifndef GC_MakeLine_HeaderFile
#define GC_MakeLine_HeaderFile

#include <GC_Root.hxx>
#include <Geom_Line.hxx>

//! A Geom_Line; not done for coincident points.
class GC_MakeLine : public GC_Root
{
public:
  explicit GC_MakeLine(const gp_Ax1& theA1);
  explicit GC_MakeLine(const gp_Lin& theL);
  GC_MakeLine(const gp_Pnt& theP, const gp_Dir& theV);
  //! Through theP1 (parameter 0) towards theP2.
  GC_MakeLine(const gp_Pnt& theP1, const gp_Pnt& theP2);
  //! Parallel to theLin through thePoint.
  GC_MakeLine(const gp_Lin& theLin, const gp_Pnt& thePoint);

  //! The result; StdFail_NotDone "GC_MakeLine::Value() - not done" when not done.
  const quorvane::handle<Geom_Line>& Value() const;
  operator const quorvane::handle<Geom_Line>&() const { return Value(); }

private:
  quorvane::handle<Geom_Line> myResult;
};

#endif
