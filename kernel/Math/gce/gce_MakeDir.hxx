#ifndef gce_MakeDir_HeaderFile
#define gce_MakeDir_HeaderFile

#include <gce_Root.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <gp_XYZ.hxx>

//! A direction from a vector, coordinates or two points; not done
//! (gce_NullVector, gce_ConfusedPoints) when the vector or the distance is at
//! most gp::Resolution().
class gce_MakeDir : public gce_Root
{
public:
  explicit gce_MakeDir(const gp_Vec& theV);
  explicit gce_MakeDir(const gp_XYZ& theCoord);
  gce_MakeDir(const Standard_Real theXv, const Standard_Real theYv, const Standard_Real theZv);
  //! From theP1 towards theP2.
  gce_MakeDir(const gp_Pnt& theP1, const gp_Pnt& theP2);

  //! The result; StdFail_NotDone "gce_MakeDir::Value() - not done" when not done.
  const gp_Dir& Value() const;
  const gp_Dir& Operator() const { return Value(); }
  operator const gp_Dir&() const { return Value(); }

private:
  gp_Dir myDir;
};

#endif
